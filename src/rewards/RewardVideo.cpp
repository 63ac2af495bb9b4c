/*
 * Forwards to the current host activity; ConfigRewardVideo comes before Show, so that the host has
 * an object to report to.
 */
#include "rewards/RewardVideo.h"

#include <memory>

#include "rewards/HostActivity.h"
#include "rewards/IRewardVideo.h"

void RewardVideo::ConfigRewardVideo() {
    HostActivity::CallCurrent("setRewardVideoInterface", {std::make_shared<IRewardVideo>()});
}

void RewardVideo::Show() { HostActivity::CallCurrent("showRewardVideo"); }
