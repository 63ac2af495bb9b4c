#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
class Button;
}  // namespace engine
class GameBetting;
class PlayerBetting;

// The local player's shortcuts while the doors are open: "rebet" places the stakes of the last
// round the player bet in again, "×2" places every chip of this round once more, "undo" takes the
// last chip back, "clear" takes them all back. Every chip goes through the seat's MeBet, as a tap
// on the door would, so a chip the gold cannot pay for is refused with the table's notice and
// the gold never goes below 0; what comes back returns to the profile's gold. The profile is
// saved after each, so the store holds what the screen shows. The bettors are never touched.
class BetComforts : public engine::Component {
public:
    engine::Button* btnRebet = nullptr;
    engine::Button* btnDouble = nullptr;
    engine::Button* btnUndo = nullptr;
    engine::Button* btnClear = nullptr;

    void OnRebetClick();
    void OnDoubleClick();
    void OnUndoClick();
    void OnClearClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;

private:
    // The table and the local seat while betting is open; otherwise the table's notice and null.
    PlayerBetting* OpenSeat(GameBetting*& table) const;
    // Places these stakes chip by chip; stops at the first the gold cannot pay for.
    static void Place(GameBetting& table, PlayerBetting& me, const auto& stakes);
    static void Notice(const std::string& text);
};
