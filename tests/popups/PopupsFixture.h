#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/GameObject.h"
#include "support/Harness.h"

class PopupNotifi;

// Stands in for the lobby and the tables: it carries every shared popup and records what
// the popups ask of the current scene.
class PopupsTestScene : public SceneBase {
public:
    struct Notice {
        std::string titler, content;
        bool isOne = false, isCloseParent = true;
    };
    std::vector<Notice> notices;
    int infoUpdates = 0;
    int avatarUpdates = 0;
    int sceneLeaves = 0;
    PopupNotifi* popupNotifi = nullptr;

    void ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                         bool isCloseParent) override;
    void PlayerInfoUpdate() override { ++infoUpdates; }
    void PlayerUpdateAvatar() override { ++avatarUpdates; }
    void LoadScene() override;
    void ResizeCamera() override;
    void Bind(engine::Binder& b) override;
};

// Boots the program headless, then replaces the splash by the test scene with a known profile.
class PopupsTest : public ::testing::Test {
protected:
    static constexpr const char* ROOT = "PopupsTest/";
    // The scene the loading overlay is sent to.
    static constexpr const char* TARGET_SCENE = "PopupsTargetScene";

    void SetUp() override { Start("en"); }
    void TearDown() override { harness.reset(); }
    // A fresh run in this language (the profile and the store start over).
    void Start(const std::string& lang);

    Harness& H() { return *harness; }
    engine::GameObject* Find(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool Tap(const std::string& path);
    std::string Label(const std::string& path) const;
    std::string Sprite(const std::string& path) const;
    // The stored text of a key, or "<none>".
    std::string Stored(const std::string& key);
    // The scene's one popup of this type, shown or not.
    template <class T>
    T* Popup() const {
        engine::GameObject* root = harness->Find("PopupsTest");
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }

    PopupsTestScene* scene = nullptr;
    std::unique_ptr<Harness> harness;
};
