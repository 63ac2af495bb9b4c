/*
 * Maps the native side's method names to routines and posts those with an effect to the main
 * thread. The gold hangs on onAdEnd alone; onVideoView pays nothing, so a watched video that
 * reports both is paid once.
 */
#include "rewards/VungleResult.h"

#include "engine/MainThreadQueue.h"
#include "rewards/VideoReward.h"

void VungleResult::Invoke(const std::string& method, const NativeArgs& args) {
    if (method == "onAdEnd") onAdEnd();
    else if (method == "onNotReady") onNotReady();
    else if (method == "onVideoView") onVideoView();
    else if (method == "onAdStart") onAdStart();
    else if (method == "onAdPlayableChanged") onAdPlayableChanged(Arg<bool>(args, 0));
    else if (method == "onAdUnavailable") onAdUnavailable(Arg<std::string>(args, 0));
    else UnknownMethod(method);
}

void VungleResult::onAdEnd() {
    engine::MainThreadQueue::Post([] { VideoReward::Pay(REWARD); });
}

void VungleResult::onNotReady() {
    engine::MainThreadQueue::Post([] { VideoReward::NotReady(); });
}
