#include "rules/TavikRatio.h"

#include "rules/CardId.h"
#include "rules/GoldMath.h"

using Ratio = TavikRatio::SourthCardRatio;

int64_t Ratio::TwoWeight(uint8_t id) { return HAI_BICH + CardId::Suit(id); }

int64_t Ratio::MoneyLose(const std::vector<uint8_t>& hand, int64_t goldBet) {
    const int64_t n = static_cast<int64_t>(hand.size());
    if (n == 13) return GoldMath::Mul(GoldMath::Mul(goldBet, THUA_CONG), 13);
    // With five cards or more a loser is charged a four of a kind's worth for four of them; at the
    // default weights that is the same as one bet a card, so only the 2s weigh more.
    int64_t sum = 0;
    int64_t normal = n;
    if (n >= 5) {
        sum = GoldMath::Mul(goldBet, TU_QUY);
        normal = n - 4;
    }
    for (uint8_t id : hand) {
        if (!CardId::IsTwo(id)) continue;
        normal -= 1;
        sum = GoldMath::Add(sum, GoldMath::Mul(GoldMath::Mul(goldBet, HAI_BICH), TwoWeight(id)));
    }
    return GoldMath::Add(sum, GoldMath::Mul(GoldMath::Mul(goldBet, normal), CARD_NORMAL));
}
