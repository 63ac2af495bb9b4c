#include "engine/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/AssetFile.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr int MIX_RATE = 44100;
constexpr int START_CHANNELS = 16;
constexpr int MAX_CHANNELS = 64;
// Frames the mixer fills at a time: 46 ms, so playing music wakes the sound thread 21 times a
// second, and an effect still starts well inside a card's flight.
constexpr int MIX_FRAMES = 2048;

// Reads four bytes, lowest first, whatever the host's byte order: 44 AC 00 00 gives 0x44 + 0xAC *
// 256 = 44100. The top byte is made unsigned before the shift, since 128 or more would not fit a
// signed int there.
uint32_t Le32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

// The length of a RIFF/WAVE file from its header, for when no mixer is open to decode it.
// A data chunk that claims more than the file holds counts only what is there.
std::optional<double> WavSeconds(const std::string& path) {
    if (!AssetFile::IsRegular(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        uint32_t size = Le32(chunk + 4);
        std::streamoff next = static_cast<std::streamoff>(in.tellg()) + size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
            byteRate = Le32(fmt + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            std::streamoff available = static_cast<std::streamoff>(in.tellg()) - start;
            std::streamoff bytes = std::min<std::streamoff>(size, std::max<std::streamoff>(0, available));
            return static_cast<double>(bytes) / byteRate;
        }
        in.seekg(next);
    }
    return std::nullopt;
}

// Other formats the mixer decodes, told by their first bytes.
bool OtherSoundFormat(const std::string& path) {
    if (!AssetFile::IsRegular(path)) return false;
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4)) return false;
    for (const char* known : {"OggS", "fLaC", "FORM"})
        if (std::memcmp(magic, known, 4) == 0) return true;
    return std::memcmp(magic, "ID3", 3) == 0;
}

bool Readable(const std::string& path) {
    if (!AssetFile::IsRegular(path)) return false;
    std::ifstream in(path, std::ios::binary);
    char c;
    return static_cast<bool>(in.read(&c, 1));
}
}  // namespace

