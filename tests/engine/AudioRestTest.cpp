#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Everything the mixer hands the speaker, sample by sample.
struct Speaker {
    std::mutex lock;
    std::vector<int16_t> heard;
    static void Take(void* self, const int16_t* samples, int count) {
        auto* s = static_cast<Speaker*>(self);
        std::lock_guard<std::mutex> hold(s->lock);
        s->heard.insert(s->heard.end(), samples, samples + count);
    }
    size_t Count() {
        std::lock_guard<std::mutex> hold(lock);
        return heard.size();
    }
};

// A rising ramp in the mixer's own format (44.1 kHz, 16-bit stereo), so nothing is converted
// and no sample of it looks like another: a lost start would show as a later first value.
std::string WriteRamp(const fs::path& path, int frames) {
    std::string b;
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](uint16_t v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    const uint32_t bytes = static_cast<uint32_t>(frames) * 4;
    b += "RIFF";
    u32(36 + bytes);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    b += "data";
    u32(bytes);
    for (int i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(i + 1));
        u16(static_cast<uint16_t>(i + 1));
    }
    std::ofstream(path, std::ios::binary) << b;
    return path.string();
}

class AudioRest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A folder of each test's own: ctest runs the tests of this file side by side.
        dir = fs::path(::testing::TempDir()) /
              ("dade_audio_rest_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::create_directories(dir);
        ASSERT_TRUE(audio.Open(false));
        audio.SetTap(&Speaker::Take, &speaker);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The dummy device mixes in real time: waits until the speaker has been given `samples`.
    void Listen(size_t samples) {
        for (int i = 0; i < 400 && speaker.Count() < samples; ++i) SDL_Delay(5);
    }

    fs::path dir;
    // Before the device, so the device (and its mixing thread) is gone before the speaker is.
    Speaker speaker;
    AudioDevice audio;
};

TEST_F(AudioRest, NothingToHearPutsTheDeviceToRestAndASoundAfterIsHeardFromItsFirstSample) {
    const int frames = 4000;
    int clip = audio.LoadClip(WriteRamp(dir / "ramp.wav", frames));
    ASSERT_GE(clip, 0);
    // The music is on but muted (the player switched it off): nothing is to be heard.
    ASSERT_TRUE(audio.PlayMusic(WriteRamp(dir / "music.wav", 44100)));
    audio.SetMusicMuted(true);
    audio.RestIfQuiet();
    ASSERT_TRUE(audio.Resting());
    EXPECT_TRUE(audio.MusicPlaying());  // put aside, not stopped
    // A silent minute: the device is closed, so however long it rests nothing is mixed.
    SDL_Delay(100);
    {
        std::lock_guard<std::mutex> hold(speaker.lock);
        speaker.heard.clear();
    }

    int channel = audio.Play(clip);
    ASSERT_GE(channel, 0);
    EXPECT_FALSE(audio.Resting());
    Listen(static_cast<size_t>(frames) * 2 + 4096);
    std::lock_guard<std::mutex> hold(speaker.lock);
    auto first = std::find_if(speaker.heard.begin(), speaker.heard.end(), [](int16_t s) { return s != 0; });
    ASSERT_NE(first, speaker.heard.end()) << "the sound was not heard";
    ASSERT_GE(speaker.heard.end() - first, frames * 2);
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(first[2 * i], i + 1) << "left, frame " << i;
        ASSERT_EQ(first[2 * i + 1], i + 1) << "right, frame " << i;
    }
}

TEST_F(AudioRest, TheDeviceStaysAwakeWhileAnythingIsToBeHeard) {
    int clip = audio.LoadClip(WriteRamp(dir / "ramp.wav", 44100));
    ASSERT_GE(clip, 0);
    const std::string track = WriteRamp(dir / "music.wav", 44100);
    ASSERT_TRUE(audio.PlayMusic(track));
    audio.RestIfQuiet();
    EXPECT_FALSE(audio.Resting()) << "music that is heard keeps playing";

    audio.SetMusicMuted(true);
    int channel = audio.Play(clip);
    ASSERT_GE(channel, 0);
    audio.RestIfQuiet();
    EXPECT_FALSE(audio.Resting()) << "an effect still sounding";
    audio.Stop(channel);
    audio.RestIfQuiet();
    EXPECT_TRUE(audio.Resting());
    EXPECT_FALSE(audio.ChannelPlaying(channel));

    // Switching the music on wakes the device and the track plays on.
    audio.SetMusicMuted(false);
    EXPECT_FALSE(audio.Resting());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_TRUE(audio.PlayMusic(track));
}

}  // namespace
