/*
 * Plays the lobby's rewards in an endless ring of gift, video and wheel. Each step acts, then
 * schedules the next by a fixed delay, without waiting for a popup to report back. A full round
 * takes 61 + 8 + 15 = 84 seconds.
 */
#include "lobby/LobbyAutoplay.h"

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "lobby/LobbyBase.h"
#include "rewards/AdmodRewardVideo.h"
#include "rewards/PopupGift.h"
#include "rewards/PopupLuckyWheel.h"

void LobbyAutoplay::AddTo(LobbyBase& lobby) {
    if (!GameStatic::autoplay || GameStatic::sceneAfterStartup != GameConfig::LobbyScene) return;
    lobby.gameObject->AddComponent<LobbyAutoplay>()->lobby = &lobby;
}

void LobbyAutoplay::Start() { ClaimGift(); }

void LobbyAutoplay::ClaimGift() {
    auto* gift = lobby ? dynamic_cast<PopupGift*>(lobby->popupGift) : nullptr;
    // A lobby without the gift popup goes straight to the video, which shortens the round to 23
    // seconds.
    if (!gift) return WatchVideo();
    gift->Show();
    engine::Scheduler::After(this, "gift", GIFT_SECONDS, [this, gift] {
        gift->OnGetClick();
        gift->Close();
        WatchVideo();
    });
}

void LobbyAutoplay::WatchVideo() {
    if (AdmodRewardVideo::Instance) AdmodRewardVideo::Instance->Show();
    // The timer is set even when there is no video to show, so the ring goes on.
    engine::Scheduler::After(this, "video", VIDEO_SECONDS, [this] { SpinWheel(); });
}

void LobbyAutoplay::SpinWheel() {
    auto* wheel = lobby ? dynamic_cast<PopupLuckyWheel*>(lobby->popupLuckyWheel) : nullptr;
    if (wheel) {
        wheel->Show();
        // The day's spin, when there is one left; the wheel pays when it stops by itself.
        if (wheel->countSpin > 0) wheel->OnLuckyClick();
    }
    engine::Scheduler::After(this, "wheel", WHEEL_SECONDS, [this, wheel] {
        if (wheel) wheel->Close();
        ClaimGift();
    });
}