AudioDevice::~AudioDevice() {
    if (!deviceOpen) return;
    if (!resting) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    if (music) Mix_FreeMusic(music);
    for (Clip& c : clips)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    if (!resting) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::OpenMixer() {
    if (Mix_OpenAudio(MIX_RATE, MIX_DEFAULT_FORMAT, 2, MIX_FRAMES) != 0) return false;
    Mix_SetPostMix(&AudioDevice::OnMix, this);
    Mix_ChannelFinished(&AudioDevice::OnChannelDone);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    mixSpec = static_cast<uint64_t>(freq) << 32 | static_cast<uint64_t>(format) << 8 | static_cast<uint64_t>(channels);
    return true;
}

bool AudioDevice::Open(bool silent) {
    if (opened) return deviceOpen;
    opened = true;
    if (silent) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("No sound device, playing silently: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; OGG is a bonus where available
    if (!OpenMixer()) {
        Log(std::string("No sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(START_CHANNELS);
    deviceOpen = true;
    HearWhatWasAskedBefore();
    return true;
}

void AudioDevice::OnMix(void* self, uint8_t* stream, int len) {
    auto* dev = static_cast<AudioDevice*>(self);
    if (dev->tap) dev->tap(dev->tapUser, reinterpret_cast<const int16_t*>(stream), len / 2);
}

// Runs on the sound thread: a window asleep is woken, so the next pass can put the device to
// rest (an event is the one thing that thread may hand over).
void AudioDevice::OnChannelDone(int) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

void AudioDevice::SetTap(Tap t, void* user) {
    if (Live()) SDL_LockAudio();
    tap = t;
    tapUser = user;
    if (Live()) SDL_UnlockAudio();
}

void AudioDevice::RestIfQuiet() {
    // A page's sound may only start again from a tap: there the device stays open.
#ifndef __EMSCRIPTEN__
    if (!Live() || Mix_Playing(-1) > 0) return;
    if (musicOn && !musicMuted && Mix_PlayingMusic()) return;
    if (music) {
        musicPosition = std::max(0.0, Mix_GetMusicPosition(music));
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    channelCount = Mix_AllocateChannels(-1);
    restedSpec = mixSpec;
    Mix_CloseAudio();
    resting = true;
#endif
}

void AudioDevice::Wake() {
    if (!resting) return;
    if (!OpenMixer()) {
        // The device went away while at rest: the game goes on silent.
        Log(std::string("The sound device did not open again, playing silently: ") + Mix_GetError());
        for (Clip& c : clips) {
            if (c.chunk) Mix_FreeChunk(c.chunk);
            c.chunk = nullptr;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
        resting = false;
        return;
    }
    resting = false;
    Mix_AllocateChannels(std::max(channelCount, START_CHANNELS));
    if (mixSpec != restedSpec) {
        // The clips were made for the sound the device took before: made again for this one.
        for (Clip& c : clips) {
            if (c.chunk) Mix_FreeChunk(c.chunk);
            c.chunk = nullptr;
        }
    }
    // And the clips first asked for while it rested.
    for (Clip& c : clips)
        if (!c.chunk) c.chunk = Mix_LoadWAV(c.path.c_str());
    if (musicOn) {
        musicOn = false;
        if (PlayMusic(musicPath) && musicPosition > 0) Mix_SetMusicPosition(musicPosition);
    }
}

// A device opened late (after the first frame) takes the clips and the music asked for while
// it was closed. A clip keeps the length it was loaded with, so the game's timing is the same
// whenever the sound came.
void AudioDevice::HearWhatWasAskedBefore() {
    for (Clip& c : clips) {
        if (c.chunk) continue;
        c.chunk = Mix_LoadWAV(c.path.c_str());
        // The clip stays in the list without a chunk, so its handle and length remain usable and
        // Play merely makes no sound.
        if (!c.chunk) Log("Cannot load sound " + c.path + ": " + Mix_GetError());
    }
    if (musicOn) {
        // Cleared first, since PlayMusic returns at once for a track it believes is already on.
        musicOn = false;
        PlayMusic(musicPath);
    }
}

int AudioDevice::LoadClip(const std::string& path) {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].path == path) return static_cast<int>(i);
    Clip clip;
    clip.path = path;
    if (!AssetFile::IsRegular(path)) {
        Log("Cannot load sound " + path + ": not a regular file");
        return -1;
    }
    if (Live()) {
        clip.chunk = Mix_LoadWAV(path.c_str());
        if (!clip.chunk) {
            Log("Cannot load sound " + path + ": " + Mix_GetError());
            return -1;
        }
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        clip.seconds = bytesPerSecond > 0 ? clip.chunk->alen / bytesPerSecond : 0;
    } else if (std::optional<double> s = WavSeconds(path)) {
        clip.seconds = *s;
    } else if (OtherSoundFormat(path)) {
        // Only WAV headers are read without a mixer; other formats load with no known length.
        LogOnce("Sound " + path + " is not WAV: its length is unknown while silent");
    } else {
        Log("Cannot load sound " + path);
        return -1;
    }
    clips.push_back(std::move(clip));
    return static_cast<int>(clips.size() - 1);
}

// The pointer leads into the clip list, so it must not be kept across a LoadClip call, which may
// move the entries.
const AudioDevice::Clip* AudioDevice::Find(int clip) const {
    return clip >= 0 && clip < static_cast<int>(clips.size()) ? &clips[clip] : nullptr;
}

double AudioDevice::ClipSeconds(int clip) const {
    const Clip* c = Find(clip);
    return c ? c->seconds : 0;
}

int AudioDevice::PlayCount(int clip) const {
    const Clip* c = Find(clip);
    return c ? c->plays : 0;
}

// Takes the lowest idle channel, or adds eight when all are busy: with 16 playing, the mixer grows
// to 24 and channel 16, the first new one, is returned. Growth ends at MAX_CHANNELS, after which a
// further sound gets -1.
int AudioDevice::FreeChannel() {
    int count = Mix_AllocateChannels(-1);
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i)) return i;
    if (count >= MAX_CHANNELS) return -1;
    Mix_AllocateChannels(count + 8);
    return count;
}

int AudioDevice::Play(int clip, bool loop) {
    if (!Find(clip)) return -1;
    Clip& c = clips[clip];
    ++c.plays;
    if (!deviceOpen) return -1;
    Wake();
    if (!c.chunk) return -1;
    int channel = FreeChannel();
    if (channel < 0) return -1;
    // A channel muted for an earlier sound must not silence this one.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0);
}

bool AudioDevice::ValidChannel(int channel) const {
    return Live() && channel >= 0 && channel < Mix_AllocateChannels(-1);
}

void AudioDevice::Stop(int channel) {
    if (ValidChannel(channel)) Mix_HaltChannel(channel);
}

bool AudioDevice::ChannelPlaying(int channel) const { return ValidChannel(channel) && Mix_Playing(channel); }

void AudioDevice::SetChannelMuted(int channel, bool muted) {
    if (!ValidChannel(channel)) return;
    Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

bool AudioDevice::PlayMusic(const std::string& path) {
    if (musicOn && path == musicPath) return true;
    if (!Live()) {
        if (!Readable(path)) {
            Log("Cannot load music " + path);
            return false;
        }
        musicPath = path;
        musicOn = true;
        musicPosition = 0;
        if (resting && !musicMuted) Wake();
        return true;
    }
    Mix_Music* next = AssetFile::IsRegular(path) ? Mix_LoadMUS(path.c_str()) : nullptr;
    if (!next) {
        Log("Cannot load music " + path + ": " + Mix_GetError());
        return false;
    }
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    music = next;
    musicPath = path;
    Mix_VolumeMusic(musicMuted ? 0 : MIX_MAX_VOLUME);
    musicOn = Mix_PlayMusic(music, -1) == 0;
    if (!musicOn) Log("Cannot play music " + path + ": " + Mix_GetError());
    return musicOn;
}

void AudioDevice::SetMusicMuted(bool muted) {
    musicMuted = muted;
    if (!muted) Wake();
    if (Live()) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

// At rest the track is only put aside: it plays on as far as the game can tell.
bool AudioDevice::MusicPlaying() const { return musicOn && (!Live() || Mix_PlayingMusic()); }

}  // namespace engine
