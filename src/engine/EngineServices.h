#pragma once
#include <cstdint>

namespace engine {

class AudioDevice;
class Input;
class Resources;

// What the engine's own parts (the components, the input, the page's typing box) use of the
// engine that runs them: its clock, its devices and the shape of the screen. The Engine is the
// one that answers; the parts know it by this only, so they do not include the hub that
// builds them.
class EngineServices {
public:
    static constexpr double STEP = 1.0 / 60.0;
    // On a phone: the least a control a finger hits may measure, in points.
    static constexpr float TOUCH_POINTS = 44.0f;

    // The running engine; none before one starts and after it has ended.
    static EngineServices* Running();
    static double Time();  // game time of the last step (0 with no engine)
    static float DeltaTime() { return static_cast<float>(STEP); }

    virtual Input& GetInput() = 0;
    virtual Resources& GetResources() = 0;
    virtual AudioDevice& Audio() = 0;
    virtual bool Headless() const = 0;
    // A phone's screen: its shorter side is at most 480 points, whatever its aspect.
    virtual bool PhoneScreen() const = 0;
    // Points (CSS pixels in a page) that one layout unit covers at the canvas's fit.
    virtual float PointsPerUnit() const = 0;

protected:
    EngineServices() = default;
    ~EngineServices() = default;
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;
    static void SetRunning(EngineServices* engine);
    int64_t steps = 0;  // steps run (or passed as quiet) since the engine started
};

}  // namespace engine
