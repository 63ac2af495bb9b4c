#pragma once
#include <string>
#include <vector>

// The help's rules text set as a sheet: a line in capitals is a game's title, any other line
// that is not a bullet heads the bullets under it, a line opening with "•" is a bullet and a
// blank line only opens a gap. The formulas inside a line ("2♠ = 2 × E", "100 + 600 = 700",
// "6 to 1") are bound with no-break spaces, so a line never breaks in the middle of one.
class RulesSheet {
public:
    enum class Kind { Title, Heading, Bullet };
    struct Block {
        Kind kind = Kind::Bullet;
        std::string text;  // without the bullet sign
    };

    static std::vector<Block> Parse(const std::string& rules);
    static std::string GlueFormulas(const std::string& line);
    static constexpr const char* NO_BREAK_SPACE = "\u00A0";
};
