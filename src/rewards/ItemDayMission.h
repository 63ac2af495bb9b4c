#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

// One of the day's play missions in the missions popup: what to do, how far the player is
// ("3/5"), the prize, and a claim button that wakes once the goal is done.
class ItemDayMission : public engine::Component {
public:
    engine::Text* txtContent = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::Button* btnClaim = nullptr;
    engine::Text* txtClaim = nullptr;

    // Shows today's state of `goalId`; an empty id hides the row.
    void Show(const std::string& goalId);
    const std::string& GoalId() const { return goalId; }
    void OnClaimClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    std::string goalId;
};
