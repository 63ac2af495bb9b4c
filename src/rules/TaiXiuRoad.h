#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The road of a Tài Xỉu table: the dice of its latest rounds, oldest first, as the bead road
// shows them (six cells to a column, columns left to right), with the counts a player reads
// beside it. It describes rounds already thrown and nothing else: each throw of the three dice is
// independent of the ones before. Bounded: when the last column is full the oldest column goes.
class TaiXiuRoad {
public:
    using Throw = std::array<int32_t, 3>;
    enum class Mark { Big, Small, Triple };

    static constexpr size_t ROWS = 6;
    static constexpr size_t COLUMNS = 20;
    static constexpr size_t CELLS = ROWS * COLUMNS;
    static constexpr size_t COUNT_ROUNDS = 100;  // the counts and sums look at this many rounds

    struct Counts {
        int32_t rounds = 0;              // rounds counted (at most COUNT_ROUNDS)
        int32_t big = 0;                 // the big door paid (sum 11 to 17)
        int32_t small = 0;               // the small door paid (sum 4 to 10)
        int32_t triples = 0;             // three equal dice, whatever the sum
        std::array<int32_t, 19> sums{};  // index = sum 3..18
        // The sums thrown most and least often, ascending; none before any round.
        std::vector<int32_t> Hottest() const;
        std::vector<int32_t> Coldest() const;
    };

    // A triple is marked as a triple; any other throw by its sum (big from 11).
    static Mark MarkOf(const Throw& t);

    void Add(const Throw& t);
    const std::vector<Throw>& Throws() const { return throws; }
    Counts Count() const;

    // "556 123 …": three faces per round. A text with anything else reads as an empty road.
    std::string Text() const;
    static std::optional<TaiXiuRoad> FromText(const std::string& text);

private:
    std::vector<Throw> throws;
};
