/*
 * Checks how rules text is prepared for display: GlueFormulas swaps the spaces inside a formula
 * for no-break ones, and Parse cuts a sheet into titles, headings and bullets.
 */
#include <gtest/gtest.h>

#include <string>

#include "popups/RulesSheet.h"

namespace {

// A std::string, so that the literals below can be joined to it with +.
const std::string NB = RulesSheet::NO_BREAK_SPACE;

struct GlueCase {
    const char* what;
    const char* line;
    std::string glued;
};

// A comma ends a formula, so the space after "E," stays breakable. The word "to" binds only
// between numbers: "6 to 1" is glued, "go to the table" is not.
TEST(RulesSheet, FormulasAreBoundAndProseIsLeftFreeToBreak) {
    const GlueCase cases[] = {
        {"a fine", "2♠ = 2 × E, 2♣ = 3 × E.",
         "2♠" + NB + "=" + NB + "2" + NB + "×" + NB + "E, 2♣" + NB + "=" + NB + "3" + NB + "×" + NB + "E."},
        {"a sum", "returns 100 + 600 = 700.", "returns 100" + NB + "+" + NB + "600" + NB + "=" + NB + "700."},
        {"a ratio", "pays 6 to 1.", "pays 6" + NB + "to" + NB + "1."},
        {"a quoted ratio", "\"1 ăn 6\" nghĩa là", "\"1" + NB + "ăn" + NB + "6\" nghĩa là"},
        {"the suit order", "spades ♠ < clubs", "spades ♠" + NB + "<" + NB + "clubs"},
        {"a list", "3, 4, 5, J, Q", "3, 4, 5, J, Q"},
        {"\"to\" in prose", "go to the table", "go to the table"},
        {"a number in prose", "dealt 13 cards each", "dealt 13 cards each"},
    };
    for (const GlueCase& c : cases) EXPECT_EQ(RulesSheet::GlueFormulas(c.line), c.glued) << c.what;
}

TEST(RulesSheet, TitlesHeadingsAndBullets) {
    const auto blocks =
        RulesSheet::Parse("TIẾN LÊN (NORTHERN RULES)\n\nGoal\n• Win.\n•   Two  = 2.\n\n\nTÀI XỈU\nCách chơi\n");
    // Blank lines yield no block, however many there are. The count must hold before the loop
    // indexes kinds, which has six entries.
    ASSERT_EQ(blocks.size(), 6u);
    const RulesSheet::Kind kinds[] = {RulesSheet::Kind::Title,  RulesSheet::Kind::Heading, RulesSheet::Kind::Bullet,
                                      RulesSheet::Kind::Bullet, RulesSheet::Kind::Title,   RulesSheet::Kind::Heading};
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i].kind, kinds[i]) << blocks[i].text;
    EXPECT_EQ(blocks[2].text, "Win.") << "the bullet sign is drawn apart";
    EXPECT_EQ(blocks[4].text, "TÀI XỈU");
}

}  // namespace
