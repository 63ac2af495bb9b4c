/*
 * Keeps a bounded list of dice throws and derives everything else from it on request. Add is the
 * one way in, for live rounds and for text being parsed alike, so the size limit holds for both.
 * Count tallies the latest throws into a separate value, which Hottest and Coldest then read.
 */
#include "rules/TaiXiuRoad.h"

#include <algorithm>

TaiXiuRoad::Mark TaiXiuRoad::MarkOf(const Throw& t) {
    if (t[0] == t[1] && t[1] == t[2]) return Mark::Triple;
    return t[0] + t[1] + t[2] > 10 ? Mark::Big : Mark::Small;
}

void TaiXiuRoad::Add(const Throw& t) {
    // The oldest whole column goes, so every round keeps its row on the screen.
    if (throws.size() >= CELLS) throws.erase(throws.begin(), throws.begin() + ROWS);
    // At 120 throws the first six are dropped, so this one becomes the 115th.
    throws.push_back(t);
}

TaiXiuRoad::Counts TaiXiuRoad::Count() const {
    Counts c;
    const size_t from = throws.size() > COUNT_ROUNDS ? throws.size() - COUNT_ROUNDS : 0;
    for (size_t i = from; i < throws.size(); ++i) {
        const Throw& t = throws[i];
        const int32_t sum = t[0] + t[1] + t[2];
        ++c.rounds;
        ++c.sums[static_cast<size_t>(sum)];
        // A triple can count twice: 2-2-2 is small and a triple, while 1-1-1 and 6-6-6 fall
        // outside both ranges.
        if (sum >= 11 && sum <= 17) ++c.big;
        if (sum >= 4 && sum <= 10) ++c.small;
        if (MarkOf(t) == Mark::Triple) ++c.triples;
    }
    return c;
}

namespace {

std::vector<int32_t> SumsWith(const std::array<int32_t, 19>& sums, bool most) {
    int32_t best = most ? 0 : INT32_MAX;
    for (int32_t s = 3; s <= 18; ++s) best = most ? std::max(best, sums[s]) : std::min(best, sums[s]);
    std::vector<int32_t> found;
    // Ties are all returned, and sums never thrown count as 0: after one round, Coldest lists the
    // other fifteen.
    for (int32_t s = 3; s <= 18; ++s)
        if (sums[s] == best) found.push_back(s);
    return found;
}

}  // namespace

std::vector<int32_t> TaiXiuRoad::Counts::Hottest() const {
    return rounds ? SumsWith(sums, true) : std::vector<int32_t>{};
}

std::vector<int32_t> TaiXiuRoad::Counts::Coldest() const {
    return rounds ? SumsWith(sums, false) : std::vector<int32_t>{};
}

std::string TaiXiuRoad::Text() const {
    std::string text;
    for (const Throw& t : throws) {
        if (!text.empty()) text += ' ';
        for (int32_t face : t) text += static_cast<char>('0' + face);
    }
    return text;
}

std::optional<TaiXiuRoad> TaiXiuRoad::FromText(const std::string& text) {
    TaiXiuRoad road;
    size_t i = 0;
    while (i < text.size()) {
        if (i + 3 > text.size()) return std::nullopt;
        Throw t{};
        for (size_t k = 0; k < 3; ++k) {
            const char c = text[i + k];
            if (c < '1' || c > '6') return std::nullopt;
            t[k] = c - '0';
        }
        road.Add(t);
        i += 3;
        // The index steps past the separator here, so "556" passes but "556 " fails for its
        // trailing space.
        if (i < text.size() && (text[i++] != ' ' || i == text.size())) return std::nullopt;
    }
    return road;
}
