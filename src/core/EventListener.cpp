/*
 * Adds a handler to a control's own listener list, after checking that both the control and the
 * handler exist. The AddEvent overloads for input fields, sliders and toggles forward to the named
 * methods, which hold the checks. Nothing here removes a handler, so adding the same one twice
 * makes it run twice.
 */
#include "core/EventListener.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"

void EventListener::AddEvent(engine::Button* button, std::function<void()> f) {
    // An empty std::function is refused too, since calling one throws.
    if (button && f) button->AddListener(std::move(f));
}

void EventListener::AddEvent(engine::GameObject* button, std::function<void()> f) {
    // The conditional has the type Button*, so this reaches the overload above even for a null
    // object, and the null is dropped there.
    AddEvent(button ? button->GetComponent<engine::Button>() : nullptr, std::move(f));
}

void EventListener::AddButtonEvent(engine::GameObject* button, std::function<void()> f) {
    AddEvent(button, std::move(f));
}

void EventListener::AddEvent(engine::InputField* input, std::function<void(const std::string&)> onSubmit) {
    // For an input field the plain event is the end of editing, not each change of the text.
    AddInputSunmitEvent(input, std::move(onSubmit));
}

void EventListener::AddInputSunmitEvent(engine::InputField* input, std::function<void(const std::string&)> f) {
    if (input && f) input->onEndEdit.push_back(std::move(f));
}

void EventListener::AddInputChangeEvent(engine::InputField* input, std::function<void(const std::string&)> f) {
    if (input && f) input->onValueChanged.push_back(std::move(f));
}

void EventListener::AddEvent(engine::Slider* slider, std::function<void(float)> f) {
    AddSliderEvent(slider, std::move(f));
}

void EventListener::AddSliderEvent(engine::Slider* slider, std::function<void(float)> f) {
    if (slider && f) slider->onValueChanged.push_back(std::move(f));
}

void EventListener::AddEvent(engine::Toggle* toggle, std::function<void(bool)> f) {
    AddToggleEvent(toggle, std::move(f));
}

void EventListener::AddToggleEvent(engine::Toggle* toggle, std::function<void(bool)> f) {
    if (toggle && f) toggle->onValueChanged.push_back(std::move(f));
}
