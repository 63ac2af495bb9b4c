/*
 * Remembers the two latest cut-relevant plays and prices the earlier one. Record must run once per
 * such play, in playing order, because Settle compares the seats of the two and GetMoneyFine reads
 * only the older.
 */
#include "rules/TightenCard.h"

#include "rules/GoldMath.h"
#include "rules/TavikRatio.h"

using Ratio = TavikRatio::SourthCardRatio;

void TightenCard::Record(int32_t player, TYPE_CARD typeCard, const std::vector<uint8_t>& arrCard) {
    // The latest play moves down before it is overwritten; assigning the new one first would make
    // both records equal.
    idPlayerCutCard = idPlayerTightenCard;
    typeCutCard = typeTightenCard;
    arrCutCard = arrTightenCard;
    idPlayerTightenCard = player;
    typeTightenCard = typeCard;
    arrTightenCard = arrCard;
}

int64_t TightenCard::GetMoneyFine(int64_t goldEnterTable) const {
    switch (typeCutCard) {
        case TYPE_CARD::QuarterQuarter:
            return GoldMath::Mul(goldEnterTable, Ratio::TU_QUY);
        case TYPE_CARD::Single2:
        case TYPE_CARD::Pair2: {
            int64_t money = 0;
            // At 200 entry gold, the 2s of spades and hearts cost 400 + 1000 = 1400.
            for (uint8_t id : arrCutCard)
                money = GoldMath::Add(money, GoldMath::Mul(goldEnterTable, Ratio::TwoWeight(id)));
            return money;
        }
        default:
            return 0;
    }
}

std::optional<TightenCard::Fine> TightenCard::Settle(int64_t goldEnterTable) const {
    const int32_t a = idPlayerTightenCard;
    const int32_t b = idPlayerCutCard;
    // A 2 beaten by a higher 2 is no cut; only a four of a kind on top is.
    if (a == b || a == -1 || b == -1) return std::nullopt;
    if (typeTightenCard == TYPE_CARD::Single2 || typeTightenCard == TYPE_CARD::Pair2) return std::nullopt;
    return Fine{a, b, GetMoneyFine(goldEnterTable)};
}
