#pragma once
// The lobby as the player meets it: the program booted headless, the splash run, the lobby
// shown, on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneBase.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/TableTaiXiu.h"
#include "support/Harness.h"

class LobbyFixture : public ::testing::Test {
protected:
    // A popup's slide is 0.3 s; this is comfortably past it.
    static constexpr double SLIDE = 0.4;

    std::unique_ptr<Harness> h;

    void Open(Harness::Config c = {}) {
        h = std::make_unique<Harness>(c);
        ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<LobbyScene*>(SceneBase::Instance) != nullptr; }, 10));
        h->Steps(2);  // the lobby's first frame
    }

    static LobbyScene* Scene() { return dynamic_cast<LobbyScene*>(SceneBase::Instance); }
    LobbyManager* Manager() const {
        engine::GameObject* root = h->Find("Lobby");
        return root ? root->GetComponent<LobbyManager>() : nullptr;
    }
    TableTaiXiu* Tile(int k) const { return Manager()->listLobbyTable.at(static_cast<size_t>(k)); }

    bool TapTier(const std::string& button) { return h->Tap("Lobby/Tiers/" + button); }
    bool TapTile(int k) { return h->TapObject(Tile(k)->gameObject); }

    // The profile's gold as if a reward had just paid it: the panel follows.
    void SetGold(int64_t gold) {
        LoginResult::gold = gold;
        Scene()->PlayerInfoUpdate();
    }

    static std::string Text(const engine::Text* label) { return label ? label->text : "<no label>"; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }
};
