#pragma once
#include "core/DialogHandler.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// "Exit?" with yes and no: the lobby's quit and the Tiến lên table's leave. The opener sets
// _okCallback before Open(); only a yes on that same opening runs it.
class PopupExitGame : public DialogHandler {
public:
    static constexpr float REST_Y = 0;
    static constexpr float YES_PARKED_Y = 2000;
    static constexpr float NO_PARKED_Y = 1500;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::GameObject* btnOk = nullptr;
    engine::GameObject* btnCancel = nullptr;
    engine::Text* txtTitler = nullptr;
    engine::Text* txtContent = nullptr;

    void OnOkClick();
    void OnCancelClick();

    void Open() override;
    void Close() override;

    void Bind(engine::Binder& b) override;
    void Awake() override;
};
