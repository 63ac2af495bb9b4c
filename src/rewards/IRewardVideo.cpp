/*
 * Translates method names sent by the native side into member calls. Only the rewarded and
 * not-ready reports lead to work; the other known names run empty bodies.
 */
#include "rewards/IRewardVideo.h"

#include "engine/MainThreadQueue.h"
#include "rewards/VideoReward.h"

void IRewardVideo::Invoke(const std::string& method, const NativeArgs& args) {
    if (method == "onRewarded") onRewarded();
    else if (method == "onNotReady") onNotReady();
    else if (method == "onRewardedVideoAdLeftApplication") onRewardedVideoAdLeftApplication();
    else if (method == "onRewardedVideoAdClosed") onRewardedVideoAdClosed();
    else if (method == "onRewardedVideoAdFailedToLoad") onRewardedVideoAdFailedToLoad(Arg<int32_t>(args, 0));
    else if (method == "onRewardedVideoAdLoaded") onRewardedVideoAdLoaded();
    else if (method == "onRewardedVideoAdOpened") onRewardedVideoAdOpened();
    else if (method == "onRewardedVideoStarted") onRewardedVideoStarted();
    else UnknownMethod(method);
}

void IRewardVideo::onRewarded() {
    // The queued routine captures nothing, so it does not need this object to be alive when it
    // runs.
    engine::MainThreadQueue::Post([] { VideoReward::Pay(REWARD); });
}

void IRewardVideo::onNotReady() {
    engine::MainThreadQueue::Post([] { VideoReward::NotReady(); });
}
