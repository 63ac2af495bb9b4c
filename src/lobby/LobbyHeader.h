#pragma once
#include "engine/Component.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The lobby's header on any screen shape: the logo and its line of game names sit in the
// room left between the player's panel and the header's buttons. Where that room is narrow
// (4:3, or a tall screen seen through its 1.25 canvas) the logo shrinks to fit and the
// game names give way, so nothing in the header overlaps.
class LobbyHeader : public engine::Component {
public:
    // Free space kept at each side of the logo.
    static constexpr float GAP_MARGIN = 12.0f;
    // The logo is never drawn smaller than this.
    static constexpr float MIN_LOGO_SCALE = 0.55f;

    engine::GameObject* logo = nullptr;
    engine::Text* subtitle = nullptr;
    engine::GameObject* leftEdge = nullptr;   // the header's left neighbour (the player's panel)
    engine::GameObject* rightEdge = nullptr;  // the leftmost of the header's buttons, label included

    void Fit();
    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    float fittedWidth = 0;
    float designX = 0;  // the logo's place in the layout
};
