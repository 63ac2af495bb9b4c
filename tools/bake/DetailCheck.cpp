/*
 * Judges whether a half-size bitmap could stand in for the full-size one. Both surfaces are read
 * into premultiplied floats, the half is scaled up bilinearly to the large size, and the
 * differences are gathered as a mean and as a share of noticeable pixels. Passing either limit
 * counts as lost detail.
 */
#include "bake/DetailCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct Premultiplied {
    std::vector<float> px;  // r, g, b, a per pixel
    int w = 0, h = 0;
    const float* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

Premultiplied Read(SDL_Surface* s) {
    Premultiplied out;
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so rows are found by byte
        // offset.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];
            const float a = static_cast<float>(p >> 24);
            float* o = &out.px[(static_cast<size_t>(y) * s->w + x) * 4];
            // Red 200 at alpha 51 becomes 200 * 51 / 255 = 40.
            o[0] = static_cast<float>((p >> 16) & 0xFF) * a / 255.0f;
            o[1] = static_cast<float>((p >> 8) & 0xFF) * a / 255.0f;
            o[2] = static_cast<float>(p & 0xFF) * a / 255.0f;
            o[3] = a;
        }
    }
    return out;
}

}  // namespace

DetailCheck::Difference DetailCheck::Measure(SDL_Surface* large, SDL_Surface* half) {
    const Premultiplied big = Read(large), small = Read(half);
    Difference d;
    double sum = 0;
    long long over = 0;
    const float kx = static_cast<float>(small.w) / static_cast<float>(big.w);
    const float ky = static_cast<float>(small.h) / static_cast<float>(big.h);
    for (int y = 0; y < big.h; ++y) {
        // Pixel centres map onto pixel centres, as a scaled draw samples them.
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * ky - 0.5f, 0.0f, static_cast<float>(small.h - 1));
        // With 64 rows against 32, y = 3 gives 3.5 * 0.5 - 0.5 = 1.25: rows 1 and 2, mixed three
        // parts to one. At the bottom edge y1 stays on the last row.
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, small.h - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < big.w; ++x) {
            const float sx =
                std::clamp((static_cast<float>(x) + 0.5f) * kx - 0.5f, 0.0f, static_cast<float>(small.w - 1));
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, small.w - 1);
            const float fx = sx - static_cast<float>(x0);
            const float* want = big.At(x, y);
            float worst = 0;
            for (int c = 0; c < 4; ++c) {
                const float top = small.At(x0, y0)[c] * (1 - fx) + small.At(x1, y0)[c] * fx;
                const float bottom = small.At(x0, y1)[c] * (1 - fx) + small.At(x1, y1)[c] * fx;
                // The worst channel decides for the pixel, so a change in alpha alone counts as
                // fully as one in colour.
                worst = std::max(worst, std::fabs(top * (1 - fy) + bottom * fy - want[c]));
            }
            sum += worst;
            if (worst > NOTICEABLE) ++over;
        }
    }
    const double pixels = static_cast<double>(big.w) * big.h;
    d.mean = pixels > 0 ? sum / pixels : 0;
    d.shareOver = pixels > 0 ? static_cast<double>(over) / pixels : 0;
    return d;
}

bool DetailCheck::LosesDetail(SDL_Surface* large, SDL_Surface* half) {
    const Difference d = Measure(large, half);
    // The mean catches slight differences spread widely, the share catches strong ones in a small
    // area: in a 64 x 64 picture, nine noticeable pixels are enough.
    return d.mean > MEAN_LIMIT || d.shareOver > SHARE_LIMIT;
}
