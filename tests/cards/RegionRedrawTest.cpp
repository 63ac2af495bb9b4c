// Drawing only what changed must look exactly like drawing everything: over a scripted minute
// of play (the splash, the table dealing and playing by itself, a popup opened and closed),
// every frame the window would draw is painted both ways and compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "cards/GameNorthCard.h"
#include "core/SceneBase.h"
#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/FramePainter.h"
#include "engine/ImageLoader.h"
#include "support/Harness.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class RegionRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        Harness::Config c;
        c.scene = "NorthCardScene";
        c.autoplay = true;
        c.seed = 7;
        c.width = 854;  // a smaller screen: the same pieces, fewer pixels to compare
        c.height = 480;
        h = std::make_unique<Harness>(c);
        engine::Display& d = h->Engine().GetDisplay();
        for (Surface* s : {&regionPixels, &wholePixels})
            s->reset(SDL_CreateRGBSurfaceWithFormat(0, d.PixelWidth(), d.PixelHeight(), 32, SDL_PIXELFORMAT_ARGB8888));
    }

    // Paints the frame both ways; the number of pixels that differ.
    long CompareFrame() {
        engine::Engine& e = h->Engine();
        SDL_Renderer* r = e.GetDisplay().Renderer();
        const SDL_Color background{5, 24, 15, 255};
        e.RecordFrame(list);
        engine::FramePainter::Result painted = regions.Paint(r, list, engine::FramePainter::Mode::Changes, background);
        e.RecordFrame(list);
        whole.Paint(r, list, engine::FramePainter::Mode::Everything, background);
        if (painted.drawn && !painted.whole) ++regionFrames;
        if (!painted.drawn) ++skippedFrames;
        EXPECT_TRUE(regions.ReadPixels(r, regionPixels.get()));
        EXPECT_TRUE(whole.ReadPixels(r, wholePixels.get()));
        const auto* a = static_cast<const uint32_t*>(regionPixels->pixels);
        const auto* b = static_cast<const uint32_t*>(wholePixels->pixels);
        long differ = 0;
        for (int i = 0; i < regionPixels->w * regionPixels->h; ++i) differ += a[i] != b[i];
        return differ;
    }

    std::unique_ptr<Harness> h;
    engine::DrawList list;
    engine::FramePainter regions, whole;
    Surface regionPixels, wholePixels;
    int regionFrames = 0, skippedFrames = 0;
};

TEST_F(RegionRedraw, AMinuteOfPlayLooksTheSameAsFullRedraws) {
    bool popupOpened = false, popupClosed = false;
    // The window draws after each pass of its loop; at 30 passes a second here.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        h->Steps(2);
        const double t = engine::Engine::Time();
        if (!popupOpened && t > 20 && h->IsShown("NorthCard/BtnSetting")) popupOpened = h->Tap("NorthCard/BtnSetting");
        if (popupOpened && !popupClosed && t > 23) {
            h->Back();
            popupClosed = true;
        }
        long differ = CompareFrame();
        if (differ != 0) {
            engine::ImageLoader::SavePng(regionPixels.get(), std::string(DADE_TEST_OUT) + "/redraw_regions.png");
            engine::ImageLoader::SavePng(wholePixels.get(), std::string(DADE_TEST_OUT) + "/redraw_whole.png");
            FAIL() << differ << " pixels differ at game time " << t << " (test-out/redraw_*.png)";
        }
    }
    // The minute really exercised the three ways a frame goes.
    EXPECT_GT(regionFrames, 100);
    EXPECT_GT(skippedFrames, 10);
    EXPECT_TRUE(dynamic_cast<GameNorthCard*>(SceneBase::Instance) != nullptr);
}

}  // namespace
