/*
 * Turns the cards a player raised into a verdict: send them as a kind, refuse with a notice, pass,
 * or refuse silently. CheckPlayerPlay names a lead by its number of cards and then by shape, while
 * CheckInterceptor sets the selection against the table by size, then by shape and top card. Both
 * work on sorted copies, in which the last card is the highest, and rely on shape checks that give
 * 0 when the cards do not fit.
 */
#include "rules/SelectionCheck.h"

#include <algorithm>

#include "rules/Algorithm.h"
#include "rules/CardId.h"
#include "rules/SourthCardUtility.h"

using Verdict = SelectionCheck::Verdict;

namespace {

// Takes its own copy, so CheckInterceptor can compare sorted cards and still send the selection in
// the order it was raised.
std::vector<uint8_t> Sorted(std::vector<uint8_t> cards) {
    SourthCardUtility::SortArray(cards);
    return cards;
}

// The top id of `cards` when they form a straight, else 0 (the caller's order is kept).
uint8_t StraightTop(std::vector<uint8_t> cards) { return Algorithm::CheckDay(cards); }

// The straight kinds follow one another by length, so five cards give 11 and thirteen give 19. The
// cast checks nothing, so callers must bound n first.
TYPE_CARD WireOfLength(size_t n) { return static_cast<TYPE_CARD>(static_cast<int>(n) + 6); }

}  // namespace

Verdict SelectionCheck::Send(std::vector<uint8_t> cards, TYPE_CARD type) {
    Verdict v;
    v.kind = Verdict::Send;
    v.cards = std::move(cards);
    v.type = type;
    return v;
}

Verdict SelectionCheck::Notice(const char* key) {
    Verdict v;
    v.kind = Verdict::Notice;
    v.noticeKey = key;
    return v;
}

Verdict SelectionCheck::Nothing() { return Verdict{}; }

Verdict SelectionCheck::CheckPlayerPlay(const std::vector<uint8_t>& selection) {
    std::vector<uint8_t> s = Sorted(selection);
    const size_t n = s.size();
    if (n == 0) return Notice("must_choosen_card");
    if (n == 1) return Send(s, CardId::IsTwo(s[0]) ? TYPE_CARD::Single2 : TYPE_CARD::Single);
    if (n == 2) {
        if (Algorithm::CheckDoi(s[0], s[1]) != 0)
            return Send(s, CardId::IsTwo(s[1]) ? TYPE_CARD::Pair2 : TYPE_CARD::Pair);
        return Notice("card_invalids");
    }
    if (n == 3) {
        if (Algorithm::CheckSamCo(s[0], s[1], s[2]) != 0)
            return Send(s, CardId::IsTwo(s[2]) ? TYPE_CARD::Triangle2 : TYPE_CARD::Triangle);
        if (StraightTop(s) != 0) return Send(s, TYPE_CARD::ThirdWire);
        return Notice("card_invalids");
    }
    if (n == 4) {
        // The check gets a copy, so `s` stays sorted for the verdict whatever happens to the
        // argument.
        std::vector<uint8_t> four = s;
        if (Algorithm::CheckTuQuy(four) != 0) return Send(s, TYPE_CARD::QuarterQuarter);
        if (StraightTop(s) != 0) return Send(s, TYPE_CARD::FourWire);
        return Notice("card_invalids");
    }
    if (n <= 13 && StraightTop(s) != 0) return Send(s, WireOfLength(n));
    return Notice("card_invalids");
}

Verdict SelectionCheck::CheckInterceptor(const std::vector<uint8_t>& table, TYPE_CARD tableType,
                                         const std::vector<uint8_t>& selection) {
    if (table.empty()) return Nothing();
    // Decided before the selection is looked at, so the answer is a pass whatever is raised, even
    // no cards.
    if (tableType == TYPE_CARD::Triangle2) {
        Verdict v;
        v.kind = Verdict::Pass;
        return v;
    }
    const std::vector<uint8_t> r = Sorted(table);
    const std::vector<uint8_t> s = Sorted(selection);
    const size_t n = s.size();

    if (n != r.size()) {
        std::vector<uint8_t> four = s;
        // A four of a kind on a single 2 or a pair of 2s is the one answer that may differ in size
        // from the table; other mismatches are refused silently.
        if ((tableType == TYPE_CARD::Single2 || tableType == TYPE_CARD::Pair2) && Algorithm::CheckTuQuy(four) != 0)
            return Send(selection, TYPE_CARD::QuarterQuarter);
        return Nothing();
    }
    switch (n) {
        case 1:
            if (s[0] <= r[0]) return Notice("must_play_big_card");
            // Taken before the suits are compared, so a 2 with id 54 beats one with id 53 although
            // their suits differ. Cards of lower rank must follow suit.
            if (CardId::IsTwo(s[0])) return Send(selection, TYPE_CARD::Single2);
            if (CardId::Suit(s[0]) != CardId::Suit(r[0])) return Notice("play_same_card");
            return Send(selection, TYPE_CARD::Single);
        case 2:
            if (Algorithm::CheckDoi(s[0], s[1]) == 0 || s[1] < r[1]) return Notice("card_invalids");
            return Send(selection, CardId::IsTwo(s[1]) ? TYPE_CARD::Pair2 : TYPE_CARD::Pair);
        case 3:
            // Too low a top card earns a notice, while a shape that does not match the table falls
            // through to the silent refusal.
            if (s[2] < r[2]) return Notice("card_invalids");
            // StraightTop is 0 for cards that form no straight, so one comparison tests both shape
            // and height.
            if (tableType == TYPE_CARD::ThirdWire && StraightTop(s) > r[2])
                return Send(selection, TYPE_CARD::ThirdWire);
            if (tableType == TYPE_CARD::Triangle && Algorithm::CheckSamCo(s[0], s[1], s[2]) > r[2])
                return Send(selection, CardId::IsTwo(s[2]) ? TYPE_CARD::Triangle2 : TYPE_CARD::Triangle);
            return Nothing();
        case 4: {
            if (tableType == TYPE_CARD::FourWire && StraightTop(s) > r[3]) return Send(selection, TYPE_CARD::FourWire);
            std::vector<uint8_t> mine = s;
            std::vector<uint8_t> theirs = r;
            if (tableType == TYPE_CARD::QuarterQuarter && Algorithm::CheckTuQuy(mine) > Algorithm::CheckTuQuy(theirs))
                return Send(selection, TYPE_CARD::QuarterQuarter);
            return Nothing();
        }
        case 6:
            if (tableType == TYPE_CARD::SixWire && StraightTop(s) > r[5]) return Send(selection, TYPE_CARD::SixWire);
            return Nothing();
        default:
            // Serves five cards and seven to twelve. The table's kind is not asked, only its size
            // and top card; thirteen cards fall through to the silent refusal.
            if (n >= 5 && n <= 12 && StraightTop(s) > r[n - 1]) return Send(selection, WireOfLength(n));
            return Nothing();
    }
}

bool SelectionCheck::LeavesTwoLast(const std::vector<uint8_t>& hand, uint8_t idCard) {
    if (hand.size() < 2) return false;
    // The raised card is excused by its id: with 3♠ and two 2s in hand, raising 3♠ gives true, but
    // raising a 2 gives false because 3♠ stays behind.
    return std::all_of(hand.begin(), hand.end(), [idCard](uint8_t id) { return id == idCard || CardId::IsTwo(id); });
}
