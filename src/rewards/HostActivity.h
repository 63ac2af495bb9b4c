#pragma once
#include <string>

#include "rewards/NativeProxy.h"

// The bridge to the app's native side: the host activity, reached by its methods' names
// ("setRewardVideoInterface", "showRewardVideo", "vungleInit", "showVungle", "isVungleReady",
// "showFullAdsWhenExit"). On Android a JNI host forwards each call to the Java activity; on the
// desktop the simulated host answers. Nothing else in the game knows which one it talks to.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Main thread only. The result is nothing unless the method gives one (a bool for "isVungleReady").
    virtual NativeArg Call(const std::string& method, const NativeArgs& args) = 0;

    // The activity of this run, or none (the calls are then dropped with a log line).
    static HostActivity* Current();
    static void Install(HostActivity* host);
    // Takes `host` away if it is the current one.
    static void Uninstall(HostActivity* host);

    // Calls `method` on the current activity; none there: one log line, nothing called.
    static NativeArg CallCurrent(const std::string& method, const NativeArgs& args = {});
};
