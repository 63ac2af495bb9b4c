#pragma once
#include <string>

#include "core/DialogHandler.h"

namespace engine {
class Text;
}

// The Tiến lên table's short system notice: slides in, and slides out by itself 3 s after
// the last notice it was given. It has no dimming layer of its own.
class PopupNotifiSystem : public DialogHandler {
public:
    static constexpr float REST_Y = 135;
    static constexpr float PARKED_Y = 1000;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr double SHOW_SECONDS = 3.0;

    engine::Text* txtNotifi = nullptr;

    void ShowNotifySystem(const std::string& msg);
    void UpdateNotifuSystem(const std::string& msg);
    // What the table's ShowNotifySystem does: update the banner that is up, otherwise bring
    // it up. A banner caught sliding out comes back with the new text.
    void Present(const std::string& msg);

    void Open() override;
    void Close() override;

    void Bind(engine::Binder& b) override;
    void OnDisable() override;

private:
    void StartClosingTimer();
};
