#pragma once
// What Tween.cpp, Sequence.cpp and Tweens.cpp share: the timing slack and the eases. Not for
// use outside these three files.
#include "engine/Ease.h"

namespace engine::tween_internals {

// Step times are sums of 1/60: without a little slack a 0.3 s move would end one step late.
constexpr double EPS = 1e-5;

// Time past an end that goes on to what follows. Less than EPS is only the rounding of the
// float step (1/60 as a float is a little long): carrying it would let endless loops drift
// off the step grid.
inline double Leftover(double over) { return over > EPS ? over : 0.0; }

// t already in 0..1.
inline float Ease01(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
    }
    return t;
}

// Tells the runner that a tween has ended, so the step drops the ended ones from its lists.
void NoteEnded();

}  // namespace engine::tween_internals
