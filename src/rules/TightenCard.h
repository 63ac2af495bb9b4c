#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/TypeCard.h"

// The cut record of one round (chặt: a 2, a pair of 2s or a four of a kind beaten by a four of a
// kind). It keeps the last two plays of those kinds in the round, whatever came between them;
// when the round ends the latest, if it was a four of a kind on another seat's play, is fined.
class TightenCard {
public:
    // The fine a round's end charges: `money` from seat `cut` to seat `cutter`.
    struct Fine {
        int32_t cutter = -1;
        int32_t cut = -1;
        int64_t money = 0;
    };

    int32_t IdPlayerTightCard() const { return idPlayerTightenCard; }
    void IdPlayerTightCard(int32_t v) { idPlayerTightenCard = v; }
    TYPE_CARD TypeTightenCard() const { return typeTightenCard; }
    void TypeTightenCard(TYPE_CARD v) { typeTightenCard = v; }
    const std::vector<uint8_t>& ArrIdTightenCard() const { return arrTightenCard; }
    void ArrIdTightenCard(const std::vector<uint8_t>& v) { arrTightenCard = v; }
    TYPE_CARD TypeCutCard() const { return typeCutCard; }
    void TypeCutCard(TYPE_CARD v) { typeCutCard = v; }
    const std::vector<uint8_t>& ArrIdCutCard() const { return arrCutCard; }
    void ArrIdCutCard(const std::vector<uint8_t>& v) { arrCutCard = v; }
    int32_t IdPlayerCutCard() const { return idPlayerCutCard; }
    void IdPlayerCutCard(int32_t v) { idPlayerCutCard = v; }

    // A new play of a cut-relevant kind: the latest becomes the one cut, the new one the latest.
    void Record(int32_t player, TYPE_CARD typeCard, const std::vector<uint8_t>& arrCard);

    // The fine for the play that was cut, in the table's entry gold.
    int64_t GetMoneyFine(int64_t goldEnterTable) const;

    // The fine due at the round's end, if the latest play cut another seat with a four of a kind.
    std::optional<Fine> Settle(int64_t goldEnterTable) const;

private:
    int32_t idPlayerTightenCard = -1;
    TYPE_CARD typeTightenCard = TYPE_CARD::Unknow;
    std::vector<uint8_t> arrTightenCard;
    TYPE_CARD typeCutCard = TYPE_CARD::Unknow;
    std::vector<uint8_t> arrCutCard;
    int32_t idPlayerCutCard = -1;
};
