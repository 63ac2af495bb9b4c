/*
 * Builds the small scene the popup tests run in and the helpers they look at it with. Start makes
 * a fresh harness, registers the test scene and an almost empty target scene, fills in a known
 * profile, loads the scene and keeps a pointer to its component. That component records notices
 * and scene leaves, so tests can count requests without following their effects.
 */
#include "PopupsFixture.h"

#include <nlohmann/json.hpp>

#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "frame/LoginResult.h"
#include "popups/PopupChoosenAvatar.h"
#include "popups/PopupHelp.h"
#include "popups/PopupLoading.h"
#include "popups/PopupMenu.h"
#include "popups/PopupNavigator.h"
#include "popups/PopupNotifi.h"
#include "popups/PopupPersional.h"
#include "popups/PopupSetting.h"

namespace {

// Every popup as a scene includes it; the notice comes after the profile, so it sits on top.
const char* const TEST_LAYOUT = R"({
  "name": "PopupsTest", "anchor": "stretch", "size": [0, 0],
  "components": [{ "type": "PopupsTestScene", "fields": { "popupNotifi": "LayerNotifi/PopupNotifi" } }],
  "children": [
    { "name": "Felt", "anchor": "stretch", "size": [0, 0], "image": { "sprite": "felt" } },
    { "name": "Caption", "anchor": "top", "pos": [0, -50], "size": [900, 60],
      "text": { "value": "Dade", "size": 40, "bold": true, "color": "#F2C14E" } },
    { "prefab": "popup_navigator" },
    { "prefab": "popup_persional" },
    { "prefab": "popup_setting" },
    { "prefab": "popup_help" },
    { "prefab": "popup_menu" },
    { "prefab": "popup_notifi" },
    { "prefab": "popup_loading" }
  ]
})";

}  // namespace

void PopupsTestScene::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                      bool isCloseParent) {
    // Recorded before the null check, so a test that clears popupNotifi still sees the request.
    notices.push_back({titler, content, isOne, isCloseParent});
    if (popupNotifi) popupNotifi->Present(titler, content, isOne, isCloseParent);
}

void PopupsTestScene::LoadScene() {
    // Counts the leave and then lets the base class carry it out.
    ++sceneLeaves;
    SceneBase::LoadScene();
}

void PopupsTestScene::ResizeCamera() { engine::Engine::Get().SetFixedAspect(1.6f); }

// The name matches the key under "fields" in the layout above.
void PopupsTestScene::Bind(engine::Binder& b) { b.Optional("popupNotifi", popupNotifi); }

void PopupsTest::Start(const std::string& lang) {
    // The old harness is destroyed before the next is made, so two never exist side by side.
    harness.reset();
    Harness::Config config;
    config.lang = lang;
    harness = std::make_unique<Harness>(config);
    // Must come before the scene is loaded, because the layout names this component type.
    engine::Layout::RegisterComponent<PopupsTestScene>("PopupsTestScene");
    auto& scenes = H().Engine().Scenes();
    scenes.Register("PopupsTestScene", [](engine::Scene& s) {
        auto node =
            std::make_shared<engine::LayoutNode>(engine::LayoutNode{nlohmann::json::parse(TEST_LAYOUT), "popups_test"});
        engine::Layout::BuildNode(node, s.Root());
    });
    scenes.Register(TARGET_SCENE, [](engine::Scene& s) { s.Root()->CreateChild("Target"); });

    // Known values the tests compare with, such as 12345 gold shown as 12.35K. They are set and
    // saved before the scene loads, so the popups find them in place; saving to 0 fills the keys
    // that end in 0, like username0.
    LoginResult::userName = "Player1234";
    LoginResult::pathAvatar = "avatar2";
    LoginResult::gold = 12345;
    LoginResult::win = 3;
    LoginResult::lose = 1;
    LoginResult::Save(0);
    ASSERT_TRUE(scenes.LoadNow("PopupsTestScene"));
    H().Steps(1);
    // The root object takes its name from the layout, "PopupsTest", not from the scene,
    // "PopupsTestScene".
    engine::GameObject* root = H().Find("PopupsTest");
    ASSERT_NE(root, nullptr);
    scene = root->GetComponent<PopupsTestScene>();
    ASSERT_NE(scene, nullptr);
    // SceneBase::Instance must be this scene's component, not one left from an earlier Start.
    ASSERT_EQ(SceneBase::Instance, scene);
}

// Tests give paths below the scene's root; ROOT is put in front here and in the helpers below.
engine::GameObject* PopupsTest::Find(const std::string& path) const { return harness->Find(ROOT + path); }

bool PopupsTest::Shown(const std::string& path) const { return harness->IsShown(ROOT + path); }

bool PopupsTest::Tap(const std::string& path) { return harness->Tap(ROOT + path); }

std::string PopupsTest::Label(const std::string& path) const { return harness->Label(ROOT + path); }

std::string PopupsTest::Sprite(const std::string& path) const {
    engine::GameObject* o = Find(path);
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    // A missing object or image gives a text with the path in it, so the comparison fails readably
    // and no null is followed.
    return img ? img->Sprite() : "<no image at " + path + ">";
}

std::string PopupsTest::Stored(const std::string& key) {
    auto text = H().Store().FindString(key);
    // Tells a key that was never stored from one stored as an empty text.
    return text ? *text : "<none>";
}
