// make_sounds: synthesises the game's sound effects and its music loop and writes the effects
// as 16-bit mono 22050 Hz WAV files and the music as Ogg Vorbis (a tenth of the size; the
// mixer streams it). No samples, no libraries: every sound is built here from
// sines, filtered noise and envelopes, with a fixed random seed so the files come out the same
// on every run.
//
//   make_sounds <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

namespace {

constexpr int RATE = 22050;
constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2 * PI;

using Buffer = std::vector<float>;

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * RATE)); }
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// xorshift32: small, fast and the same everywhere.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Range(float lo, float hi) { return lo + (Next() + 1) * 0.5f * (hi - lo); }
};

// Attack ramp then exponential decay; the ramp is a half cosine so even 1 ms starts softly.
float Hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return 0.5f - 0.5f * std::cos(PI * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Linear fall to zero over `release` seconds after `end`.
float Release(float t, float end, float release) {
    if (t <= end) return 1;
    return std::max(0.0f, 1 - (t - end) / release);
}

// RBJ band-pass biquad whose centre can move every sample (for swishes and slides).
struct BandPass {
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void Tune(float hz, float q) {
        float w = TWO_PI * std::min(hz, RATE * 0.45f) / RATE;
        float alpha = std::sin(w) / (2 * q);
        float a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float Run(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct OnePole {  // low-pass; high-pass is x - LowPass(x)
    float k, z = 0;
    explicit OnePole(float hz) : k(1 - std::exp(-TWO_PI * hz / RATE)) {}
    float Run(float x) { return z += k * (x - z); }
};

// Adds a decaying sine (one mode of a struck object).
void Mode(Buffer& b, float start, float hz, float amp, float decay, float attack = 0.0005f) {
    int first = Samples(start);
    int count = Samples(attack + decay * 7);
    for (int i = 0; i < count && first + i < static_cast<int>(b.size()); ++i) {
        float t = i / float(RATE);
        b[first + i] += amp * Hit(t, attack, decay) * std::sin(TWO_PI * hz * t);
    }
}

// A burst of noise through a band-pass, for the snap of a card or the click of a chip.
void NoiseBurst(Buffer& b, Noise& rng, float start, float hz, float q, float amp, float decay) {
    BandPass bp;
    bp.Tune(hz, q);
    int first = Samples(start);
    int count = Samples(decay * 7);
    for (int i = 0; i < count && first + i < static_cast<int>(b.size()); ++i)
        b[first + i] += amp * Hit(i / float(RATE), 0.0005f, decay) * bp.Run(rng.Next());
}

// A short room: four damped combs and two all-passes (the classic Schroeder layout).
Buffer Room(const Buffer& dry, float wet, float feedback) {
    const int combs[] = {558, 594, 638, 678};
    const int passes[] = {278, 220};
    Buffer out(dry.size(), 0.0f);
    for (int delay : combs) {
        Buffer line(delay, 0.0f);
        float damp = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % delay];
            float y = slot;
            damp += 0.35f * (y - damp);
            slot = dry[i] + damp * feedback;
            out[i] += y * 0.25f;
        }
    }
    for (int delay : passes) {
        Buffer line(delay, 0.0f);
        for (size_t i = 0; i < out.size(); ++i) {
            float& slot = line[i % delay];
            float y = slot - 0.5f * out[i];
            slot = out[i] + 0.5f * y;
            out[i] = y;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] + wet * out[i];
    return out;
}

// Scales to the wanted peak; effects also get a short fade at both ends so they never click.
void Finish(Buffer& b, float peak, bool fadeEnds) {
    float max = 0;
    for (float s : b) max = std::max(max, std::fabs(s));
    if (max > 0)
        for (float& s : b) s *= peak / max;
    if (!fadeEnds) return;
    int in = std::min<int>(Samples(0.001f), b.size() / 4), out = std::min<int>(Samples(0.012f), b.size() / 4);
    for (int i = 0; i < in; ++i) b[i] *= i / float(in);
    for (int i = 0; i < out; ++i) b[b.size() - 1 - i] *= i / float(out);
}

bool WriteWav(const std::string& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&f](uint16_t v) {
        f.put(static_cast<char>(v & 0xFF));
        f.put(static_cast<char>(v >> 8));
    };
    uint32_t bytes = static_cast<uint32_t>(b.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float s : b) {
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return static_cast<bool>(f);
}

// Mono Ogg Vorbis at the given quality (-0.1 .. 1). The stream's serial number is fixed, so
// the same sound gives the same file.
bool WriteOgg(const std::string& path, const Buffer& b, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, RATE, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "make_sounds");
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x44414445);
    std::ofstream f(path, std::ios::binary);
    auto writePage = [&f](const ogg_page& og) {
        f.write(reinterpret_cast<const char*>(og.header), og.header_len);
        f.write(reinterpret_cast<const char*>(og.body), og.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) writePage(og);
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        const size_t n = std::min<size_t>(1024, b.size() - done);
        if (n > 0) {
            float** channels = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(b.begin() + static_cast<long>(done), b.begin() + static_cast<long>(done + n), channels[0]);
            done += n;
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0: the end of the sound
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!ended && ogg_stream_pageout(&os, &og)) {
                    writePage(og);
                    ended = ogg_page_eos(&og) != 0;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return static_cast<bool>(f);
}

// --- effects ----------------------------------------------------------------------------

Buffer Click() {  // a soft, rounded tick for buttons
    Buffer b(Samples(0.06f), 0.0f);
    Noise rng(11);
    Mode(b, 0, 1250, 1.0f, 0.006f, 0.0008f);
    Mode(b, 0, 2600, 0.35f, 0.003f, 0.0008f);
    NoiseBurst(b, rng, 0, 3000, 0.7f, 0.5f, 0.002f);
    OnePole soften(5000);
    for (float& s : b) s = soften.Run(s);
    Finish(b, 0.42f, true);
    return b;
}

Buffer Tick() {  // a dry clock tick for the turn timer, brighter than the button click
    Buffer b(Samples(0.05f), 0.0f);
    Noise rng(12);
    Mode(b, 0, 2100, 1.0f, 0.004f);
    Mode(b, 0, 3400, 0.5f, 0.0025f);
    Mode(b, 0, 950, 0.3f, 0.007f);
    NoiseBurst(b, rng, 0, 5000, 1.0f, 0.6f, 0.0012f);
    Finish(b, 0.5f, true);
    return b;
}

Buffer Card() {  // a short slide across the felt ending in a snap
    Buffer b(Samples(0.12f), 0.0f);
    Noise rng(21);
    BandPass bp;
    int slide = Samples(0.07f);
    for (int i = 0; i < slide; ++i) {
        float t = i / float(slide);
        bp.Tune(1200 + 1800 * t, 0.9f);
        b[i] += 0.35f * std::sin(PI * 0.5f * t) * bp.Run(rng.Next());
    }
    NoiseBurst(b, rng, 0.07f, 2600, 0.6f, 1.0f, 0.008f);
    NoiseBurst(b, rng, 0.07f, 5500, 0.9f, 0.5f, 0.004f);
    Mode(b, 0.07f, 190, 0.35f, 0.014f, 0.001f);
    Finish(b, 0.6f, true);
    return b;
}

Buffer Deal() {  // a quick swish as a card flies to a seat
    float len = 0.2f;
    Buffer b(Samples(len), 0.0f);
    Noise rng(31);
    BandPass bp;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = i / float(b.size());
        bp.Tune(600 * std::pow(7.5f, t), 1.1f);
        // Swells to its loudest a little past the middle, as the card passes closest.
        float env = std::pow(std::sin(PI * std::pow(t, 0.8f)), 2.0f);
        b[i] += env * bp.Run(rng.Next());
    }
    NoiseBurst(b, rng, len - 0.03f, 3000, 0.8f, 0.25f, 0.004f);
    Finish(b, 0.5f, true);
    return b;
}

// One clay chip striking another: a dull knock with a little ring.
void ChipHit(Buffer& b, Noise& rng, float at, float amp) {
    Mode(b, at, 1850, amp * 1.0f, 0.011f);
    Mode(b, at, 2750, amp * 0.6f, 0.008f);
    Mode(b, at, 4100, amp * 0.35f, 0.005f);
    NoiseBurst(b, rng, at, 4500, 0.8f, amp * 0.8f, 0.002f);
}

Buffer Chip() {
    Buffer b(Samples(0.1f), 0.0f);
    Noise rng(41);
    ChipHit(b, rng, 0, 1.0f);
    ChipHit(b, rng, 0.028f, 0.55f);
    Finish(b, 0.6f, true);
    return b;
}

Buffer Dice() {  // three dice rattling in the bowl, settling
    Buffer b(Samples(0.6f), 0.0f);
    Noise rng(51);
    float t = 0;
    float gap = 0.022f;
    for (int hit = 0; t < 0.5f; ++hit) {
        float amp = (0.6f + 0.4f * rng.Range(0, 1)) * (1 - 0.75f * t / 0.5f);
        float f = rng.Range(1300, 3200);
        Mode(b, t, f, amp, rng.Range(0.005f, 0.011f));
        Mode(b, t, f * rng.Range(1.4f, 1.9f), amp * 0.45f, 0.005f);
        Mode(b, t, rng.Range(320, 520), amp * 0.5f, 0.012f, 0.001f);
        NoiseBurst(b, rng, t, 4000, 0.7f, amp * 0.5f, 0.0015f);
        // The dice tumble fast at first, then slower as they settle.
        t += gap * rng.Range(0.6f, 1.5f);
        gap *= 1.07f;
    }
    Finish(b, 0.65f, true);
    return b;
}

// A coin's ring: inharmonic partials of a thin metal disc.
void Coin(Buffer& b, float at, float hz, float amp, float decay) {
    const float ratios[] = {1.0f, 1.47f, 2.09f, 2.56f};
    const float levels[] = {1.0f, 0.6f, 0.4f, 0.25f};
    for (int k = 0; k < 4; ++k)
        if (hz * ratios[k] < RATE * 0.45f) Mode(b, at, hz * ratios[k], amp * levels[k], decay / (1 + k * 0.5f));
}

Buffer Coins() {
    Buffer b(Samples(0.5f), 0.0f);
    Noise rng(61);
    for (int i = 0; i < 11; ++i) {
        float at = i == 0 ? 0 : rng.Range(0, 1) * rng.Range(0, 1) * 0.28f;
        Coin(b, at, rng.Range(2400, 4000), rng.Range(0.4f, 1.0f), rng.Range(0.05f, 0.12f));
        NoiseBurst(b, rng, at, 6000, 1.0f, 0.3f, 0.0015f);
    }
    for (size_t i = Samples(0.42f); i < b.size(); ++i)
        b[i] *= 1 - float(i - Samples(0.42f)) / float(b.size() - Samples(0.42f));
    Finish(b, 0.55f, true);
    return b;
}

// A bright, brassy bell: falling harmonics, a touch of vibrato once the note has spoken.
void Brass(Buffer& b, float at, float hz, float amp, float decay, float until) {
    int first = Samples(at);
    float phase = 0;
    for (int i = 0; first + i < static_cast<int>(b.size()); ++i) {
        float t = i / float(RATE);
        float vib = 1 + 0.004f * std::min(1.0f, t / 0.3f) * std::sin(TWO_PI * 5.5f * t);
        phase += TWO_PI * hz * vib / RATE;
        float env = amp * Hit(t, 0.008f, decay) * Release(t, until - at, 0.15f);
        if (env <= 0 && t > 0.01f) break;
        float s = 0;
        for (int n = 1; n <= 6 && hz * n < RATE * 0.45f; ++n) s += std::sin(n * phase) / n;
        b[first + i] += env * s;
    }
}

Buffer Win() {
    Buffer b(Samples(1.2f), 0.0f);
    const float arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) Brass(b, i * 0.09f, MidiHz(arpeggio[i]), 0.5f, 0.18f, i * 0.09f + 0.2f);
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) Brass(b, 0.38f, MidiHz(note), 0.3f, 0.55f, 1.05f);
    const float sparkle[] = {96, 100, 103, 108};  // C7 E7 G7 C8
    for (int i = 0; i < 4; ++i) Mode(b, 0.45f + i * 0.07f, MidiHz(sparkle[i]), 0.12f, 0.12f, 0.002f);
    b = Room(b, 0.35f, 0.7f);
    Finish(b, 0.7f, true);
    return b;
}

