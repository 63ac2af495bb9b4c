#pragma once
// The rewards as the player meets them: the program booted headless into the lobby, on the
// virtual clock, with the simulated native host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "lobby/LobbyScene.h"
#include "popups/PopupNotifi.h"
#include "rewards/PopupGift.h"
#include "rewards/PopupLuckyWheel.h"
#include "rewards/PopupMission.h"
#include "rewards/SimulatedHost.h"
#include "rewards/VideoOverlay.h"
#include "support/Harness.h"

class RewardsFixture : public ::testing::Test {
protected:
    static constexpr double SLIDE = 0.4;
    // 2026-01-01 00:00 UTC, the harness's default moment.
    static constexpr double NEW_YEAR = 1767225600.0;

    std::unique_ptr<Harness> h;

    void Open(Harness::Config c = {}) {
        h.reset();  // an old harness going after the new one came would put the system clock back
        h = std::make_unique<Harness>(c);
        ASSERT_TRUE(h->AdvanceUntil([] { return Lobby() != nullptr; }, 10));
        h->Steps(2);
    }

    static LobbyScene* Lobby() { return dynamic_cast<LobbyScene*>(SceneBase::Instance); }
    PopupGift* Gift() const { return dynamic_cast<PopupGift*>(Lobby()->popupGift); }
    PopupLuckyWheel* Wheel() const { return dynamic_cast<PopupLuckyWheel*>(Lobby()->popupLuckyWheel); }
    PopupMission* Mission() const { return dynamic_cast<PopupMission*>(Lobby()->popupMission); }
    static PopupNotifi* Notice() { return Lobby() ? Lobby()->popupNotifi : nullptr; }
    static SimulatedHost* Host() { return SimulatedHost::Instance(); }

    static bool Shown(const engine::Component* c) { return c && c->gameObject->ActiveInHierarchy(); }
    static std::string Text(const engine::Text* t) { return t ? t->text : "<no label>"; }
    static std::string NoticeText() { return Shown(Notice()) ? Text(Notice()->txtContent) : "<no notice>"; }

    void ShowPopup(DialogHandler* popup) {
        popup->Show();
        h->Advance(SLIDE);
    }
    void ClosePopup(DialogHandler* popup) {
        popup->Close();
        h->Advance(SLIDE);
    }
    void DismissNotice() {
        if (Shown(Notice())) ClosePopup(Notice());
    }

    // The callbacks the host's thread has made are in the queue; one step runs them.
    void LetCallbacksArrive() {
        Host()->WaitForCallbacks();
        h->Steps(1);
    }

    int64_t StoredGold() const {
        auto store = h->ReopenStore();
        return std::stoll(store->GetString("gold0", "-1"));
    }
};
