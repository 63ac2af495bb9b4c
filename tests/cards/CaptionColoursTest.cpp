// The caption of the last play as it is drawn: a single in its suit's colour, every other kind
// in the layout's gradient, whatever was shown before it. The colours are read back from the
// screenshot's pixels under the caption.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "cards/TypeCardCaption.h"
#include "core/GradientPro.h"
#include "engine/Text.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb FromRgba(uint32_t rgba) {
    return {static_cast<int>(rgba >> 24 & 0xFF), static_cast<int>(rgba >> 16 & 0xFF),
            static_cast<int>(rgba >> 8 & 0xFF)};
}

double Distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, std::hypot(a.g - b.g, a.b - b.b)); }

class CaptionColours : public TableFixture {
protected:
    TypeCardCaption caption;
    engine::GameObject* label = nullptr;

    void SetUp() override {
        Open();
        label = h->Find("NorthCard/Caption/Text");
        ASSERT_NE(label, nullptr);
        caption.Attach(label->GetComponent<engine::Text>(), h->Find("NorthCard/Caption"));
    }

    // The pixels of the caption's letters: everything under the label that is not the plate.
    std::vector<Rgb> Letters(const std::string& shot) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(h->Screenshot(shot).c_str()),
                                                                     SDL_FreeSurface);
        if (!png) return {};
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        const engine::Size canvas = h->Engine().Canvas();
        const float scale = std::min(s->w / canvas.w, s->h / canvas.h);
        const float offX = (s->w - canvas.w * scale) * 0.5f;
        const float offY = (s->h - canvas.h * scale) * 0.5f;
        const engine::Rect r = label->CanvasRect();
        const Rgb cream{0xFF, 0xF6, 0xE0};
        std::vector<Rgb> out;
        for (int y = static_cast<int>(offY + (canvas.h - r.y - r.h) * scale); y < offY + (canvas.h - r.y) * scale;
             ++y) {
            for (int x = static_cast<int>(offX + r.x * scale); x < offX + (r.x + r.w) * scale; ++x) {
                if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
                const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                const Rgb c{p[0], p[1], p[2]};
                if (Distance(c, cream) > 60) out.push_back(c);
            }
        }
        return out;
    }

    // How close the nearest letter pixel comes to `colour`.
    static double Nearest(const std::vector<Rgb>& letters, Rgb colour) {
        double best = 1e9;
        for (const Rgb& c : letters) best = std::min(best, Distance(c, colour));
        return best;
    }
};

TEST_F(CaptionColours, EachKindIsDrawnInItsOwnColoursEveryTime) {
    auto* gradient = label->GetComponent<GradientPro>();
    ASSERT_NE(gradient, nullptr);
    const Rgb top{gradient->StartColor.r, gradient->StartColor.g, gradient->StartColor.b};
    const Rgb bottom{gradient->EndColor.r, gradient->EndColor.g, gradient->EndColor.b};
    const Rgb red = FromRgba(TypeCardCaption::RED);
    const Rgb black = FromRgba(TypeCardCaption::BLACK);
    struct Case {
        const char* name;
        TYPE_CARD type;
        const char* cards;
        bool isGradient;
        Rgb single;  // the colour of a single
    };
    // In this order, each kind after another that left the label in other colours.
    const Case cases[] = {
        {"red single", TYPE_CARD::Single, "7h", false, red},
        {"pair after a red single", TYPE_CARD::Pair, "7d 7h", true, {}},
        {"black single after a gradient", TYPE_CARD::Single, "9s", false, black},
        {"triple after a black single", TYPE_CARD::Triangle, "9s 9c 9d", true, {}},
        {"red 2", TYPE_CARD::Single2, "2d", false, red},
        {"straight after a red 2", TYPE_CARD::ThirdWire, "3s 4s 5s", true, {}},
        {"black 2 after a straight", TYPE_CARD::Single2, "2c", false, black},
        {"four of a kind after a black 2", TYPE_CARD::QuarterQuarter, "Js Jc Jd Jh", true, {}},
    };
    for (const Case& c : cases) {
        caption.Clear();
        caption.Show(c.type, Hand(c.cards));
        ASSERT_TRUE(h->IsShown("NorthCard/Caption")) << c.name;
        const std::vector<Rgb> letters = Letters(std::string("caption_") + std::to_string(&c - cases));
        ASSERT_GT(letters.size(), 20u) << c.name << ": nothing drawn";
        if (c.isGradient) {
            EXPECT_LT(Nearest(letters, top), 45) << c.name << ": the gradient's top colour is missing";
            EXPECT_LT(Nearest(letters, bottom), 45) << c.name << ": the gradient's bottom colour is missing";
            EXPECT_GT(Nearest(letters, black), 60) << c.name << ": near-black letters";
        } else {
            EXPECT_LT(Nearest(letters, c.single), 30) << c.name;
            const Rgb other = c.single.r == red.r ? black : red;
            EXPECT_GT(Nearest(letters, other), 60) << c.name << ": drawn in the other colour";
            // Blending into the plate only lightens a letter: the gradient's dark foot never turns up.
            EXPECT_GT(Nearest(letters, bottom), 40) << c.name << ": drawn in the gradient";
        }
    }
}

}  // namespace
