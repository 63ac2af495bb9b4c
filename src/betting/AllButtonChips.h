#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

// The local player's chip selector: 10, 100, 1K and 5K, one selected at a time (its ring shown).
// The selection is what the player's door clicks bet: it tells the table through _chipCallback.
class AllButtonChips : public engine::Component {
public:
    static constexpr std::array<int64_t, 4> VALUES{10, 100, 1000, 5000};

    std::vector<engine::GameObject*> listButtonChip;  // in the order of VALUES; child 1 is the ring
    std::function<void(int64_t)> _chipCallback;
    int64_t goldBet = 10;

    void OnChips10Click() { Select(0); }
    void OnChips100Click() { Select(1); }
    void OnChips1KClick() { Select(2); }
    void OnChips5KClick() { Select(3); }
    void SetSwitchCircleButton(bool is10, bool is100, bool is1K, bool is5K);
    void SetCircleButton(engine::GameObject* btn, bool isShow);

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void Select(size_t index);
};
