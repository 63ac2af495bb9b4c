/*
 * Sets up the native video service and forwards show requests to RewardVideo.
 */
#include "rewards/AdmodRewardVideo.h"

#include "rewards/RewardVideo.h"

void AdmodRewardVideo::Start() {
    if (IsTheOne()) RewardVideo::ConfigRewardVideo();
}

void AdmodRewardVideo::Show() { RewardVideo::Show(); }
