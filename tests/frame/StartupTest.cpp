/*
 * Runs the whole start of the game through the harness: the splash makes or loads the profile,
 * fills its bar for three seconds, then loads the lobby or the scene named in the configuration.
 * Simulated time is advanced to just before and just after each change, so the checks depend on
 * the order of the steps. Tests that need an earlier run start two harnesses one after the other
 * on the same data directory, which is how the profile and the sound switch pass from one to the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "frame/LoginResult.h"
#include "support/Harness.h"

namespace {

// Passing the same directory to two harnesses gives the second one the store the first left
// behind.
Harness::Config RunIn(const std::string& dataDir, const std::string& lang = "en") {
    Harness::Config c;
    c.dataDir = dataDir;
    c.lang = lang;
    return c;
}

float BarScale(Harness& h) { return h.Find("Splash/Bar/Progress")->localScale.x; }

// Each test has a temporary directory of its own, so it begins as a first run, and the directory
// is deleted at the end.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { dataDir = Harness::MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string dataDir;
};

TEST_F(Startup, FirstRunCreatesTheProfileAndASecondRunKeepsIt) {
    std::string name, avatar;
    {
        Harness h(RunIn(dataDir));
        h.Advance(0.1);
        // The values are read through a reopened store, not from the profile's fields.
        auto store = h.ReopenStore();
        EXPECT_EQ(store->FindString("gold0"), "5000");
        name = store->GetString("username0");
        avatar = store->GetString("avatar0");
        EXPECT_EQ(name.rfind("Player", 0), 0u) << name;
        EXPECT_EQ(name.size(), 10u);
        EXPECT_EQ(avatar.rfind("avatar", 0), 0u) << avatar;
        EXPECT_EQ(store->FindInt("win0"), 0);
        EXPECT_EQ(store->FindInt("lose0"), 0);
        EXPECT_EQ(GameStatic::gameId, "DADE");
    }
    {
        Harness::Config again = RunIn(dataDir);
        // Under another seed a profile drawn afresh would very likely have another name or avatar,
        // so equal values mean the stored one was kept.
        again.seed = 99;
        Harness h(again);
        h.Advance(5.0);
        auto store = h.ReopenStore();
        EXPECT_EQ(store->GetString("username0"), name);
        EXPECT_EQ(store->GetString("avatar0"), avatar);
        EXPECT_EQ(store->FindString("gold0"), "5000");
        EXPECT_EQ(LoginResult::userName, name);
        EXPECT_EQ(LoginResult::level, 1);
    }
}

TEST_F(Startup, TheBarFillsForThreeSecondsThenTheLobbyLoads) {
    Harness h(RunIn(dataDir, "vi"));
    EXPECT_EQ(h.SceneName(), "SplashScene");
    h.Advance(0.05);
    EXPECT_EQ(h.Label("Splash/Caption"), Helper::GetText("vi", "load_txt"));
    EXPECT_EQ(SceneBase::Instance, nullptr) << "the splash never registers";
    EXPECT_FALSE(SoundManager::isSound) << "effects are off during the bar";

    // Together with the 0.05 s above this is 2 s of the 3, so the bar must be well under way but
    // not full.
    h.Advance(1.95);
    EXPECT_GT(BarScale(h), 0.3f);
    EXPECT_LT(BarScale(h), 1.0f);
    h.Screenshot("splash_vi_2s");

    // This brings the clock to 2.9 s, the last moment checked before the load may start.
    h.Advance(0.9);
    EXPECT_EQ(h.SceneName(), "SplashScene") << "the load starts only after 3 s";
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == "LobbyScene"; }, 2.0));
    EXPECT_TRUE(SoundManager::isSound) << "the lobby reads the stored switch again";
    ASSERT_NE(SceneBase::Instance, nullptr);

    h.Advance(1.0);
    EXPECT_EQ(h.Label("Lobby/PlayerPanel/Name"), LoginResult::userName);
    EXPECT_EQ(h.Label("Lobby/PlayerPanel/Gold/Amount"), "5K");
    auto* avatar = h.Find("Lobby/PlayerPanel/Avatar")->GetComponent<engine::Image>();
    EXPECT_EQ(avatar->sprite, LoginResult::pathAvatar);
    h.Screenshot("lobby_placeholder");
}

TEST_F(Startup, TheBarEmptiesAndShowsTheRealLoadAfterThreeSeconds) {
    Harness h(RunIn(dataDir));
    // At 2.95 s the bar is nearly full; 0.1 s later, at 3.05 s, it has dropped back while the
    // splash is still the current scene.
    h.Advance(2.95);
    EXPECT_EQ(h.SceneName(), "SplashScene");
    EXPECT_GT(BarScale(h), 0.95f);
    h.Advance(0.1);
    ASSERT_EQ(h.SceneName(), "SplashScene");
    EXPECT_LT(BarScale(h), 0.9f) << "emptied, then following the load";
}

TEST_F(Startup, TheCommandLinesSceneFollowsTheSplashWhenItExists) {
    Harness::Config c = RunIn(dataDir);
    c.scene = "Demo";
    {
        Harness h(c);
        EXPECT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == "Demo"; }, 5.0));
    }
    // An unknown name and the splash itself are both refused: the lobby loads instead, and the log
    // names the refused scene.
    for (const char* bad : {"NoSuchScene", "SplashScene"}) {
        SCOPED_TRACE(bad);
        c.scene = bad;
        Harness h(c);
        ::testing::internal::CaptureStderr();
        const bool lobby = h.AdvanceUntil([&] { return h.SceneName() == "LobbyScene"; }, 5.0);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(lobby);
        EXPECT_NE(log.find(bad), std::string::npos) << log;
    }
}

TEST_F(Startup, AStoredSoundOffKeepsTheLobbySilent) {
    {
        // The first run only stores the switch, as the text "False", and flushes it; its block
        // ends before the second harness opens the same directory.
        Harness h(RunIn(dataDir));
        h.Store().SetString("SOUND", "False");
        h.Store().Flush();
    }
    Harness h(RunIn(dataDir));
    // The splash turns effects off in any case, so the check says something about the stored
    // switch only once the lobby is up.
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == "LobbyScene"; }, 5.0));
    EXPECT_FALSE(SoundManager::isSound);
}

}  // namespace
