#pragma once
#include "rewards/NativeProxy.h"

// The callback object of the native Vungle service ("com.orvek.dade.IVungle"). Its methods may
// run on any thread: each one only queues its routine for the main thread.
class VungleResult : public NativeProxy {
public:
    static constexpr const char* INTERFACE = "com.orvek.dade.IVungle";
    static constexpr int64_t REWARD = 3000;

    const char* InterfaceName() const override { return INTERFACE; }
    void Invoke(const std::string& method, const NativeArgs& args) override;

    void onAdEnd();
    void onNotReady();
    void onVideoView() {}
    void onAdStart() {}
    void onAdPlayableChanged(bool isAdPlayable) {}
    void onAdUnavailable(const std::string& reason) {}
};
