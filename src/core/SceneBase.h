#pragma once
#include <string>

#include "engine/Component.h"

// The base of every scene controller. While a scene after the splash is shown it is
// `Instance`; popups, seats and rewards reach the current scene only through it.
class SceneBase : public engine::Component {
public:
    static SceneBase* Instance;

    // The seven notifications, in slot order.
    virtual void ExitEvent() {}
    // Leave this scene. The base only switches sound effects off for the scene change.
    virtual void LoadScene();
    virtual void ShowNotifySystem(const std::string& msg) {}
    virtual void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                 bool isCloseParent) {}
    virtual void PlayerInfoUpdate() {}
    virtual void PlayerUpdateAvatar() {}
    virtual void ResizeCamera() {}
    // The app goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool paused) {}
    // Whether this scene can show itself again in a newly chosen language now, and doing it.
    // A table cannot without ending its round, so the settings offer the choice in the lobby.
    virtual bool CanApplyLanguage() const { return false; }
    virtual void ApplyLanguage() {}

    // Creation step: ResizeCamera(), then the sound flag from the stored switch.
    void Awake() override;
    // Scenes shown after the splash register as Instance while active.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // False for the splash, which never becomes Instance.
    virtual bool RegistersAsInstance() const { return true; }
};
