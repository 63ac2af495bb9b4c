#pragma once
// What a finger meets on the screen shown now: every control it can reach and every label it
// reads, each measured in points (CSS pixels in a page) against the phone's minimums.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

class Harness;
namespace engine {
class GameObject;
}

struct FingerCheck {
    std::string path;  // the object, by its path from its scene's root
    bool ok = false;
    std::string detail;  // what was measured
};

// The object's rectangle on the canvas, with its own and its parents' scales.
engine::Rect ShownRect(const engine::GameObject* o);

// A control counts when a tap on its middle reaches it now (nothing shown over it); it passes
// when taps at every corner of a 44-point square about its middle reach it too. A label counts
// when it was drawn in the last frame with some text; it passes at 12 points or more.
// Controls that `skip` names are left to a check of their own.
std::vector<FingerCheck> ReachableControls(Harness& h,
                                           const std::function<bool(const engine::GameObject*)>& skip = nullptr);
std::vector<FingerCheck> ShownLabels(Harness& h);
