// The registry of scenes is the one place a game is stated: every scene in it is registered, and
// the lobby's game controls and the registry's lobby entries name each other, so no button
// hides for want of a line and no line names a control the lobby does not have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "lobby/LobbyBase.h"
#include "lobby/LobbyGameEntry.h"
#include "support/Harness.h"

namespace {

TEST(GameRegistry, EachGameIsOneLineTheLobbyOpensItFrom) {
    Harness h;
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.SceneName() == GameConfig::LobbyScene; }, 10));
    h.Steps(2);
    const std::vector<GameScene>& scenes = GameRegistry::Scenes();
    ASSERT_FALSE(scenes.empty());

    std::set<std::string> entries;
    for (const GameScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        EXPECT_TRUE(h.Engine().Scenes().Has(scene.name));
        if (scene.lobbyEntry.empty()) continue;
        EXPECT_TRUE(entries.insert(scene.lobbyEntry).second) << "two games behind " << scene.lobbyEntry;
        EXPECT_EQ(GameRegistry::OpenedBy(scene.lobbyEntry), &scene);
        EXPECT_NE(h.Find("Lobby")->FindDeep(scene.lobbyEntry), nullptr)
            << "the lobby has no control named " << scene.lobbyEntry;
    }
    EXPECT_TRUE(entries.contains(LobbyBase::STAKE_TABLES)) << "no game behind the stake tables";

    std::vector<LobbyGameEntry*> buttons;
    h.Find("Lobby")->GetComponentsInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    for (const LobbyGameEntry* button : buttons) {
        EXPECT_TRUE(entries.contains(button->gameObject->name)) << button->gameObject->name << " opens no game";
        EXPECT_TRUE(button->gameObject->ActiveSelf()) << button->gameObject->name;
    }
    EXPECT_EQ(GameRegistry::OpenedBy(""), nullptr);
    EXPECT_EQ(GameRegistry::OpenedBy("BtnNoSuchGame"), nullptr);
}

}  // namespace
