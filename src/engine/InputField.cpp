/*
 * Holds a field's text and its edit state. Focus registers the field with Input, which then passes
 * it typed text, whole replacements, backspace and Enter; each change is stored, shown through
 * Refresh and then announced. Enter, lost focus and disabling all finish through EndEdit.
 */
#include "engine/InputField.h"

#include <SDL.h>

#include "engine/Binder.h"
#include "engine/BrowserTyping.h"
#include "engine/EngineServices.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace engine {

size_t InputField::CountCharacters(const std::string& s) {
    size_t n = 0;
    // Counts the bytes that start a UTF-8 character; continuation bytes look like 10xxxxxx. "é" is
    // two bytes but counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void InputField::Bind(Binder& b) {
    b.Optional("textComponent", textComponent);
    b.Optional("placeholder", placeholder);
    b.Optional("characterLimit", characterLimit);
}

void InputField::SetText(const std::string& value) {
    // A field never holds more than its limit, whatever text it is handed.
    text = value;
    size_t characters = 0;
    // Cuts at the first byte of the character past the limit. With limit 2, "aéb" reaches b at
    // byte 3 with two characters counted, leaving "aé".
    for (size_t i = 0; characterLimit > 0 && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 &&
            characters++ == static_cast<size_t>(characterLimit)) {
            text.resize(i);
            break;
        }
    }
    Refresh();
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text + (focused && caretOn ? "|" : "");
    if (placeholder) placeholder->gameObject->SetActive(text.empty());
}

void InputField::Focus() {
    EngineServices* engine = EngineServices::Running();
    if (focused || !engine) return;
    focused = true;
    caretOn = true;
    caretTime = EngineServices::Time();
    // Comes before SDL_StartTextInput: taking the focus makes another field end its edit, and that
    // stops SDL's text input.
    engine->GetInput().Focus(this);
    if (!engine->Headless()) {
        SDL_StartTextInput();
        BrowserTyping::Begin(text, characterLimit);
    }
    Refresh();
}

void InputField::OnPointerClick() {
    // A tap on the field being edited brings back a keyboard the player put away.
    const EngineServices* engine = EngineServices::Running();
    if (focused && engine && !engine->Headless()) BrowserTyping::Begin(text, characterLimit);
    Focus();
}

void InputField::OnTextTyped(const std::string& utf8) {
    std::string next = text;
    bool refused = false;
    // Append character by character so the limit never cuts a letter in half.
    for (size_t i = 0; i < utf8.size();) {
        // The lead byte gives the character's length: 0xC3 means 2 bytes, 0xE2 means 3.
        size_t len = 1;
        unsigned char c = utf8[i];
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (characterLimit > 0 && CountCharacters(next) >= static_cast<size_t>(characterLimit)) {
            refused = true;
            break;
        }
        next += utf8.substr(i, len);
        i += len;
    }
    if (refused) {
        // Copied so a handler may change the list while it runs. What fitted before the limit is
        // still stored below.
        auto handlers = onLimitReached;
        for (auto& f : handlers) f();
    }
    if (next == text) return;
    text = next;
    Refresh();
    for (auto& f : onValueChanged) f(text);
}

void InputField::OnTextReplaced(const std::string& utf8) {
    const std::string before = text;
    SetText(utf8);
    // SetText alters the text only by cutting it, so a difference means the limit was passed.
    if (text != utf8) {
        auto handlers = onLimitReached;
        for (auto& f : handlers) f();
    }
    if (text != before)
        for (auto& f : onValueChanged) f(text);
}

void InputField::OnBackspace() {
    if (text.empty()) return;
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    // Removes the last character whole, from its lead byte on.
    text.erase(i);
    Refresh();
    for (auto& f : onValueChanged) f(text);
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared first, so a nested call returns at once and onEndEdit runs once for each edit;
    // Refresh then also drops the caret.
    focused = false;
    if (EngineServices* engine = EngineServices::Running()) {
        engine->GetInput().Unfocus(this);
        if (!engine->Headless()) {
            SDL_StopTextInput();
            BrowserTyping::End();
        }
    }
    Refresh();
    auto handlers = onEndEdit;
    for (auto& f : handlers) f(text);
}

void InputField::OnSubmit() { EndEdit(); }
void InputField::OnFocusLost() { EndEdit(); }
void InputField::OnDisable() {
    if (focused) EndEdit();
}

void InputField::Update() {
    if (!focused) return;
    // The caret blinks twice a second.
    if (EngineServices::Time() - caretTime >= 0.5) {
        caretTime = EngineServices::Time();
        caretOn = !caretOn;
        Refresh();
    }
}

}  // namespace engine
