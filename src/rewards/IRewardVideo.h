#pragma once
#include "rewards/NativeProxy.h"

// The callback object of the native rewarded-video service ("com.orvek.dade.IRewardVideo").
// Its methods may run on any thread: each one only queues its routine for the main thread.
class IRewardVideo : public NativeProxy {
public:
    static constexpr const char* INTERFACE = "com.orvek.dade.IRewardVideo";
    static constexpr int64_t REWARD = 2000;

    const char* InterfaceName() const override { return INTERFACE; }
    void Invoke(const std::string& method, const NativeArgs& args) override;

    void onRewarded();
    void onNotReady();
    void onRewardedVideoAdLeftApplication() {}
    void onRewardedVideoAdClosed() {}
    void onRewardedVideoAdFailedToLoad(int32_t errorCode) {}
    void onRewardedVideoAdLoaded() {}
    void onRewardedVideoAdOpened() {}
    void onRewardedVideoStarted() {}
};
