#pragma once
#include <string>

#include "core/DialogHandler.h"

namespace engine {
class Text;
}

// The betting tables' message banner. With isAutoFinish it leaves by itself 2 s after it
// was shown; when it has gone it runs the opener's callback once.
class PopupMessanger : public DialogHandler {
public:
    static constexpr float REST_Y = 0;
    static constexpr float PARKED_Y = 2000;
    static constexpr float SLIDE_SECONDS = 0.4f;
    static constexpr double SHOW_SECONDS = 2.0;

    // Fetched each time the banner becomes active (its first label).
    engine::Text* txtNotify = nullptr;
    bool isAutoFinish = false;

    void ShowNotify(const std::string& msg);
    void UpdateNotify(const std::string& msg);
    void SetNotify(const std::string& msg);
    // What the tables do: set isAutoFinish, then update a banner that is up or bring it up
    // (a banner caught sliding out comes back).
    void Present(const std::string& msg, bool autoFinish);

    void Open() override;
    void Close() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();
};
