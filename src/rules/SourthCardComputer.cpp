#include "rules/SourthCardComputer.h"

#include <algorithm>

#include "rules/Algorithm.h"
#include "rules/CardId.h"

namespace {

using Cards = std::vector<uint8_t>;

// Seats keep computer hands sorted, but the scans below depend on the order, so they never trust
// it: an unsorted hand is sorted into `spare`. A sorted one, which is every hand in play, is read
// where it lies, since the finder is asked on every turn and a copy each time shows in the simulator.
const Cards& Sorted(const Cards& cards, Cards& spare) {
    if (std::is_sorted(cards.begin(), cards.end())) return cards;
    spare.assign(cards.begin(), cards.end());
    std::sort(spare.begin(), spare.end());
    return spare;
}

bool SameRank(uint8_t a, uint8_t b) { return CardId::Rank(a) == CardId::Rank(b); }
bool SameSuit(uint8_t a, uint8_t b) { return CardId::Suit(a) == CardId::Suit(b); }
// `next` continues a straight that ends with `last`.
bool Continues(uint8_t last, uint8_t next) {
    return CardId::Rank(next) == CardId::Rank(last) + 1 && SameSuit(last, next);
}

}  // namespace

std::vector<uint8_t> SourthCardComputer::Found(std::vector<uint8_t> cards, TYPE_CARD kind) {
    type = kind;
    return cards;
}

void SourthCardComputer::CheckTypeCardForWire(int lenght) {
    // Thirteen is the dragon straight, which only the opening with the three of spades can make.
    if (lenght >= 3 && lenght <= 13) type = static_cast<TYPE_CARD>(lenght + 6);
}

std::vector<uint8_t> SourthCardComputer::Check3Bich(const std::vector<uint8_t>& listIdCard) {
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    const auto three = std::find(hand.begin(), hand.end(), CardId::THREE_OF_SPADES);
    if (three == hand.end()) return {};

    // The other 3s follow the 3♠ at once; the straight climbs over them and any card that does
    // not continue it.
    auto threesEnd = three + 1;
    while (threesEnd != hand.end() && CardId::Rank(*threesEnd) == CardId::RANK_THREE) ++threesEnd;
    const auto threes = threesEnd - three;
    const auto clubs = std::count(three + 1, threesEnd, CardId::Make(CardId::RANK_THREE, CardId::NHEP));
    Cards straight{*three};
    for (auto it = threesEnd; it != hand.end(); ++it) {
        if (Continues(straight.back(), *it)) straight.push_back(*it);
    }

    if (threes == 4) return Found(Cards(three, threesEnd), TYPE_CARD::QuarterQuarter);
    if (threes == 3) return Found(Cards(three, threesEnd), TYPE_CARD::Triangle);
    if (straight.size() >= 3) {
        CheckTypeCardForWire(static_cast<int>(straight.size()));
        return straight;
    }
    if (clubs == 1) return Found({*three, CardId::Make(CardId::RANK_THREE, CardId::NHEP)}, TYPE_CARD::Pair);
    return Found({*three}, TYPE_CARD::Single);
}

bool SourthCardComputer::CheckQuan2Cuoi(const std::vector<uint8_t>& arr) {
    if (arr.size() < 2 || arr.size() > 6) return false;
    if (std::none_of(arr.begin(), arr.end(), [](uint8_t id) { return CardId::IsTwo(id); }))
        return false;  // no 2 to get rid of
    Cards spare, others;
    for (uint8_t c : Sorted(arr, spare)) {
        if (!CardId::IsTwo(c)) others.push_back(c);
    }

    switch (others.size()) {
        case 1:
            return true;
        case 2:
            return Algorithm::CheckDoi(others[0], others[1]) != 0;
        case 3:
            return Algorithm::CheckSamCo(others[0], others[1], others[2]) != 0 || Algorithm::CheckDay(others) != 0;
        case 4:
            return Algorithm::CheckTuQuy(others) != 0 || Algorithm::CheckDay(others) != 0;
        case 5:
            return Algorithm::CheckDay(others) != 0;
        default:
            return false;
    }
}

std::vector<uint8_t> SourthCardComputer::CheckPlay2(const std::vector<uint8_t>& arr) {
    Cards spare, list;
    for (uint8_t c : Sorted(arr, spare)) {
        if (!CardId::IsTwo(c)) continue;
        if (!list.empty() && !CardId::SameColour(list.back(), c)) list.clear();
        list.push_back(c);
    }
    return list;
}

