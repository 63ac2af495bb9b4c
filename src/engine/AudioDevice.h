#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound effects on mixer channels and one looping music track. Without a sound card (or when
// asked to be silent, as headless runs are) nothing is heard but every call still answers
// logically: clips load and know their length, music "plays" and can be muted.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when a real device is playing; false when silent (asked, or no device: one log line).
    // Until it is called the device is silent; clips and music asked for meanwhile are heard
    // once a real device opens.
    bool Open(bool silent);
    bool Silent() const { return !deviceOpen; }

    // A clip handle (the same one for the same path), or -1 with a log line.
    int LoadClip(const std::string& path);
    double ClipSeconds(int clip) const;
    // The channel it plays on, or -1 (silent, bad handle, no free channel). A looping clip
    // repeats until stopped.
    int Play(int clip, bool loop = false);
    void Stop(int channel);
    // False when silent: nothing is heard there.
    bool ChannelPlaying(int channel) const;
    // How many times Play accepted this clip, heard or not.
    int PlayCount(int clip) const;
    void SetChannelMuted(int channel, bool muted);

    // Loops the file forever; asking again for the track already playing leaves it running.
    bool PlayMusic(const std::string& path);
    // Muting turns the volume down only: the track keeps running underneath, and unmuting
    // resumes it where it has got to rather than from the top.
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return musicMuted; }
    bool MusicPlaying() const;

    // Nothing to hear (no effect sounding, the music off or muted): the device is closed, so
    // its thread stops waking and nothing is decoded. The next sound, or the music unmuted,
    // opens it again before it is mixed, so not a sample of it is lost; muted music resumes
    // where it was put to rest. The engine asks after every step.
    void RestIfQuiet();
    bool Resting() const { return resting; }
    // What the speaker is given, as the mixer hands it over (signed 16-bit, interleaved
    // stereo), for the tests; kept across rests.
    using Tap = void (*)(void* user, const int16_t* samples, int count);
    void SetTap(Tap tap, void* user);

private:
    struct Clip {
        std::string path;
        Mix_Chunk* chunk = nullptr;  // none when silent
        double seconds = 0;
        int plays = 0;
    };
    const Clip* Find(int clip) const;
    int FreeChannel();
    bool ValidChannel(int channel) const;
    void HearWhatWasAskedBefore();
    bool OpenMixer();
    void Wake();
    // The mixer is open and mixing: not silent and not at rest.
    bool Live() const { return deviceOpen && !resting; }
    static void OnMix(void* self, uint8_t* stream, int len);
    static void OnChannelDone(int channel);

    bool opened = false;
    bool deviceOpen = false;
    std::vector<Clip> clips;
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicOn = false;
    bool musicMuted = false;
    bool resting = false;
    double musicPosition = 0;  // where the music was put to rest, in seconds
    int channelCount = 0;      // channels allocated when the device went to rest
    // Rate, format and channels the mixer took (the clips are converted to them), now and
    // when it went to rest.
    uint64_t mixSpec = 0, restedSpec = 0;
    Tap tap = nullptr;
    void* tapUser = nullptr;
};

}  // namespace engine
