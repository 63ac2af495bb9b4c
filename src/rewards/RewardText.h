#pragma once
#include <string>

// The reward messages put their amounts in place of a sample number inside the text
// ("10", "2000", "20000", "8", "1000").
class RewardText {
public:
    static std::string Replace(std::string text, const std::string& from, const std::string& to);
};
