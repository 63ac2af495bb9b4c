#pragma once
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Slider;
class Toggle;
}  // namespace engine

// Attaches handlers to controls, beside any already attached. A missing control (or an
// object without the control) is skipped, so a layout gap never stops a screen from opening.
class EventListener {
public:
    static void AddEvent(engine::Button* button, std::function<void()> f);
    static void AddEvent(engine::GameObject* button, std::function<void()> f);
    static void AddButtonEvent(engine::GameObject* button, std::function<void()> f);

    static void AddEvent(engine::InputField* input, std::function<void(const std::string&)> onSubmit);
    static void AddInputSunmitEvent(engine::InputField* input, std::function<void(const std::string&)> f);
    static void AddInputChangeEvent(engine::InputField* input, std::function<void(const std::string&)> f);

    static void AddEvent(engine::Slider* slider, std::function<void(float)> f);
    static void AddSliderEvent(engine::Slider* slider, std::function<void(float)> f);

    static void AddEvent(engine::Toggle* toggle, std::function<void(bool)> f);
    static void AddToggleEvent(engine::Toggle* toggle, std::function<void(bool)> f);
};