// A soft, hollow tone (odd harmonics) that sinks a little as it fades.
void Sigh(Buffer& b, float at, float hz, float len, float bend) {
    int first = Samples(at), count = Samples(len);
    float phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(b.size()); ++i) {
        float t = i / float(RATE);
        float f = hz * std::pow(2.0f, bend * (t / len) / 12.0f);
        phase += TWO_PI * f / RATE;
        float env = Hit(t, 0.015f, len * 0.8f) * Release(t, len - 0.08f, 0.08f);
        b[first + i] += env * (std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25);
    }
}

Buffer Lose() {
    Buffer b(Samples(0.85f), 0.0f);
    Sigh(b, 0, MidiHz(67), 0.3f, 0);          // G4
    Sigh(b, 0.3f, MidiHz(63), 0.55f, -0.6f);  // E flat 4, sagging
    b = Room(b, 0.2f, 0.6f);
    Finish(b, 0.4f, true);
    return b;
}

// --- music ------------------------------------------------------------------------------
// A warm loop in C: electric-piano chords, a round bass and a plucked pentatonic tune, eight
// bars at 96 beats a minute (20 s). Every note is written modulo the loop length and the room
// is run over two passes, so the end flows into the start without a seam.

constexpr float BPM = 96;
constexpr float BEAT = 60.0f / BPM;
constexpr int BARS = 8;