std::vector<uint8_t> SourthCardComputer::CheckPlayFree(const std::vector<uint8_t>& listIdCard) {
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    if (hand.empty()) return {};

    if (CheckQuan2Cuoi(hand)) {
        Cards twos = CheckPlay2(hand);
        const TYPE_CARD kind = twos.size() == 2 ? TYPE_CARD::Pair2 : TYPE_CARD::Single2;
        return Found(std::move(twos), kind);
    }

    // The lowest card's rank group opens the sorted hand. A pair grows by each card of the group
    // that shares the colour of the one before it; the straight climbs from the lowest card
    // through the cards right after the group, and stops at the first that does not continue it.
    const size_t n = hand.size();
    const uint8_t c0 = hand.front();
    size_t group = 1, pair = 1;
    uint8_t pairTop = c0;
    for (; group < n && SameRank(hand[group], c0); ++group) {
        if (!CardId::SameColour(hand[group], hand[group - 1])) continue;
        if (++pair == 2) pairTop = hand[group];
    }
    size_t straightEnd = group;
    for (uint8_t last = c0; straightEnd < n; ++straightEnd) {
        const uint8_t c = hand[straightEnd];
        if (CardId::IsTwo(c) || !Continues(last, c)) break;
        last = c;
    }
    const size_t straight = 1 + straightEnd - group;
    const auto from = [&hand](size_t k) { return hand.begin() + static_cast<std::ptrdiff_t>(k); };

    // A four of a kind is held back as long as other cards remain to be led.
    if (n <= 4 && group == 4) return Found(Cards(from(0), from(4)), TYPE_CARD::QuarterQuarter);
    if (straight >= 3) {
        // The group's last card stands where the lowest one belongs in the straight.
        Cards run(from(group - 1), from(straightEnd));
        run.front() = c0;
        CheckTypeCardForWire(static_cast<int>(straight));
        return run;
    }
    // One rank throughout: the group and its pair are 2s exactly when the lowest card is.
    const bool twos = CardId::IsTwo(c0);
    if (group >= 3) return Found(Cards(from(0), from(3)), twos ? TYPE_CARD::Triangle2 : TYPE_CARD::Triangle);
    if (pair == 2) return Found({c0, pairTop}, twos ? TYPE_CARD::Pair2 : TYPE_CARD::Pair);
    return Found({c0}, twos ? TYPE_CARD::Single2 : TYPE_CARD::Single);
}

uint8_t SourthCardComputer::CheckSingle(uint8_t idCardCheck, const std::vector<uint8_t>& listIdCard) {
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    const size_t n = hand.size();
    const uint8_t x = idCardCheck;
    const auto found = [this](uint8_t card) {
        type = CardId::IsTwo(card) ? TYPE_CARD::Single2 : TYPE_CARD::Single;
        return card;
    };

    if (n < 5 || isAIEnable) {
        for (uint8_t c : hand) {
            if (c > x && (CardId::IsTwo(c) || SameSuit(c, x))) return found(c);
        }
        return 0;
    }

    // Careful: only the top card of a rank group above x, only in x's suit, and only when at least
    // two more cards follow it: the careful computer keeps its last cards back for the end.
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = hand[i];
        if (CardId::IsTwo(c) && c > x) return found(c);
        if (CardId::Rank(c) <= CardId::Rank(x)) continue;
        uint8_t candidate = c;
        for (size_t j = i + 1; j < n - 1; ++j) {
            if (SameRank(hand[j], candidate)) {
                candidate = hand[j];
                continue;
            }
            if (SameSuit(candidate, x)) return found(candidate);
            break;
        }
    }
    return 0;
}

std::vector<uint8_t> SourthCardComputer::CheckDoi(const std::vector<uint8_t>& arrCheck,
                                                  const std::vector<uint8_t>& listIdCard) {
    if (arrCheck.size() != 2) return {};
    const uint8_t table[2] = {std::min(arrCheck[0], arrCheck[1]), std::max(arrCheck[0], arrCheck[1])};
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    const size_t n = hand.size();

    // Only neighbours in hand order, and never the hand's last card as the upper one.
    for (size_t i = 0; i + 2 < n; ++i) {
        const uint8_t a = hand[i];
        const uint8_t b = hand[i + 1];
        if (Algorithm::CheckDoi(a, b) == 0 || b <= table[1]) continue;
        // The first higher pair is the only one considered, and it must share the table's colour.
        if (!SameSuit(a, table[0]) || !SameSuit(b, table[1])) return {};
        return Found({a, b}, CardId::IsTwo(a) ? TYPE_CARD::Pair2 : TYPE_CARD::Pair);
    }
    return {};
}

