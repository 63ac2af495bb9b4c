#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Binder;
class Button;
class GameObject;
}  // namespace engine
class Card;
class GameNorthCard;
class PopupKeyFocus;
class TableAssist;

// The Tiến lên table by keyboard: ←/→ move a focus over the player's hand, Space raises or
// lowers the focused card, Enter plays, P passes, S sorts, U lowers every card, R is ready and
// H the hint. Each key presses the button or taps the card it stands for, so the keyboard takes
// the same roads as the pointer. While a popup is shown the keys are the popup's (Tab, Enter);
// Esc stays the back key. The focus shows only once an arrow has been pressed.
class TableKeyboard : public engine::Component {
public:
    static constexpr float MARK_MARGIN = 6.0f;

    engine::GameObject* focusMark = nullptr;  // drawn over the focused card
    TableAssist* assist = nullptr;
    PopupKeyFocus* popupFocus = nullptr;

    // The focused card of the hand, or none.
    class Card* FocusedCard() const;
    int FocusIndex() const { return focus; }

    void Bind(engine::Binder& b) override;
    void Update() override;

private:
    int focus = -1;  // into the hand as laid out, left to right
    GameNorthCard* Table() const;
    std::vector<class Card*> HandAsLaidOut() const;
    void Press(engine::Button* button);
    void PlaceMark();
};