struct Loop {
    Buffer b = Buffer(Samples(BARS * 4 * BEAT), 0.0f);
    void Add(int index, float v) { b[index % b.size()] += v; }
};

// FM electric piano: a sine modulated at its own pitch, bright on the strike and mellow after,
// with a faint high "tine" at the start.
void Piano(Loop& loop, float beat, float note, float vel, float beats) {
    float hz = MidiHz(note), len = beats * BEAT, first = beat * BEAT;
    int count = Samples(len + 0.4f);
    for (int i = 0; i < count; ++i) {
        float t = i / float(RATE);
        float index = 1.4f * std::exp(-t / 0.3f) + 0.3f;
        float env = Hit(t, 0.004f, 1.6f) * Release(t, len, 0.4f);
        float s = std::sin(TWO_PI * hz * t + index * std::sin(TWO_PI * hz * t));
        s += 0.08f * std::exp(-t / 0.04f) * std::sin(TWO_PI * hz * 14 * t);
        loop.Add(Samples(first) + i, vel * env * s);
    }
}

void Bass(Loop& loop, float beat, float note, float vel, float beats) {
    float hz = MidiHz(note), len = beats * BEAT;
    int count = Samples(len + 0.08f);
    for (int i = 0; i < count; ++i) {
        float t = i / float(RATE);
        float env = Hit(t, 0.01f, 0.9f) * Release(t, len, 0.08f);
        float s =
            std::sin(TWO_PI * hz * t) + 0.3f * std::sin(2 * TWO_PI * hz * t) + 0.08f * std::sin(3 * TWO_PI * hz * t);
        loop.Add(Samples(beat * BEAT) + i, vel * env * s);
    }
}

