#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

class Text;

// A one-line text field: tap to edit, type (IME text arrives as UTF-8, or as the whole text from
// the page's text box in the browser: engine/BrowserTyping.h), Enter or a tap
// elsewhere ends the edit. The limit counts characters, not bytes; letters typed past it are
// refused, and the owner hears of it to say why. The placeholder shows whenever the field is
// empty, while it is being edited too.
class InputField : public Component, public PointerHandler, public TextInputTarget {
public:
    Text* textComponent = nullptr;  // shows the text
    Text* placeholder = nullptr;    // shown while empty
    int characterLimit = 0;         // 0 = none

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);  // no change event, as when set by code
    bool IsFocused() const { return focused; }
    void Focus();

    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    std::vector<std::function<void()>> onLimitReached;

    void OnPointerClick() override;
    void OnTextTyped(const std::string& utf8) override;
    // The whole text at once, cut to the limit (the owner hears of a cut as of a refused letter).
    void OnTextReplaced(const std::string& utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;
    void OnFocusLost() override;
    void Update() override;
    void OnDisable() override;
    void Bind(Binder& b) override;

    static size_t CountCharacters(const std::string& utf8);

private:
    void Refresh();
    void EndEdit();
    std::string text;
    bool focused = false;
    bool caretOn = false;
    double caretTime = 0;
};

}  // namespace engine
