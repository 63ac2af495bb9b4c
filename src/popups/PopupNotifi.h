#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"

#include "core/DialogHandler.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The notice popup: a title, a body and either one "ok" button (btnSure) or "ok" and
// "cancel". Every button only closes it.
//
// isCloseParent false keeps the layer for the popup the notice sits over (the profile behind
// a name refusal). A layer that holds nothing but the notice goes with it all the same: left
// up empty it would dim the screen and swallow every tap for good.
class PopupNotifi : public DialogHandler {
public:
    static constexpr float REST_Y = 0;
    static constexpr float PARKED_Y = 1500;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::GameObject* btnOk = nullptr;
    engine::GameObject* btnCancel = nullptr;
    engine::GameObject* btnSure = nullptr;
    engine::Text* txtTitler = nullptr;
    engine::Text* txtContent = nullptr;
    bool isCloseParent = true;

    void OpenNotifi(const std::string& titler, const std::string& content, bool isOne, bool _isCloseParent);
    // The same texts and buttons without sliding: for a popup already on screen.
    void SetNotifiInfo(const std::string& titler, const std::string& content, bool isOne, bool _isCloseParent);
    // What a scene's ShowNotifiPopup does: replace the texts of a popup that is showing,
    // otherwise bring up layer and popup and slide it in. A popup caught sliding out is
    // brought back, so the new notice is never lost.
    void Present(const std::string& titler, const std::string& content, bool isOne, bool _isCloseParent);

    // A notice with a way out: btnOk carries `actionText` and, pressed, closes the notice and
    // then runs `action` (the locked table's "Missions"); btnCancel, captioned `closeText`,
    // only closes it. The next notice has its usual buttons again.
    void PresentWithAction(const std::string& titler, const std::string& content, const std::string& actionText,
                           const std::string& closeText, std::function<void()> action);

    // Moves the notice showing now to the foot of the screen, smaller, so that what it reports
    // on stays in sight above it (the wheel's pointers on their segments). The next notice
    // opens in the middle again.
    void RestLow();

    void Open() override;
    void Close() override;

    void Bind(engine::Binder& b) override;
    void Awake() override;

    static constexpr float LOW_SCALE = 0.75f;
    static constexpr float LOW_MARGIN = 12.0f;

private:
    bool LayerHoldsOthers() const;
    void OnOkClick();
    void SetCaption(engine::GameObject* button, const std::string& caption);
    std::function<void()> action;
    bool runAction = false;
    std::string okCaption, cancelCaption;  // the layout's own
    engine::Vec3 restScale{1, 1, 1};       // the layout's own scale
};
