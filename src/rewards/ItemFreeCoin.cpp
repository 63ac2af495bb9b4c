/*
 * Fills in an offer row's caption and passes its button's clicks to the callback.
 */
#include "rewards/ItemFreeCoin.h"

#include "core/EventListener.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rewards/ItemName.h"
#include "rewards/RewardText.h"

void ItemFreeCoin::Bind(engine::Binder& b) {
    b.Field("btnWatchVideo", btnWatchVideo);
    b.Field("txtContent", txtContent);
}

void ItemFreeCoin::Start() {
    Helper::Init();
    std::string caption = Helper::GetText("watch_video");
    // The shared caption is worded for 2000, so this one row has the figure swapped.
    if (gameObject->name == ItemName::VUNGLE) caption = RewardText::Replace(caption, "2000", "3000");
    if (txtContent) txtContent->SetText(caption);
    EventListener::AddEvent(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

void ItemFreeCoin::OnWatchVideoClick() {
    // Checked at the click, so the callback may be set after Start.
    if (_callback) _callback();
}
