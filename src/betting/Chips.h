#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

// One chip token on a table: its value and picture, and its flights between seats, doors and
// the dealer spot. Chips are kept by their seats and reused.
class Chips : public engine::Component {
public:
    static constexpr float FLIGHT_SECONDS = 0.7f;

    int64_t chipValue = 0;
    std::map<int64_t, std::string> listSprite;  // value -> picture, filled as the chip needs them

    // The picture is the one named by the value's digits ("10", "5000", "1000000").
    void SetValue(int64_t _chipValue);
    // Flies to `target` (the table layer's local coordinates); on arrival, when a callback is
    // given, the chip's sound plays and the callback runs. `zoder` has no effect.
    void Move(engine::Vec3 target, float duration, int zoder, std::function<void()> _callback);
    void FinishMove();
    // Back at `pos`, hidden, no flight left running.
    void Reset(engine::Vec3 pos);

    void Awake() override;

private:
    engine::Image* image = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::TweenHandle flight;
};
