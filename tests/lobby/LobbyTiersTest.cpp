/*
 * Checks the main lobby's tier tabs and the four tiles they re-label, the tab layout at several
 * screen sizes, and the random seat counts of the table configurations. The label tests go through
 * LobbyFixture, tapping a tier and comparing the tiles with the TIERS rows. The width test starts
 * an engine itself through Boot::Start, since it needs the start-up log and its own screen size.
 * The last test needs no lobby and draws straight from LobbyTableConfig with a fixed seed.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Boot.h"
#include "LobbyFixture.h"
#include "core/Helper.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "lobby/LobbyTableConfig.h"

namespace {

// What one tier must show: the tab to tap, the id of its first tile, both amounts as label text
// without the coin word, and the same amounts as full numbers.
struct TierCase {
    const char* button;
    const char* firstId;
    const char* stake;  // short amount on the tiles
    const char* entry;
    int64_t goldBet;
    int64_t goldEnterTable;
};

// Text and number in a row describe the same amount: BtnTaDien shows "100K" and "2M" for 100,000
// and 2,000,000.
const TierCase TIERS[] = {
    {"BtnBinhDan", "A001", "50", "200", 50, 200},
    {"BtnThieuGia", "Y001", "200", "2K", 200, 2'000},
    {"BtnDaiGia", "R001", "500", "5K", 500, 5'000},
    {"BtnTaDien", "T001", "100K", "2M", 100'000, 2'000'000},
    {"BtnDiaChu", "L001", "1M", "200M", 1'000'000, 200'000'000},
};

// Kept in the order of the screen, left to right: the width test expects tab i to start at margin
// + i * fifth.
const char* const TABS[] = {"BtnBinhDan", "BtnThieuGia", "BtnDaiGia", "BtnTaDien", "BtnDiaChu"};

class LobbyTiers : public LobbyFixture, public ::testing::WithParamInterface<const char*> {};

// Every tier re-labels all four tiles with its amounts and ids, in the player's language; the
// seats stay "3/4" with the bar three quarters full, and only the chosen tab is lit.
TEST_P(LobbyTiers, EachTierLabelsTheFourTilesWithItsPrices) {
    const std::string lang = GetParam();
    Harness::Config c;
    c.lang = lang;
    Open(c);
    const std::string coin = Helper::GetText(lang, "coin");
    // An empty word would let the label checks below pass on an amount followed by a bare space.
    ASSERT_FALSE(coin.empty());
    for (const TierCase& tier : TIERS) {
        SCOPED_TRACE(tier.button);
        ASSERT_TRUE(TapTier(tier.button));
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            TableTaiXiu* tile = Tile(k);
            EXPECT_EQ(Text(tile->txtGoldCuoc), std::string(tier.stake) + " " + coin);
            EXPECT_EQ(Text(tile->txtGoldEnterTable), std::string(tier.entry) + " " + coin);
            EXPECT_EQ(Text(tile->txtCountUser), "3/4");
            EXPECT_FLOAT_EQ(tile->progress->localScale.x, 0.75f);
            EXPECT_EQ(tile->GoldCuoc(), tier.goldBet);
            EXPECT_EQ(tile->GoldEnterTable(), tier.goldEnterTable);
        }
        std::string firstId = tier.firstId;
        EXPECT_EQ(Tile(0)->id, firstId);
        // The first three characters are shared by the tier's tiles: "A001" gives "A00" and then
        // "A004" for the last one.
        EXPECT_EQ(Tile(3)->id, firstId.substr(0, 3) + "4");
        for (const char* tab : TABS) {
            const engine::Color want =
                std::string(tab) == tier.button ? Manager()->colorSelect : Manager()->colorNormal;
            const engine::Color got =
                h->Find("Lobby/Tiers/" + std::string(tab))->Child(0)->GetComponent<engine::Text>()->color;
            // Compares red, green and blue only; a difference in alpha does not fail the test.
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << tab;
        }
    }
    EXPECT_EQ(h->Label("Lobby/Tiers/BtnDiaChu"), Helper::GetText(lang, "dia_chu"));
    EXPECT_EQ(Text(Manager()->txtLabTienVaoBan), Helper::GetText(lang, "gold_enter_table"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LobbyTiers, ::testing::Values("en", "vi"));

using LobbyLayout = LobbyFixture;

TEST_F(LobbyLayout, TheLobbyOpensOnTheCommonFolksTier) {
    Open();
    EXPECT_EQ(Tile(0)->id, "A001");
    EXPECT_EQ(Tile(0)->GoldEnterTable(), 200);
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Name"), LoginResult::userName);
    EXPECT_EQ(h->Label("Lobby/PlayerPanel/Gold/Amount"), "5K");
}

// The five tabs fill the design width inside the lobby's margin in equal fifths, on a wide
// phone as on a 4:3 tablet, and the lobby says how it measured the screen.
TEST(LobbyTabs, TheFiveTabsFillTheScreenWidthInFifths) {
    // The ratio is the text expected in the log after "convert", and equals the screen height over
    // 720: 1080 / 720 = 1.5 and 768 / 720 = 1.06667.
    struct Screen {
        int w, h;
        const char* ratio;
    };
    for (Screen screen : {Screen{1280, 720, "1"}, Screen{2340, 1080, "1.5"}, Screen{1024, 768, "1.06667"}}) {
        SCOPED_TRACE(screen.w);
        engine::EngineOptions eo;
        eo.headless = true;
        eo.width = screen.w;
        eo.height = screen.h;
        eo.seed = 3;
        const std::string dataDir = Harness::MakeTempDir();
        eo.dataDir = dataDir;
        ::testing::internal::CaptureStderr();
        auto engine = std::make_unique<engine::Engine>(std::move(eo));
        Options o;
        o.headless = true;
        Boot::Start(*engine, o);
        // Gives the start-up at most 600 steps to reach the lobby, so a boot that never gets there
        // fails instead of hanging.
        const bool lobby = [&] {
            for (int i = 0; i < 600; ++i) {
                if (dynamic_cast<LobbyScene*>(SceneBase::Instance)) return true;
                engine->Step();
            }
            return false;
        }();
        engine->Step();
        // The capture ends before the ASSERT below, because a failing ASSERT returns at once and
        // would leave stderr redirected for later tests.
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(lobby);
        const float width = engine->Canvas().w;
        // The canvas keeps a height of 720 and its width follows the screen's shape: 2340x1080
        // gives 1560, 1024x768 gives 960.
        EXPECT_NEAR(width, 720.0f * screen.w / screen.h, 0.5f);
        const float margin =
            engine->Scenes().Current()->Root()->Find("Lobby")->GetComponent<LobbyManager>()->tierMargin;
        EXPECT_GT(margin, 0.0f) << "no tab meets the screen's edge";
        // What remains after a margin on both sides, shared by five tabs; the checks below allow
        // half a unit for rounding.
        const float fifth = (width - 2 * margin) / 5;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* tab = engine->Scenes().Current()->Root()->Find("Lobby/Tiers/" + std::string(TABS[i]));
            ASSERT_NE(tab, nullptr);
            EXPECT_NEAR(tab->CanvasRect().x, margin + i * fifth, 0.5f) << TABS[i];
            EXPECT_NEAR(tab->RectSize().w, fifth, 0.5f) << TABS[i];
        }
        EXPECT_NE(log.find("convert " + std::string(screen.ratio)), std::string::npos) << log;
        EXPECT_NE(log.find("............. screenWidth : "), std::string::npos) << log;
        // The block of tiles never runs off a narrow screen.
        engine::GameObject* tables = engine->Scenes().Current()->Root()->Find("Lobby/Tables");
        // The rectangle's width is multiplied by the block's own scale to get the width it takes
        // up on the canvas.
        EXPECT_LE(tables->RectSize().w * tables->localScale.x, width);
        std::filesystem::create_directories(DADE_TEST_OUT);
        engine->Screenshot(std::string(DADE_TEST_OUT) + "/lobby_screen_" + std::to_string(screen.w) + "x" +
                           std::to_string(screen.h) + ".png");
        // The engine is destroyed before the data folder it was given is deleted.
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
}

// Collects the distinct seat counts over 200 rounds, with the seed fixed so that each run draws
// the same sequence. BinhDan and DaiGia must give only 2, while DiaChu must give both 2 and 3 and
// nothing else, so a widened range or a value that never comes up fails. The defaults from Values
// are checked apart from the draws.
TEST(LobbyTableConfig, ConfigDrawsTheSeatsTakenWithTheTopLeftOut) {
    engine::Random::Seed(7);
    std::set<int32_t> cheap, dear;
    for (int round = 0; round < 200; ++round) {
        for (const auto& t : LobbyTableConfig::BinhDan::Config()) cheap.insert(t.countPlayer);
        for (const auto& t : LobbyTableConfig::DaiGia::Config()) cheap.insert(t.countPlayer);
        for (const auto& t : LobbyTableConfig::DiaChu::Config()) dear.insert(t.countPlayer);
    }
    EXPECT_EQ(cheap, (std::set<int32_t>{2}));
    EXPECT_EQ(dear, (std::set<int32_t>{2, 3}));
    EXPECT_EQ(LobbyTableConfig::Values<LobbyTableConfig::DiaChu>()[3].countPlayer, 3) << "the tiles keep the default";
}

}  // namespace
