#include "rules/XocDiaRoad.h"

void XocDiaRoad::Add(int32_t faceOnes) {
    if (faceOnes < 0 || faceOnes > 4) return;
    // The oldest whole column goes, so every round keeps its row on the screen.
    if (results.size() >= CELLS) results.erase(results.begin(), results.begin() + ROWS);
    results.push_back(faceOnes);
}

std::string XocDiaRoad::Text() const {
    std::string text;
    for (int32_t k : results) text += static_cast<char>('0' + k);
    return text;
}

std::optional<XocDiaRoad> XocDiaRoad::FromText(const std::string& text) {
    XocDiaRoad road;
    for (char c : text) {
        if (c < '0' || c > '4') return std::nullopt;
        road.Add(c - '0');
    }
    return road;
}
