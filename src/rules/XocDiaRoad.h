#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The road of a Xóc Đĩa table: each round's count of coins showing face 1 (0 to 4), oldest
// first, as a bead road shows them, even or odd, six to a column. Like the Tài Xỉu road it
// describes rounds already shaken and nothing else, and it is bounded: when the last column is
// full the oldest column goes.
class XocDiaRoad {
public:
    static constexpr size_t ROWS = 6;
    static constexpr size_t COLUMNS = 14;
    static constexpr size_t CELLS = ROWS * COLUMNS;

    void Add(int32_t faceOnes);  // a count outside 0..4 is not a round and is ignored
    const std::vector<int32_t>& Results() const { return results; }

    // "0324…": one digit per round. A text with anything else reads as an empty road.
    std::string Text() const;
    static std::optional<XocDiaRoad> FromText(const std::string& text);

private:
    std::vector<int32_t> results;
};
