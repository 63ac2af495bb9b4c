#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Component.h"
#include "rewards/HostActivity.h"
#include "rewards/VideoAllowance.h"
#include "rewards/VideoStage.h"

namespace engine {
class Binder;
}
class SimulatedAdColony;
class VideoOverlay;

// The native side on the desktop: it answers the host activity's methods as the Android side
// would, "plays" a video on the overlay, and calls the callback objects back from a thread of
// its own, so their routines reach the game only through the main-thread queue. Whether it has
// videos to show is its setting (the command line's --videos on|off). It lives on its own
// object that survives every scene, and stops its thread when that object goes.
// Like a real network, each service fills only VideoAllowance::DAILY_VIDEOS times a day, with a
// cool-down after each video; past that it answers "not ready", and "videoReadyIn" (a service's
// name: "RewardVideo" or "Vungle") tells the missions how many seconds are left (-1: none today).
class SimulatedHost : public engine::Component, public HostActivity, public VideoStage {
public:
    static constexpr float VIDEO_SECONDS = 6.0f;
    // Whether the simulated services have a video ready; set before the host wakes.
    static inline bool videosAvailable = true;

    VideoOverlay* overlay = nullptr;

    SimulatedHost();
    ~SimulatedHost() override;

    static SimulatedHost* Instance() { return instance; }

    NativeArg Call(const std::string& method, const NativeArgs& args) override;

    // --- VideoStage: the videos play on the overlay, the callbacks come from the host's thread ---
    bool HasVideos() const override { return videosAvailable; }
    bool PlayVideo(VideoAllowance& allowance, std::function<void()> started,
                   std::function<void(bool watched)> ended) override;
    bool IsPlaying() const override;
    std::optional<int> ReadyIn(const VideoAllowance& allowance) const override;

    // Blocks until every callback handed to the host's thread has been made (tests).
    void WaitForCallbacks();

    void Bind(engine::Binder& b) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Runs `job` on the host's thread, in order.
    void Later(std::function<void()> job);
    // Calls `methods` on `proxy`, one after the other, from the host's thread.
    void CallBack(const std::shared_ptr<NativeProxy>& proxy, std::vector<std::string> methods);
    void Show(const std::shared_ptr<NativeProxy>& proxy, VideoAllowance& allowance, std::vector<std::string> onStart,
              std::vector<std::string> onWatched, std::vector<std::string> onForfeit);
    void Run();
    void Stop();

    // The host that survives the scenes, for the bridge's calls, which come from no object.
    static inline SimulatedHost* instance = nullptr;
    std::shared_ptr<NativeProxy> rewardVideo;
    std::shared_ptr<NativeProxy> vungle;
    VideoAllowance rewardVideoAllowance, vungleAllowance;
    std::unique_ptr<SimulatedAdColony> adColony;

    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> jobs;
    int running = 0;
    bool stopping = false;
};
