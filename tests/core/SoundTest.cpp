/*
 * Runs effects, music and their stored switches against a headless engine with one generated clip.
 * A button click goes through the click hook to SoundManager, which checks its isSound flag before
 * the audio device counts a play. DataManager keeps the switches as text in the preferences, and a
 * new scene controller copies the sound switch into the flag. Music takes a separate path: one
 * BackgroundMusic object outlives its scene and mutes or unmutes the track.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/BackgroundMusic.h"
#include "core/DataManager.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "support/Harness.h"

namespace {

// A short silent WAV, enough for the engine to know the clip and its length.
void WriteWav(const std::string& path, double seconds) {
    // Half a second at this rate gives 4000 samples and, at two bytes each, 8000 data bytes.
    const uint32_t rate = 8000;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both writers copy the value in the host's byte order, while WAV fields are little-endian.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. The half-second clip gives 8036.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// An engine whose asset folder holds one half-second clip, "click".
class Sound : public CoreTest {
protected:
    // Replaces the base SetUp and calls Start itself, because the engine needs the asset folder,
    // and the clip is written there first.
    void SetUp() override {
        assets = Harness::MakeTempDir();
        std::filesystem::create_directories(assets + "/sounds");
        WriteWav(assets + "/sounds/click.wav", 0.5);
        Start("en", assets);
        // Sends button clicks through SoundManager, so they obey isSound like other effects.
        engine::Button::ClickSoundHook() = [](engine::AudioSource* a) { SoundManager::PlaySound(a); };
    }
    void TearDown() override {
        // The engine goes first, so the folder is not deleted while it is still running.
        CoreTest::TearDown();
        std::filesystem::remove_all(assets);
    }

    engine::Button* MakeButton(const std::string& name) {
        engine::GameObject* obj = Root()->CreateChild(name);
        auto* button = obj->AddComponent<engine::Button>();
        button->clickSound = obj->AddComponent<engine::AudioSource>();
        button->clickSound->clip = "click";
        return button;
    }

    // Counts by clip, not by button, so plays from several buttons add up.
    int Plays() { return engine->Audio().PlayCount(engine->GetResources().Clip("click", engine->Audio())); }

    std::string assets;
};

struct SwitchCase {
    const char* name;
    bool store;  // false: the key is left absent
    std::string text;
    bool expected;
};

TEST_F(Sound, StoredSwitchReadsAsBooleanTextAndOtherwiseOn) {
    // Surrounding blanks and letter case are ignored, and only the word "false" switches off.
    // Whatever else is stored, even "0" or "no", leaves the switch on.
    const std::vector<SwitchCase> cases = {
        {"absent", false, "", true},
        {"written off", true, "False", false},
        {"written on", true, "True", true},
        {"lower case off", true, "false", false},
        {"shouting off", true, "FALSE", false},
        {"blanks around off", true, "  false \t\n", false},
        {"a number is no boolean", true, "0", true},
        {"yes is no boolean", true, "no", true},
        {"empty", true, "", true},
        {"inner blank", true, "fal se", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's text, without which the "absent" case would depend on its
        // place in the list.
        Prefs().DeleteAll();
        if (c.store) {
            Prefs().SetString(DataManager::KEY_SOUND, c.text);
            Prefs().SetString(DataManager::KEY_MUSIC, c.text);
        }
        EXPECT_EQ(DataManager::IsSound(), c.expected);
        EXPECT_EQ(DataManager::GetMusic(), c.expected);
    }
    Prefs().SetInt(DataManager::KEY_SOUND, 0);
    EXPECT_TRUE(DataManager::IsSound()) << "a switch stored as an integer";
}

TEST_F(Sound, SavingWritesTheTextAndFlushes) {
    DataManager::SaveSound(false);
    DataManager::SaveMusic(true);
    // The keys are spelled out here instead of using the constants, so renaming a stored key,
    // which would orphan saved settings, fails the test.
    EXPECT_EQ(Prefs().FindString("SOUND"), "False");
    EXPECT_EQ(Prefs().FindString("MUSIC"), "True");
    EXPECT_FALSE(Prefs().HasPendingChanges());
    EXPECT_FALSE(DataManager::IsSound());
}

TEST_F(Sound, AnEffectPlaysOnlyWhenAllowedAndNotAlreadySounding) {
    engine::Button* button = MakeButton("Button");
    SoundManager::PlaySound(nullptr);

    SoundManager::isSound = false;
    SoundManager::PlaySound(button->clickSound);
    EXPECT_EQ(Plays(), 0);

    SoundManager::isSound = true;
    button->Click();
    // The clip lasts 0.5 seconds. At 0.2 it still sounds and the tap is dropped; after 0.4 more it
    // has ended, so the third tap counts as the second play.
    engine->Advance(0.2);
    button->Click();
    EXPECT_EQ(Plays(), 1) << "a second tap while the click still sounds";
    engine->Advance(0.4);
    button->Click();
    EXPECT_EQ(Plays(), 2);
}

// The settings' OK stores "sound off": its own click has already sounded, every later one
// is silent.
TEST_F(Sound, TheOkThatSwitchesSoundOffStillClicks) {
    engine::Button* ok = MakeButton("Ok");
    engine::Button* other = MakeButton("Other");
    ok->AddListener([] {
        DataManager::SaveSound(false);
        SoundManager::isSound = false;
    });
    ok->Click();
    EXPECT_EQ(Plays(), 1);
    // Waits well past the clip's end, so the silence that follows comes from the switch and not
    // from the rule against overlapping plays.
    engine->Advance(1.0);
    other->Click();
    ok->Click();
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(Prefs().FindString("SOUND"), "False");
}

// A scene controller in its simplest form, to see the creation step and the leave.
class PlainScene : public SceneBase {};

TEST_F(Sound, EffectsAreOffFromTheLeaveUntilTheNextSceneReadsTheSwitch) {
    engine->Scenes().Register(
        "Plain", [](engine::Scene& s) { s.Root()->CreateChild("Controller")->AddComponent<PlainScene>(); });
    engine->Scenes().LoadNow("Plain");
    ASSERT_NE(SceneBase::Instance, nullptr);
    EXPECT_TRUE(SoundManager::isSound);

    // Leaving clears the flag without loading anything here, so the button below is clicked
    // between two scenes.
    SceneBase::Instance->LoadScene();
    EXPECT_FALSE(SoundManager::isSound);
    engine::Button* button = MakeButton("Button");
    button->Click();
    EXPECT_EQ(Plays(), 0);

    engine->Scenes().LoadNow("Plain");
    EXPECT_TRUE(SoundManager::isSound);

    // Only the stored value changes here; the flag follows when the next scene is loaded.
    DataManager::SaveSound(false);
    engine->Scenes().LoadNow("Plain");
    EXPECT_FALSE(SoundManager::isSound) << "the stored switch is off";
}

TEST_F(Sound, OneMusicPlayerSurvivesScenesAndFollowsTheStoredSwitch) {
    auto build = [](engine::Scene& s) {
        engine::GameObject* music = s.Root()->CreateChild("Music");
        // The object stays inactive until the source is filled in, so clip, music flag and loop
        // are set before it is switched on.
        music->SetActive(false);
        auto* audio = music->AddComponent<engine::AudioSource>();
        audio->clip = "click";
        audio->isMusic = true;
        audio->loop = true;
        music->AddComponent<BackgroundMusic>();
        music->SetActive(true);
    };
    engine->Scenes().Register("WithMusic", build);
    DataManager::SaveMusic(false);
    engine->Scenes().LoadNow("WithMusic");
    BackgroundMusic* first = BackgroundMusic::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(engine->Audio().MusicMuted()) << "muted at start-up when the switch is off";
    // Muted and playing at once: the switch silences the track but does not stop it.
    EXPECT_TRUE(engine->Audio().MusicPlaying());

    engine->Scenes().LoadNow("WithMusic");
    // Gives the engine a frame to finish with the second copy before the players are counted.
    engine->Step();
    EXPECT_EQ(BackgroundMusic::Instance, first) << "the first player stays";
    EXPECT_TRUE(engine->Audio().MusicMuted()) << "the second copy must not unmute it";
    int players = 0;
    // The surviving player has moved under the persistent scene's root. Each child adds 0 or 1,
    // depending on whether it carries the component.
    for (const auto& child : engine->Scenes().Persistent().Root()->Children())
        players += child->GetComponent<BackgroundMusic>() != nullptr;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(engine->Scenes().Current()->Root()->Find("Music"), nullptr);

    DataManager::SaveMusic(true);
    BackgroundMusic::ApplyMusicSwitch();
    EXPECT_FALSE(engine->Audio().MusicMuted());
    EXPECT_TRUE(engine->Audio().MusicPlaying()) << "unmuting does not stop the track";
}

}  // namespace
