#pragma once
#include "core/DialogHandler.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The betting tables' "leave the table?" with yes and no. Yes runs the opener's callback
// once the popup has gone; no drops it.
class PopupLeaveGame : public DialogHandler {
public:
    static constexpr float REST_Y = 0;
    static constexpr float PARKED_Y = 2000;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::Text* txtTitler = nullptr;
    engine::Text* txtContent = nullptr;
    engine::GameObject* btnYes = nullptr;
    engine::GameObject* btnNo = nullptr;

    void OnYesClick();
    void OnNoClick();

    void Open() override;
    void Close() override;

    void Bind(engine::Binder& b) override;
    void Awake() override;
};
