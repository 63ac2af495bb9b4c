#include "rewards/VideoReward.h"

#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/MainThreadQueue.h"
#include "frame/Wallet.h"
#include "rewards/RewardText.h"

void VideoReward::Pay(int64_t amount) {
    Helper::Init();
    const std::string message =
        RewardText::Replace(Helper::GetText("kick_advertisement"), "10", std::to_string(amount));
    Wallet::Add(amount);
    Wallet::Commit();
    Announce(message, NOTICE_TRIES, true);
}

void VideoReward::NotReady() {
    Helper::Init();
    Announce(Helper::GetText("video_not_ready"), NOTICE_TRIES, false);
}

// Between two scenes nobody is current: the gold is already kept, and the notice waits for
// the next scene rather than being lost.
void VideoReward::Announce(const std::string& content, int triesLeft, bool refreshPanel) {
    SceneBase* scene = SceneBase::Instance;
    if (!scene) {
        if (triesLeft > 0)
            engine::MainThreadQueue::Post(
                [content, triesLeft, refreshPanel] { Announce(content, triesLeft - 1, refreshPanel); });
        return;
    }
    scene->ShowNotifiPopup(Helper::GetText("notifi"), content, true, false);
    if (refreshPanel) scene->PlayerInfoUpdate();
}
