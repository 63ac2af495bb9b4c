#pragma once

#include "core/DialogHandler.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The small table menu: leave the table, or close the menu. The opener's `_okCallback`
// (the leave action) runs after the menu has slid away, unless the player closed it.
class PopupMenu : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::GameObject* btnQuit = nullptr;
    engine::GameObject* btnLogOut = nullptr;
    engine::Text* txtTitler = nullptr;
    engine::Text* txtSound = nullptr;   // optional
    engine::Text* txtMusic = nullptr;   // optional
    engine::Text* txtLogOut = nullptr;  // optional

    void Open() override;
    void Close() override;
    bool IsShown() const override;
    // The back key closes the menu as its close button does, and never leaves the table.
    void OnBackKey() override { OnQuitClick(); }

    void OnLogOutClick();
    void OnQuitClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
};
