#pragma once

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

// The rules of the games, in the player's language: one label per language, of which only
// the current one shows, set as titles, headings and bullets in a view that scrolls (drag,
// wheel, arrow and page keys) when the rules are longer than the popup.
class PopupHelp : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // The text assets the two labels show.
    static constexpr const char* RULES_VI = "help_vi";
    static constexpr const char* RULES_EN = "help_en";

    engine::Text* txtTitler = nullptr;
    engine::Text* txtContentVN = nullptr;
    engine::Text* txtContentEn = nullptr;
    engine::GameObject* btnQuit = nullptr;
    // The view the labels scroll in (optional: without it the labels stand as laid out).
    engine::ScrollView* scroll = nullptr;
    // Shows where in the rules the view is: it hangs from the top of its track (optional).
    engine::GameObject* scrollThumb = nullptr;

    void Open() override;
    void Close() override;
    bool IsShown() const override;

    void OnQuitClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void Update() override;

private:
    // Fills a label with its rules text.
    void LoadRules(engine::Text* label, const char* asset);
    // Sets the label's rules as titles, headings and bullets under it, and makes the label as
    // tall as they are.
    void Typeset(engine::Text* label);
    void FitContent(engine::Text* shown);
    void PlaceThumb();
};
