// The result strip on its own: fill, wrap with the last results carried over, counts that go on,
// and the strips that have no cells or are found nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "betting/XocDiaResult.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPrefs.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

// Exercises the result strip in a bare engine with an empty scene, without a table or a round.
// MakeStrip builds the labels and cells by hand and steps the engine once so that the strip
// starts; after that SetResutlSprite takes the number of coins that decides even or odd, fills the
// next cell and raises a count. When the strip is full, the next result clears it but carries over
// the latest ones. The counts are separate from the cells and are not cut back by a wrap.
class XocDiaResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Helper, GameStatic and SceneBase hold static state that would otherwise carry over from
        // a test run earlier in the same process.
        Helper::Reset();
        GameStatic::Reset();
        SceneBase::Instance = nullptr;
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 3;
        o.language = "en";
        // Preferences stay in memory, so nothing is written to disk.
        o.prefs = std::make_unique<engine::MemoryPrefs>();
        engine = std::make_unique<engine::Engine>(std::move(o));
        engine->Scenes().Register("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadNow("Empty");
    }
    // The engine, and the scene objects it owns, go before the static state is cleared.
    void TearDown() override {
        engine.reset();
        Helper::Reset();
    }

    // A strip of `cells` cells with its four labels, started as the scene would start it.
    XocDiaResult* MakeStrip(size_t cells) {
        engine::GameObject* root = engine->Scenes().Current()->Root();
        engine::GameObject* holder = root->CreateChild("Strip");
        // Walks the addresses of the fixture's own pointers, so a second strip in one test would
        // take over the labels of the first.
        for (engine::Text** label : {&evenCaption, &oddCaption, &evenCount, &oddCount})
            *label = holder->CreateChild("Label")->AddComponent<engine::Text>();
        XocDiaResult* strip = holder->AddComponent<XocDiaResult>();
        strip->txtEven = evenCaption;
        strip->txtOdd = oddCaption;
        strip->txtEvenNumber = evenCount;
        strip->txtOddNumber = oddCount;
        for (size_t i = 0; i < cells; ++i)
            strip->arrResultItem.push_back(
                holder->CreateChild("Cell" + std::to_string(i))->AddComponent<engine::Image>());
        // Comes after the labels and cells are assigned: the first step is what starts the strip,
        // and the captions and zeros are written to those labels.
        engine->Step();
        return strip;
    }

    // Turns the cells into one letter each, E for even, O for odd and a dot for a cell showing
    // neither, so a whole strip compares as one string.
    static std::string Letters(const XocDiaResult* strip) {
        std::string s;
        for (size_t i = 0; i < strip->arrResultItem.size(); ++i) {
            const std::string sprite = strip->CellSprite(i);
            s += sprite == XocDiaResult::even_sprite ? 'E' : sprite == XocDiaResult::odd_sprite ? 'O' : '.';
        }
        return s;
    }

    std::unique_ptr<engine::Engine> engine;
    engine::Text* evenCaption = nullptr;
    engine::Text* oddCaption = nullptr;
    engine::Text* evenCount = nullptr;
    engine::Text* oddCount = nullptr;
};

TEST_F(XocDiaResultTest, StartsEmptyWithItsCaptions) {
    XocDiaResult* strip = MakeStrip(20);
    EXPECT_EQ(strip->ShownCount(), 0u);
    EXPECT_EQ(evenCaption->text, "Even");
    EXPECT_EQ(oddCaption->text, "Odd");
    EXPECT_EQ(evenCount->text, "0");
    EXPECT_EQ(oddCount->text, "0");
}

TEST_F(XocDiaResultTest, EvenAndOddCountsFollowTheCoins) {
    XocDiaResult* strip = MakeStrip(20);
    // 0, 2 and 4 are even and 1 and 3 odd; no coins at all counts as even.
    for (int32_t k : {0, 2, 4, 1, 3}) strip->SetResutlSprite(k);
    EXPECT_EQ(Letters(strip), "EEEOO...............");
    EXPECT_EQ(strip->totalEven, 3);
    EXPECT_EQ(strip->totalOdd, 2);
    EXPECT_EQ(evenCount->text, "3");
    EXPECT_EQ(oddCount->text, "2");
}

