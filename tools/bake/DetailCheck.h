#pragma once

struct SDL_Surface;

// Whether a picture drawn at some size holds detail that the same picture drawn at half that
// size, then scaled back up as the renderer scales a smaller bitmap, would lose: a soft glow or
// a gradient does not, a card's lettering does. Both surfaces are straight-alpha ARGB8888.
class DetailCheck {
public:
    // Colours are compared premultiplied (a faint pixel's colour barely shows), on 0..255.
    struct Difference {
        double mean = 0;       // over every pixel, the largest channel difference
        double shareOver = 0;  // the share of pixels differing by more than NOTICEABLE
    };
    static constexpr int NOTICEABLE = 12;
    // Detail is lost when the difference is more than this, on average or in too many places.
    static constexpr double MEAN_LIMIT = 1.0;
    static constexpr double SHARE_LIMIT = 0.002;

    static Difference Measure(SDL_Surface* large, SDL_Surface* half);
    static bool LosesDetail(SDL_Surface* large, SDL_Surface* half);
};
