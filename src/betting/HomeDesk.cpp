/*
 * Shows one notice at a time on a table's banner: ShowNotify fades the text in and starts a timer,
 * whose end calls FadeOut, and the panel goes once the text has faded. The fade handle and the
 * scheduled "notify" call are the shared state, and a new notice replaces both.
 */
#include "betting/HomeDesk.h"

#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

void HomeDesk::Bind(engine::Binder& b) {
    b.Field("bgNotify", bgNotify);
    b.Field("txtNotifi", txtNotifi);
}

void HomeDesk::Start() {
    // A notice asked for in the table's first frame is already up; leave it be.
    if (bgNotify && !fade.IsActive() && !engine::Scheduler::IsScheduled(this, "notify")) bgNotify->SetActive(false);
    Helper::Init();
}

// Null when the member, its scene, the root or the banner is missing, so callers test the result.
HomeDesk* HomeDesk::Of(const engine::GameObject* member) {
    const engine::Scene* scene = member ? member->OwnerScene() : nullptr;
    return scene && scene->Root() ? scene->Root()->GetComponentInChildren<HomeDesk>(true) : nullptr;
}

bool HomeDesk::IsShowing() const { return bgNotify && bgNotify->ActiveSelf(); }

void HomeDesk::ShowNotify(const std::string& msg, double timeDelay) {
    // A fade-out still running would hide the new text before its time.
    fade.Kill(false);
    if (bgNotify) bgNotify->SetActive(true);
    if (txtNotifi) {
        fade = engine::Tweens::Play(engine::Tweens::Fade(txtNotifi, 1.0f, FADE_SECONDS));
        txtNotifi->SetText(msg);
    }
    WaitTimeDelay(timeDelay, [this] { FadeOut(); });
}

// Cancelling first keeps an older notice's timer from cutting the new one short. The time includes
// the fade-in: a 5 s notice starts to fade at 5 s and its panel goes at 5.3 s.
void HomeDesk::WaitTimeDelay(double time, std::function<void()> _callback) {
    engine::Scheduler::CancelAll(this);
    engine::Scheduler::After(this, "notify", time, std::move(_callback));
}

void HomeDesk::FadeOut() {
    fade.Kill(false);
    if (!txtNotifi) {
        if (bgNotify) bgNotify->SetActive(false);
        return;
    }
    auto out = engine::Tweens::Fade(txtNotifi, 0.0f, FADE_SECONDS);
    out->OnComplete([this] {
        if (bgNotify) bgNotify->SetActive(false);
    });
    fade = engine::Tweens::Play(out);
}

void HomeDesk::NotifyStartBet() { ShowNotify(Helper::GetText("homedesk_startbet"), START_BET_SECONDS); }

void HomeDesk::NotifySymmetrical() { ShowNotify(Helper::GetText("homedesk_cancua"), CAN_CUA_SECONDS); }

void HomeDesk::NotifyStartGame() {
    // The 5 is fixed text and has to match GameXocDia::NEXT_ROUND_NOTICE_FROM.
    ShowNotify(Helper::GetText("game_start_after") + " 5 " + Helper::GetText("second"), START_GAME_SECONDS);
}
