/*
 * Runs one free-gold row: Start picks the caption and native service from the object's name, a tap
 * runs the popup's callback, and Update polls the host for the next video's wait. Rows with no
 * service keep an empty ready line.
 */
#include "rewards/ItemFreeCoin.h"

#include "core/EventListener.h"
#include "core/ExtraText.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rewards/HostActivity.h"
#include "rewards/ItemName.h"
#include "rewards/RewardText.h"

void ItemFreeCoin::Bind(engine::Binder& b) {
    b.Field("btnWatchVideo", btnWatchVideo);
    b.Field("txtContent", txtContent);
    b.Optional("txtReady", txtReady);
}

void ItemFreeCoin::Start() {
    Helper::Init();
    std::string caption = Helper::GetText("watch_video");
    // The shared caption names 2000, so this row swaps in its own amount.
    if (gameObject->name == ItemName::VUNGLE) caption = RewardText::Replace(caption, "2000", "3000");
    if (txtContent) txtContent->SetText(caption);
    if (gameObject->name == ItemName::VUNGLE) service = "Vungle";
    else if (gameObject->name == ItemName::ADMOD_REWARD_VIDEO) service = "RewardVideo";
    EventListener::AddEvent(btnWatchVideo, [this] { OnWatchVideoClick(); });
}

void ItemFreeCoin::OnWatchVideoClick() {
    // Looked up at the tap, so the callback may be set after Start.
    if (_callback) _callback();
}

// Asked every frame while the list is shown, so the countdown moves and a video that becomes
// ready says so without reopening the popup; the label changes only when its text does.
void ItemFreeCoin::Update() {
    if (!txtReady) return;
    std::string line;
    if (!service.empty() && HostActivity::Current()) {
        const NativeArg answer = HostActivity::CallCurrent("videoReadyIn", {service});
        // An answer of another type leaves the line empty, which clears the label.
        if (const int32_t* seconds = std::get_if<int32_t>(&answer)) line = ReadyText(*seconds);
    }
    if (line != txtReady->text) txtReady->SetText(line);
}

std::string ItemFreeCoin::ReadyText(int seconds) {
    if (seconds < 0) return ExtraText::Get("video_none_today");
    if (seconds == 0) return ExtraText::Get("video_ready");
    // Seconds are padded to two digits: 65 gives 1 and "5", shown as "1:05". Minutes are not
    // capped, so 3600 reads "60:00".
    const std::string secs = std::to_string(seconds % 60);
    const std::string clock = std::to_string(seconds / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
    return RewardText::Replace(ExtraText::Get("video_ready_in"), "{t}", clock);
}
