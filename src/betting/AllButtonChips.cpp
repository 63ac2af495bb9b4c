/*
 * Turns a tap on a chip button into the value the player bets with. Taps and the start in Awake
 * meet in Select, which stores the value, passes it to the callback and then redraws the rings.
 */
#include "betting/AllButtonChips.h"

#include "core/EventListener.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"

void AllButtonChips::Bind(engine::Binder& b) { b.Field("listButtonChip", listButtonChip); }

void AllButtonChips::Awake() {
    // A layout with fewer buttons offers fewer chips; the 10 chip is still the one selected.
    for (size_t i = 0; i < listButtonChip.size() && i < VALUES.size(); ++i)
        EventListener::AddEvent(listButtonChip[i], [this, i] { Select(i); });
    // A callback set before this point hears the first 10 as well; one set later has to read
    // goldBet.
    Select(0);
}

void AllButtonChips::Select(size_t index) {
    // An index past the table leaves the selection as it was.
    if (index >= VALUES.size()) return;
    goldBet = VALUES[index];
    if (_chipCallback) _chipCallback(goldBet);
    SetSwitchCircleButton(index == 0, index == 1, index == 2, index == 3);
}

void AllButtonChips::SetSwitchCircleButton(bool is10, bool is100, bool is1K, bool is5K) {
    const bool shown[] = {is10, is100, is1K, is5K};
    for (size_t i = 0; i < listButtonChip.size() && i < VALUES.size(); ++i)
        SetCircleButton(listButtonChip[i], shown[i]);
}

void AllButtonChips::SetCircleButton(engine::GameObject* btn, bool isShow) {
    if (!btn) return;
    if (engine::GameObject* ring = btn->Child(1)) ring->SetActive(isShow);
}