// Rounds alternate even, odd, odd; the 21st round starts a new strip that still shows rounds
// 17 to 20, and the counts keep every round of the visit.
TEST_F(XocDiaResultTest, AFullStripWrapsKeepingItsLastFourResults) {
    XocDiaResult* strip = MakeStrip(20);
    // The period of three does not divide the 20 cells or the 4 carried over, so a strip shifted
    // by one cell would give a different string.
    auto k = [](int round) { return round % 3 == 1 ? 2 : 1; };  // round 1 even, 2 and 3 odd, ...
    std::string expected;
    for (int round = 1; round <= 20; ++round) {
        strip->SetResutlSprite(k(round));
        expected += k(round) % 2 ? 'O' : 'E';
    }
    EXPECT_EQ(strip->ShownCount(), 20u);
    EXPECT_EQ(Letters(strip), expected) << "full after 20 rounds";

    strip->SetResutlSprite(k(21));
    // Index 16 is round 17. Rounds 17 to 20 read OOEO and round 21 is odd, so the new strip begins
    // OOEOO, followed by 15 empty cells.
    EXPECT_EQ(Letters(strip), expected.substr(16) + (k(21) % 2 ? "O" : "E") + std::string(15, '.'))
        << "rounds 17-20, then 21";
    EXPECT_EQ(strip->totalEven + strip->totalOdd, 21);
    EXPECT_EQ(evenCount->text, std::to_string(strip->totalEven));
    EXPECT_EQ(oddCount->text, std::to_string(strip->totalOdd));

    // 5 cells are taken after the wrap, and the 15 results of rounds 22 to 36 fill the strip
    // again; round 37 then wraps to 4 carried over plus 1 new.
    for (int round = 22; round <= 36; ++round) strip->SetResutlSprite(k(round));
    EXPECT_EQ(strip->ShownCount(), 20u);
    strip->SetResutlSprite(k(37));
    EXPECT_EQ(strip->ShownCount(), 5u) << "wraps again after its next fill";
    EXPECT_EQ(strip->totalEven + strip->totalOdd, 37);
}

TEST_F(XocDiaResultTest, ShortStripsLeaveRoomForTheNewResult) {
    XocDiaResult* three = MakeStrip(3);
    for (int32_t k : {0, 1, 1}) three->SetResutlSprite(k);
    three->SetResutlSprite(2);
    // EOO is full. Carrying over four would leave no room in three cells, so only the last two
    // stay and the even result takes the third.
    EXPECT_EQ(Letters(three), "OOE");
}

TEST_F(XocDiaResultTest, AStripWithNoCellsOnlyCounts) {
    XocDiaResult* strip = MakeStrip(0);
    // With no cells there is nowhere to draw and nothing to wrap, but 0 and 4 still count as even,
    // 1 and 3 as odd.
    for (int32_t k : {0, 1, 3, 4}) strip->SetResutlSprite(k);
    EXPECT_EQ(strip->totalEven, 2);
    EXPECT_EQ(strip->totalOdd, 2);
    EXPECT_EQ(oddCount->text, "2");
}

TEST_F(XocDiaResultTest, FindNeverMakesOne) {
    EXPECT_EQ(XocDiaResult::Find(), nullptr);
    // The persistent scene outlives scene loads, so a strip made by the lookup could hide there;
    // the search confirms that none was added.
    EXPECT_EQ(engine->Scenes().Persistent().Root()->GetComponentInChildren<XocDiaResult>(true), nullptr);
    XocDiaResult* strip = MakeStrip(20);
    EXPECT_EQ(XocDiaResult::Find(), strip);
    // Loading the scene again destroys the strip, and the lookup must give null rather than a
    // pointer to it.
    engine->Scenes().LoadNow("Empty");
    EXPECT_EQ(XocDiaResult::Find(), nullptr) << "gone with its scene";
}

}  // namespace
