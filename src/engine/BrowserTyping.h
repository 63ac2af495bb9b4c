#pragma once
#include <string>

namespace engine {

// A phone shows its keyboard only for a real text box of the page, and its keyboard composes
// Vietnamese letters there (a tone mark changes the letter before it), so in the browser a field
// being edited is mirrored by one: the page's box holds the text, and each change of it comes back
// whole as the field's new text (Input::ReplaceText), Enter as the end of the edit. Elsewhere the
// window's own text input serves and these do nothing.
class BrowserTyping {
public:
    // Gives the page's box the field's text and limit (in letters; 0: none) and the keyboard.
    static void Begin(const std::string& text, int characterLimit);
    // The edit is over: the box lets go of the keyboard.
    static void End();
};

}  // namespace engine
