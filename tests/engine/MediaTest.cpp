/*
 * Runs the engine's picture, text and sound loading on real data: files written on the spot, an
 * installed card theme and fonts, and the game's own sounds where DADE_ASSET_DIR is defined.
 * MediaFiles gives a test its scratch folder, Write and WriteWav fill it, and the loaders read the
 * files back by path. Rendered surfaces go into the owning Surface handle and are judged pixel by
 * pixel through PixelAt. The AudioTest cases run twice, once silent and once on SDL's dummy
 * driver, and the parameter decides which results they expect.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/FontLibrary.h"
#include "engine/ImageLoader.h"
#include "engine/SvgDocument.h"
#include "engine/TextRasterizer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string CARD_THEME = "/usr/share/aisleriot/cards/anglo_poker.svgz";

// SDL allocates surfaces itself, so unique_ptr must hand them back through SDL_FreeSurface instead
// of calling delete.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Works only for surfaces with four bytes per pixel, and x and y must lie inside the surface, as
// nothing checks them. The pitch counts bytes and may include padding, so the row address is
// worked out on a byte pointer before it is read as 32-bit pixels.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Counts only pixels with alpha exactly 255, so antialiased edges lower the share and callers
// compare with 0.9 rather than 1. A surface without pixels would give NaN, which fails such a
// comparison.
double OpaqueShare(SDL_Surface* s) {
    int opaque = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) opaque += PixelAt(s, x, y).a == 255;
    return opaque / double(s->w * s->h);
}

// A scratch folder per test, removed afterwards.
class MediaFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized test is named like "ClipsKnowTheirLength/Silent". The slash would nest
        // one folder in another, and TearDown would then leave the outer one behind.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = fs::path(::testing::TempDir()) / ("dade_media_" + name);
        // Clears what a run that broke off before TearDown may have left here.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of its statement, so the file is complete before its path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // 16-bit mono PCM; `claimedSeconds` lets the header promise more than the file holds.
    std::string WriteWav(const std::string& name, double seconds, double claimedSeconds = 0) {
        const int rate = 22050;
        auto frames = static_cast<uint32_t>(seconds * rate);
        // A size in bytes, two per sample. With 0.5 seconds written and 3.0 claimed, the file
        // holds 11025 samples (22050 bytes) while the header promises 66150 samples (132300
        // bytes).
        auto claimed = static_cast<uint32_t>((claimedSeconds > 0 ? claimedSeconds : seconds) * rate) * 2;
        std::string b;
        // WAV numbers are little-endian; shifting the bytes out one by one gives that order on any
        // host.
        auto u32 = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
        };
        auto u16 = [&b](uint16_t v) {
            b += char(v & 0xFF);
            b += char(v >> 8);
        };
        b += "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data chunk's header make 36, plus the samples.
        u32(36 + claimed);
        b += "WAVE";
        b += "fmt ";
        // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second,
        // bytes per sample frame and bits per sample. The last four have to agree with each other,
        // so a change of rate or width touches several of them.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        b += "data";
        u32(claimed);
        // Writes the real number of frames, not the claimed one. The tone is about 210 Hz (0.06 *
        // 22050 / 2 pi). Samples go through int16_t first because converting a negative double
        // straight to an unsigned type is undefined.
        for (uint32_t i = 0; i < frames; ++i)
            u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
        return Write(name, b);
    }

    fs::path dir;
};

using SvgTest = MediaFiles;

TEST_F(SvgTest, CardThemeHasEveryCardAndRendersItAtTheRequestedSize) {
    if (!fs::exists(CARD_THEME)) GTEST_SKIP() << "card theme not installed (gnome-cards-data): " << CARD_THEME;
    auto doc = SvgDocument::Load(CARD_THEME);
    ASSERT_TRUE(doc);
    // The ace of spades serves as the yardstick for all the other faces, which may differ from its
    // frame by half a percent.
    Rect ace = doc->ElementBounds("spade_1");
    ASSERT_GT(ace.w, 0);
    for (std::string suit : {"club", "diamond", "heart", "spade"})
        for (std::string rank : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"}) {
            std::string id = suit + "_" + rank;
            ASSERT_TRUE(doc->HasElement(id)) << id;
            Rect b = doc->ElementBounds(id);
            // Every face is framed alike, or cards would jump in size when they turn over.
            EXPECT_NEAR(b.w, ace.w, ace.w * 0.005) << id;
            EXPECT_NEAR(b.h, ace.h, ace.h * 0.005) << id;
        }
    EXPECT_TRUE(doc->HasElement("back"));
    // Court cards go by name and not by number; this also shows that HasElement can say no.
    EXPECT_FALSE(doc->HasElement("spade_11"));

    Surface queen(doc->RenderElement("heart_queen", 120, 168));
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->w, 120);
    EXPECT_EQ(queen->h, 168);
    EXPECT_EQ(queen->format->format, SDL_PIXELFORMAT_ARGB8888);
    // The middle of a 120 by 168 picture.
    EXPECT_EQ(PixelAt(queen.get(), 60, 84).a, 255);
    EXPECT_GT(OpaqueShare(queen.get()), 0.9);
}

TEST_F(SvgTest, HalfTransparentPixelsComeOutWithStraightAlpha) {
    auto doc = SvgDocument::Load(Write("half.svg",
                                       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
             <rect width="4" height="4" fill="#ff8040" fill-opacity="0.5"/></svg>)svg"));
    ASSERT_TRUE(doc);
    Surface s(doc->Render(4, 4));
    ASSERT_TRUE(s);
    // An opacity of 0.5 is 127.5 out of 255, hence an alpha of 128 give or take one.
    SDL_Color c = PixelAt(s.get(), 1, 1);
    EXPECT_NEAR(c.a, 128, 1);
    // Premultiplied, red would read about 128.
    EXPECT_NEAR(c.r, 255, 2);
    // With premultiplied colour green would read about 64 and blue about 32. The tolerance of 2
    // leaves room for 8-bit rounding.
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 64, 2);
}

TEST_F(SvgTest, RenderStretchesOverTheWholeSurface) {
    auto doc = SvgDocument::Load(Write(
        "wide.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="200" height="100"/></svg>)svg"));
    ASSERT_TRUE(doc);
    // The picture states no width or height, so its natural size has to come from the viewBox.
    EXPECT_FLOAT_EQ(doc->NaturalSize().w, 200);
    EXPECT_FLOAT_EQ(doc->NaturalSize().h, 100);
    // Squeezes a 2:1 picture into a square. Keeping its proportions would fill only rows 25 to 74,
    // and the checks at rows 2 and 97 would then meet transparent pixels.
    Surface s(doc->Render(100, 100));
    ASSERT_TRUE(s);
    // A picture drawn over a rectangle of another shape leaves no transparent bands.
    EXPECT_EQ(PixelAt(s.get(), 50, 2).a, 255);
    EXPECT_EQ(PixelAt(s.get(), 50, 50).a, 255);
    EXPECT_EQ(PixelAt(s.get(), 50, 97).a, 255);
    EXPECT_EQ(PixelAt(s.get(), 0, 50).a, 255);
}

// A zero-length stroke inside a moved group makes librsvg stretch the element's ink box to
// the group's origin; the court cards of the card themes have such strokes.
TEST_F(SvgTest, StrayEmptyStrokesDoNotWidenTheFrame) {
    // The empty stroke itself lands at (125, 85), since -700 * 0.25 + 300 = 125 and 300 * 0.25 +
    // 10 = 85. That is inside the rectangle, so it must add nothing to the frame.
    auto doc = SvgDocument::Load(Write("stray.svg",
                                       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
             <g id="card"><rect x="100" y="50" width="60" height="90" fill="white" stroke="black" stroke-width="2"/>
               <g transform="matrix(0.25,0,0,0.25,300,10)"><path d="M-700,300C-700,300 -700,300 -700,300z"
                  style="fill:none;stroke:#000;stroke-width:1"/></g>
             </g></svg>)svg"));
    ASSERT_TRUE(doc);
    Rect b = doc->ElementBounds("card");
    // The rectangle starts at (100, 50) and half of its 2-wide stroke lies outside, which gives an
    // origin of (99, 49) and a size of 62 by 92.
    EXPECT_NEAR(b.x, 99, 0.3);
    EXPECT_NEAR(b.y, 49, 0.3);
    EXPECT_NEAR(b.w, 62, 0.3);
    EXPECT_NEAR(b.h, 92, 0.3);
    Surface s(doc->RenderElement("card", 62, 92));
    ASSERT_TRUE(s);
    // Were the frame stretched to the group's origin at (300, 10), the card would cover only about
    // a fifth of the surface.
    EXPECT_GT(OpaqueShare(s.get()), 0.9);
}

TEST_F(MediaFiles, MissingOrBrokenFilesGiveNothing) {
    std::string garbage = Write("garbage.svg", "this is not a picture");
    // Starts with the first four bytes of the PNG signature and goes wrong at the fifth, so a
    // glance at the name or the first letters is not enough to reject it.
    std::string fakePng = Write("fake.png", "\x89PNG but not really");
    std::string missing = (dir / "missing.svgz").string();
    EXPECT_FALSE(SvgDocument::Load(missing));
    EXPECT_FALSE(SvgDocument::Load(garbage));
    EXPECT_EQ(ImageLoader::LoadPng((dir / "missing.png").string()), nullptr);
    EXPECT_EQ(ImageLoader::LoadPng(fakePng), nullptr);
    EXPECT_FALSE(ImageLoader::SavePng(nullptr, (dir / "none.png").string()));

    auto doc = SvgDocument::Load(Write(
        "dot.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle id="dot" cx="4" cy="4" r="3"/></svg>)svg"));
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->HasElement(""));
    // An unknown id gives no surface and an empty box; it must not fall back to the whole picture.
    EXPECT_EQ(doc->RenderElement("nothing", 8, 8), nullptr);
    EXPECT_EQ(doc->Render(0, 8), nullptr);
    EXPECT_EQ(doc->ElementBounds("nothing").w, 0);
}

TEST_F(MediaFiles, PngRoundTrip) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    // Half transparent on purpose: PNG stores straight alpha, so colour and alpha have to come
    // back exactly, without the rounding that premultiplying would bring.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 128));
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(ImageLoader::SavePng(s.get(), path));
    Surface back(ImageLoader::LoadPng(path));
    ASSERT_TRUE(back);
    // PixelAt below reads 32-bit pixels, so the loaded format is settled first.
    EXPECT_EQ(back->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(back->w, 3);
    SDL_Color c = PixelAt(back.get(), 2, 1);
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 200);
    EXPECT_EQ(c.a, 128);
}

// --- text ---------------------------------------------------------------------------

const std::string VIETNAMESE = "Tiến lên · Tài Xỉu · Xóc Đĩa";

TEST(TextRasterizerTest, VietnameseRendersInWhite) {
    TTF_Font* font = FontLibrary::Shared().Get(26, false);
    ASSERT_NE(font, nullptr) << "DejaVu Sans not found";
    // Each letter must come from the font itself, not a missing-glyph box.
    for (Uint32 cp : {0x1EBFu, 0xEAu, 0xE0u, 0x1EC9u, 0xF3u, 0x110u, 0x129u, 0xB7u, 0x1EA1u, 0x1EF1u})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;

    Surface text(TextRasterizer::Render({}, VIETNAMESE));
    Surface ascii(TextRasterizer::Render({}, "Tien len Tai"));
    ASSERT_TRUE(text);
    ASSERT_TRUE(ascii);
    EXPECT_GT(text->w, ascii->w);
    int inked = 0;
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x) {
            SDL_Color c = PixelAt(text.get(), x, y);
            // The colour of a fully transparent pixel is never seen, so it may be anything.
            if (c.a == 0) continue;
            ++inked;
            ASSERT_EQ(c.r + c.g + c.b, 3 * 255) << "text must be white so it can be tinted";
        }
    // Without this a blank surface would pass, because the loop would find no pixel to object to.
    EXPECT_GT(inked, 200);
}

TEST(TextRasterizerTest, LinesBreakAtNewlinesAndAtTheWrapWidth) {
    Surface one(TextRasterizer::Render({}, "Đặt cược"));
    Surface two(TextRasterizer::Render({}, "Đặt cược\nvàng"));
    ASSERT_TRUE(one);
    ASSERT_TRUE(two);
    // Set below 2 because line spacing need not make two lines exactly twice as high as one.
    EXPECT_GT(two->h, one->h * 1.7);

    TextStyle wrapped;
    wrapped.wrapWidth = 200;
    wrapped.align = 1;
    Surface para(TextRasterizer::Render(wrapped, "Người chơi đầu tiên đánh hết bài sẽ thắng ván này"));
    ASSERT_TRUE(para);
    EXPECT_LE(para->w, 200);
    // More than two and a half line heights means that the sentence was broken into at least three
    // lines.
    EXPECT_GT(para->h, one->h * 2.5);
}

TEST(TextRasterizerTest, MeasureMatchesRender) {
    TextStyle outlined;
    outlined.outline = true;
    TextStyle boldWrapped;
    boldWrapped.bold = true;
    boldWrapped.size = 40;
    boldWrapped.wrapWidth = 150;
    // Each case changes the size in its own way: the outline's border, a bold face with wrapping,
    // and an explicit line break. Measure has to agree with Render to the pixel in all of them.
    struct Case {
        const char* name;
        TextStyle style;
        std::string text;
    } cases[] = {
        {"plain", {}, "Tài Xỉu"},
        {"outlined", outlined, "Xóc Đĩa"},
        {"bold wrapped", boldWrapped, "Chơi ngay hôm nay"},
        {"two lines", {}, "Một\nHai"},
    };
    for (const Case& c : cases) {
        Surface s(TextRasterizer::Render(c.style, c.text));
        ASSERT_TRUE(s) << c.name;
        Size m = TextRasterizer::Measure(c.style, c.text);
        EXPECT_EQ(m.w, s->w) << c.name;
        EXPECT_EQ(m.h, s->h) << c.name;
    }
}

TEST(TextRasterizerTest, OutlineIsDarkAndAddsItsWidthOnEverySide) {
    TextStyle plain, outlined;
    plain.size = outlined.size = 40;
    outlined.outline = true;
    Surface a(TextRasterizer::Render(plain, "Thắng"));
    Surface b(TextRasterizer::Render(outlined, "Thắng"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    int r = TextRasterizer::OutlineWidth(40);
    // The outline surrounds the text, so its width counts twice in each direction.
    EXPECT_EQ(b->w, a->w + 2 * r);
    EXPECT_EQ(b->h, a->h + 2 * r);
    int dark = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            SDL_Color c = PixelAt(b.get(), x, y);
            // Alpha is tested as well, because empty pixels can read as black without being part
            // of the outline. The condition adds 1 when it is true.
            dark += c.a > 128 && c.r < 60;
        }
    EXPECT_GT(dark, 100);
}

TEST(TextRasterizerTest, NothingToDrawGivesNoSurface) {
    EXPECT_EQ(TextRasterizer::Render({}, ""), nullptr);
    EXPECT_EQ(TextRasterizer::Measure({}, "").w, 0);
    // A library of its own, handed over as the last argument, leaves the shared one and its fonts
    // out of this test.
    FontLibrary noFonts("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    EXPECT_EQ(noFonts.Get(26, true), nullptr);
    EXPECT_EQ(TextRasterizer::Render({}, "Tài Xỉu", noFonts), nullptr);
    EXPECT_EQ(TextRasterizer::Measure({}, "Tài Xỉu", noFonts).h, 0);
}

// A damaged font file (a truncated download, a wrong file under the right name) draws no text
// and says so, like a missing one; the real one opens at every size asked for.
TEST_F(MediaFiles, DamagedFontDrawsNothingAndAGoodOneOpensAtEverySize) {
    // The regular face holds garbage and the bold one is an empty file, so the two Get calls below
    // meet two kinds of damage.
    FontLibrary damaged(Write("Broken.ttf", "not a font at all"), Write("Empty.ttf", ""));
    EXPECT_EQ(damaged.Get(26, false), nullptr);
    EXPECT_EQ(damaged.Get(26, true), nullptr);
    EXPECT_EQ(TextRasterizer::Render({}, VIETNAMESE, damaged), nullptr);

    const std::string good = FontLibrary::Shared().RegularPath();
    ASSERT_FALSE(good.empty()) << "DejaVu Sans not found";
    FontLibrary sizes(good, good);
    for (int px : {12, 26, 80}) {
        // Only size 26 is asked for in bold. The three requests differ in size, so each one opens
        // a font.
        TTF_Font* font = sizes.Get(px, px == 26);
        ASSERT_NE(font, nullptr) << px;
        EXPECT_GE(TTF_FontHeight(font), px) << px;
    }
    // Counted before the Render call below, which may open another font for the default style.
    EXPECT_EQ(sizes.OpenCount(), 3u);
    Surface text(TextRasterizer::Render({}, VIETNAMESE, sizes));
    EXPECT_TRUE(text);
}

TEST(TextRasterizerTest, GradientsTintFromOneEndToTheOther) {
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Both surfaces are ten pixels long in the direction of their gradient, so the same corner
    // checks fit either one.
    Surface v(SDL_CreateRGBSurfaceWithFormat(0, 4, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    Surface h(SDL_CreateRGBSurfaceWithFormat(0, 10, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    // An alpha of 200 shows that the gradient replaces the colour and leaves transparency alone.
    SDL_FillRect(v.get(), nullptr, SDL_MapRGBA(v->format, 255, 255, 255, 200));
    SDL_FillRect(h.get(), nullptr, SDL_MapRGBA(h->format, 255, 255, 255, 200));
    TextRasterizer::ApplyVerticalGradient(v.get(), red, blue);
    TextRasterizer::ApplyHorizontalGradient(h.get(), red, blue);
    for (SDL_Surface* s : {v.get(), h.get()}) {
        SDL_Color first = PixelAt(s, 0, 0), last = PixelAt(s, s->w - 1, s->h - 1);
        EXPECT_EQ(first.r, 255);
        EXPECT_EQ(first.b, 0);
        EXPECT_EQ(last.r, 0);
        EXPECT_EQ(last.b, 255);
        EXPECT_EQ(first.a, 200);
    }
    // Ten rows make nine steps, so row 5 keeps 4/9 of the red: 255 * 4 / 9 is about 113.
    SDL_Color mid = PixelAt(v.get(), 0, 5);
    EXPECT_NEAR(mid.r, 113, 2);  // 4/9 of the way down
}

// --- sound --------------------------------------------------------------------------

// The same behaviour with no device at all and with SDL's dummy device, which runs the
// real mixer without a sound card.
class AudioTest : public MediaFiles, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The base class comes first because it creates the folder that WriteWav needs.
        MediaFiles::SetUp();
        // Set before Open, since SDL looks at this variable when its audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        silent = GetParam();
        // Open reports whether there is a device to play on, so it returns false in silent mode
        // even though the object stays usable.
        EXPECT_EQ(audio.Open(silent), !silent);
    }
    bool silent = true;
    AudioDevice audio;
};

TEST_P(AudioTest, ClipsKnowTheirLength) {
    int clip = audio.LoadClip(WriteWav("tone.wav", 0.75));
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.75, 0.01);
    // Loading the same path again gives the same clip number instead of a second copy.
    EXPECT_EQ(audio.LoadClip((dir / "tone.wav").string()), clip);
    // Carries the RIFF and WAVE tags but no chunks, so the tags alone must not count as a sound.
    EXPECT_EQ(audio.LoadClip(Write("noise.wav", "RIFF....WAVEjunk")), -1);
    EXPECT_EQ(audio.LoadClip((dir / "missing.wav").string()), -1);

    int channel = audio.Play(clip, true);
    EXPECT_EQ(channel >= 0, !silent);
    EXPECT_EQ(audio.ChannelPlaying(channel), !silent);
    // In the silent run the channel is negative here, and muting and stopping it must simply do
    // nothing.
    audio.SetChannelMuted(channel, true);
    audio.Stop(channel);
    EXPECT_FALSE(audio.ChannelPlaying(channel));
    // A request counts even when nothing could be heard, so both modes expect 1.
    EXPECT_EQ(audio.PlayCount(clip), 1);
    EXPECT_EQ(audio.Play(-1), -1);
    EXPECT_EQ(audio.Play(99), -1);
}

TEST_P(AudioTest, MutedMusicKeepsPlaying) {
    std::string track = WriteWav("music.wav", 2.0);
    EXPECT_FALSE(audio.PlayMusic((dir / "missing.wav").string()));
    ASSERT_TRUE(audio.PlayMusic(track));
    EXPECT_TRUE(audio.MusicPlaying());
    audio.SetMusicMuted(true);
    EXPECT_TRUE(audio.MusicMuted());
    EXPECT_TRUE(audio.MusicPlaying());
    // Asking for the current track again still succeeds while it is muted.
    EXPECT_TRUE(audio.PlayMusic(track));
    audio.SetMusicMuted(false);
    EXPECT_FALSE(audio.MusicMuted());
    EXPECT_TRUE(audio.MusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Silent" : "DummyDevice"; });

// A window opens its sound after its first frame: what the first scene asked for meanwhile is
// heard then, and a clip keeps the length it was loaded with.
TEST_F(MediaFiles, SoundAskedForBeforeTheDeviceOpensIsHeardOnceItDoes) {
    // This test builds its own device without AudioTest, so it has to choose the dummy driver
    // itself.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice audio;
    int clip = audio.LoadClip(WriteWav("tone.wav", 0.75));
    ASSERT_GE(clip, 0);
    // Without a device there is no channel to return, yet the request is counted, which is why the
    // count below reaches 2.
    EXPECT_EQ(audio.Play(clip), -1);
    std::string track = WriteWav("music.wav", 2.0);
    ASSERT_TRUE(audio.PlayMusic(track));
    audio.SetMusicMuted(true);

    ASSERT_TRUE(audio.Open(false));
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.75, 0.01);
    int channel = audio.Play(clip);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(audio.ChannelPlaying(channel));
    EXPECT_EQ(audio.PlayCount(clip), 2);
    // Asks SDL_mixer directly, so the answer does not rest on what AudioDevice remembers.
    EXPECT_TRUE(Mix_PlayingMusic());
    // A volume of -1 only reads the current value and changes nothing.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);  // still muted, as asked before
    EXPECT_TRUE(audio.MusicPlaying());
}

TEST_F(MediaFiles, SilentLengthCountsOnlyTheBytesPresent) {
    AudioDevice audio;
    audio.Open(true);
    // The header promises 3 seconds but only half a second of samples follows; the length has to
    // come from the latter.
    int clip = audio.LoadClip(WriteWav("cut.wav", 0.5, 3.0));
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.5, 0.01);
}

#ifdef DADE_ASSET_DIR
TEST(GameSounds, EveryEffectAndTheMusicLoad) {
    AudioDevice audio;
    audio.Open(true);
    std::string dir = std::string(DADE_ASSET_DIR) + "/sounds/";
    for (const char* name : {"click", "card", "deal", "chip", "dice", "coins", "win", "lose", "tick"}) {
        int clip = audio.LoadClip(dir + name + ".wav");
        ASSERT_GE(clip, 0) << name;
        EXPECT_GT(audio.ClipSeconds(clip), 0.02) << name;
        EXPECT_LT(audio.ClipSeconds(clip), 2.0) << name;
    }
    // The music is Ogg Vorbis: its length is the last page's sample position over the rate
    // in the stream's first header.
    std::ifstream in(dir + "music.ogg", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also fails for a missing file, which leaves the string empty. Once it holds, the search for
    // the last "OggS" is sure to find one.
    ASSERT_EQ(ogg.compare(0, 4, "OggS"), 0);
    size_t id = ogg.find("\x01vorbis");
    size_t last = ogg.rfind("OggS");
    ASSERT_NE(id, std::string::npos);
    // Reads a little-endian number from its highest byte down: 44 AC 00 00 becomes 0xAC44, or
    // 44100. The bytes asked for must lie inside the file, as the index is not checked.
    auto le = [&](size_t at, int bytes) {
        uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(ogg[at + i]);
        return v;
    };
    // The rate follows 7 bytes of packet type and "vorbis", 4 of version and 1 of channel count: 7
    // + 4 + 1 = 12.
    double rate = static_cast<double>(le(id + 12, 4));
    ASSERT_GT(rate, 0);
    // In a page header the position comes after the 4-byte "OggS", a version byte and a flags
    // byte, and takes 8 bytes.
    double seconds = static_cast<double>(le(last + 6, 8)) / rate;
    EXPECT_GE(seconds, 16.0);
    EXPECT_LE(seconds, 24.0);
    EXPECT_TRUE(audio.PlayMusic(dir + "music.ogg"));
}
#endif

}  // namespace