std::vector<uint8_t> SourthCardComputer::CheckTuQuy(const std::vector<uint8_t>& listIdCard,
                                                    [[maybe_unused]] uint8_t idCardCheck) {
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    const size_t n = hand.size();
    // Asked on every 2 on the table, so it counts along the hand instead of gathering cards.
    for (size_t i = 0; i < n; ++i) {
        size_t four = 1;
        for (size_t j = i + 1; j + 1 < n && SameRank(hand[j], hand[i]); ++j) {
            if (++four == 4) {
                const auto at = hand.begin() + static_cast<std::ptrdiff_t>(i);
                return Found(Cards(at, at + 4), TYPE_CARD::QuarterQuarter);
            }
        }
    }
    return {};
}

std::vector<uint8_t> SourthCardComputer::CheckDay(uint8_t idCardCheck, int lenght,
                                                  const std::vector<uint8_t>& listIdCard) {
    if (lenght < 3 || lenght > 13) return {};
    Cards spare;
    const Cards& hand = Sorted(listIdCard, spare);
    const size_t n = hand.size();
    const size_t len = static_cast<size_t>(lenght);
    const uint8_t x = idCardCheck;

    Cards run;
    run.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        run.assign(1, hand[i]);
        // A run is judged only when a card breaks it; the hand's last card is never looked at.
        for (size_t j = i + 1; j + 1 < n; ++j) {
            const uint8_t d = hand[j];
            if (!CardId::IsTwo(d) && SameRank(d, run.back())) continue;
            if (!CardId::IsTwo(d) && Continues(run.back(), d)) {
                run.push_back(d);
                continue;
            }
            if (run.size() < len) break;
            if (run.size() == len) {
                if (run.back() <= x) break;
                CheckTypeCardForWire(lenght);
                return run;
            }
            for (size_t k = len; k < run.size(); ++k) {
                if (run[k] > x) {
                    CheckTypeCardForWire(lenght);
                    return Cards(run.begin() + static_cast<std::ptrdiff_t>(k + 1 - len),
                                 run.begin() + static_cast<std::ptrdiff_t>(k + 1));
                }
            }
            // Nothing high enough yet: step over the breaking card and let the run grow on.
        }
    }
    return {};
}

bool SourthCardComputer::CheckFastWin(const std::vector<uint8_t>& listArr) {
    unsigned twos = 0;
    for (uint8_t c : listArr) {
        if (CardId::IsTwo(c)) twos |= 1u << CardId::Suit(c);
    }
    if (twos != 0xF) return false;
    type = TYPE_CARD::QuarterQuarter2;
    return true;
}

ComputerMove SourthCardComputer::FindAnswer(TYPE_CARD tableType, const std::vector<uint8_t>& tableCards,
                                            const std::vector<uint8_t>& listIdCard, bool isLast2FromLocalSeat) {
    ComputerMove move;
    const auto play = [&move, this](Cards cards) {
        move.kind = cards.empty() ? MoveKind::Pass : MoveKind::Play;
        move.cards = std::move(cards);
        if (move.kind == MoveKind::Play) move.type = type;
        return std::move(move);
    };

    switch (tableType) {
        case TYPE_CARD::Single:
        case TYPE_CARD::Single2: {
            if (tableCards.empty()) return play({});
            if (tableType == TYPE_CARD::Single2) {
                Cards cut = CheckTuQuy(listIdCard, 0);
                if (!cut.empty()) return play(std::move(cut));
            }
            const TYPE_CARD before = type;
            const uint8_t card = CheckSingle(tableCards.front(), listIdCard);
            if (card == 0) return play({});
            // Computers let each other's 2s stand unless this seat is down to its last two cards.
            if (tableType == TYPE_CARD::Single2 && !isLast2FromLocalSeat && listIdCard.size() > 2) {
                type = before;
                return play({});
            }
            return play({card});
        }
        case TYPE_CARD::Pair2:
            return play(CheckTuQuy(listIdCard, 0));
        case TYPE_CARD::Pair:
            return play(CheckDoi(tableCards, listIdCard));
        case TYPE_CARD::Triangle:
        case TYPE_CARD::QuarterQuarter:
            return play({});
        default:
            break;
    }
    if (IsWireType(tableType) && tableType != TYPE_CARD::ThirteenWire) {
        if (tableCards.empty()) return play({});
        const uint8_t top = *std::max_element(tableCards.begin(), tableCards.end());
        return play(CheckDay(top, WireLength(tableType), listIdCard));
    }
    // Three 2s, the fast win, the dragon straight, Wire and an empty table get no move at all.
    return move;
}