// A plucked string: harmonics that die away faster the higher they are.
void Pluck(Loop& loop, float beat, float note, float vel, float beats) {
    float hz = MidiHz(note), len = beats * BEAT;
    int count = Samples(len + 0.12f);
    for (int i = 0; i < count; ++i) {
        float t = i / float(RATE);
        float s = 0;
        for (int n = 1; n <= 7 && hz * n < 9000; ++n)
            s += std::exp(-t * (1.3f + 1.1f * (n - 1))) * std::sin(TWO_PI * hz * n * t) / std::pow(float(n), 1.6f);
        loop.Add(Samples(beat * BEAT) + i, vel * Hit(t, 0.002f, 10) * Release(t, len, 0.12f) * s);
    }
}

Buffer Music() {
    Loop loop;
    struct Bar {
        float bass;
        std::vector<float> chord;
    };
    const Bar bars[BARS] = {
        {48, {52, 55, 59, 62}},  // Cmaj9
        {45, {52, 55, 57, 60}},  // Am7
        {41, {53, 57, 60, 64}},  // Fmaj7
        {43, {50, 55, 59, 64}},  // G6
        {48, {52, 55, 59, 62}},  // Cmaj9
        {45, {52, 55, 57, 60}},  // Am7
        {38, {53, 57, 60, 64}},  // Dm9
        {43, {53, 57, 60, 62}},  // G9sus4, leaning back to C
    };
    for (int bar = 0; bar < BARS; ++bar) {
        float at = bar * 4.0f;
        const Bar& c = bars[bar];
        for (float n : c.chord) Piano(loop, at, n, 0.11f, 2.2f);
        for (float n : c.chord) Piano(loop, at + 2.5f, n, 0.06f, 1.2f);
        Piano(loop, at + 3.5f, c.chord[2], 0.05f, 0.5f);
        Piano(loop, at + 3.5f, c.chord[3], 0.05f, 0.5f);
        Bass(loop, at, c.bass, 0.26f, 1.8f);
        Bass(loop, at + 2, c.bass + 7, 0.18f, 0.9f);
        Bass(loop, at + 3, c.bass, 0.2f, 0.9f);
    }
    // Beat within the loop, note (C D E G A only), length in beats.
    const float tune[][3] = {
        {0, 76, 1},    {1, 74, .5},    {1.5, 76, .5}, {2, 79, 1.5},   {3.5, 76, .5}, {4, 72, 1.5},   {5.5, 74, .5},
        {6, 76, 2},    {8, 81, 1},     {9, 79, .5},   {9.5, 76, .5},  {10, 72, 1.5}, {11.5, 74, .5}, {12, 74, 2},
        {15, 67, .5},  {15.5, 69, .5}, {16, 72, 1},   {17, 76, 1},    {18, 79, 1},   {19, 81, .5},   {19.5, 79, .5},
        {20, 76, 1.5}, {21.5, 79, .5}, {22, 76, 1},   {23, 74, 1},    {24, 72, 1},   {25, 74, .5},   {25.5, 72, .5},
        {26, 69, 2},   {28, 67, 1},    {29, 69, .5},  {29.5, 72, .5}, {30, 74, 2},
    };
    for (const auto& n : tune) Pluck(loop, n[0], n[1], 0.24f, n[2]);

    // The room runs over the loop twice; the second pass already carries the first one's tail.
    Buffer twice(loop.b);
    twice.insert(twice.end(), loop.b.begin(), loop.b.end());
    Buffer wet = Room(twice, 0.3f, 0.72f);
    Buffer out(wet.begin() + loop.b.size(), wet.end());
    // Remove any DC so the loop sits centred.
    double mean = 0;
    for (float s : out) mean += s;
    mean /= out.size();
    for (float& s : out) s -= static_cast<float>(mean);
    Finish(out, 0.32f, false);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct Sound {
        const char* name;
        Buffer (*make)();
    } sounds[] = {
        {"click", Click}, {"card", Card}, {"deal", Deal}, {"chip", Chip}, {"dice", Dice},
        {"coins", Coins}, {"win", Win},   {"lose", Lose}, {"tick", Tick}, {"music", Music},
    };
    int failures = 0;
    for (const Sound& s : sounds) {
        Buffer b = s.make();
        // The music loop is long: compressed. The effects are short and decoded once.
        const bool music = std::string(s.name) == "music";
        std::string path = dir + "/" + s.name + (music ? ".ogg" : ".wav");
        if (!(music ? WriteOgg(path, b, 0.3f) : WriteWav(path, b))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("%-6s %6.2f s  %s\n", s.name, b.size() / float(RATE), path.c_str());
    }
    return failures ? 1 : 0;
}
