/*
 * Fills the list of video offers and slides the popup in and out. Start wires the quit button and
 * the title, then SetCallBack gives a row its action according to the name of its game object.
 * Closing takes two steps: Close starts the slide, and Finish, passed along as its callback, hides
 * the popup.
 */
#include "rewards/PopupMission.h"

#include "core/EventListener.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rewards/AdmodRewardVideo.h"
#include "rewards/ItemFreeCoin.h"
#include "rewards/ItemName.h"
#include "rewards/VideoReward.h"
#include "rewards/Vungle.h"

void PopupMission::Bind(engine::Binder& b) {
    b.Field("btnQuit", btnQuit);
    b.Field("txtTitler", txtTitler);
    b.Field("listItemVideo", listItemVideo);
}

void PopupMission::Start() {
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("mission_titler"));
    SetCallBack();
}

// The service is looked up when the row is tapped; one that does not exist (yet, or any more)
// answers as a service without a video would.
void PopupMission::SetCallBack() {
    // Null entries are skipped, and a row whose name matches neither service keeps the callback it
    // already had.
    for (ItemFreeCoin* row : listItemVideo) {
        if (!row) continue;
        const std::string& name = row->gameObject->name;
        if (name == ItemName::VUNGLE) {
            row->_callback = [] {
                if (Vungle::Instance) Vungle::Instance->Show();
                else VideoReward::NotReady();
            };
        } else if (name == ItemName::ADMOD_REWARD_VIDEO) {
            row->_callback = [] {
                if (AdmodRewardVideo::Instance) AdmodRewardVideo::Instance->Show();
                else VideoReward::NotReady();
            };
        }
    }
}

void PopupMission::OnQuitClick() { Close(); }

void PopupMission::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupMission::Close() {
    // Hiding is left to the callback, since hiding here would cut the slide short.
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Finish(); });
}

void PopupMission::Finish() { Hide(true); }
