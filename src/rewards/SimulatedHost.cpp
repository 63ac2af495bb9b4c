/*
 * Answers the bridge's calls by method name, plays the videos on the overlay and reports back
 * through a queue of jobs. The set-up calls store a callback proxy; a show call goes through Show
 * to PlayVideo, which checks and updates the service's allowance. Every callback passes through
 * Later, which keeps the jobs in order and starts the worker thread with the first one. The queue,
 * the running count and the stopping flag are shared with that thread under the mutex, while the
 * allowances stay on the main thread.
 */
#include "rewards/SimulatedHost.h"

#include "engine/Binder.h"
#include "engine/CivilDate.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "rewards/AdColonySdk.h"
#include "rewards/SimulatedAdColony.h"
#include "rewards/VideoOverlay.h"

SimulatedHost::SimulatedHost() : adColony(std::make_unique<SimulatedAdColony>(*this)) {}

// OnDestroy stops the thread too, and a second Stop finds nothing left to join. The call is needed
// here because destroying a std::thread that is still joinable ends the program.
SimulatedHost::~SimulatedHost() { Stop(); }

void SimulatedHost::Bind(engine::Binder& b) { b.Field("overlay", overlay); }

void SimulatedHost::Awake() {
    instance = this;
    HostActivity::Install(this);
    AdColonySdk::Install(adColony.get());
}

void SimulatedHost::OnDestroy() {
    HostActivity::Uninstall(this);
    AdColonySdk::Uninstall(adColony.get());
    if (instance == this) instance = nullptr;
    Stop();
}

NativeArg SimulatedHost::Call(const std::string& method, const NativeArgs& args) {
    // An index past the end or an argument of another type gives a null proxy, which Show later
    // treats as a service not set up.
    auto proxyAt = [&args](size_t index) {
        const auto* proxy = index < args.size() ? std::get_if<std::shared_ptr<NativeProxy>>(&args[index]) : nullptr;
        return proxy ? *proxy : nullptr;
    };
    if (method == "setRewardVideoInterface") {
        rewardVideo = proxyAt(0);
    } else if (method == "showRewardVideo") {
        Show(rewardVideo, rewardVideoAllowance, {"onRewardedVideoAdOpened", "onRewardedVideoStarted"},
             {"onRewarded", "onRewardedVideoAdClosed"}, {"onRewardedVideoAdClosed"});
    } else if (method == "vungleInit") {
        vungle = proxyAt(1);
        if (vungle) {
            // The setting and the proxy are copied into the job, so the worker does not read the
            // host's members.
            const bool playable = videosAvailable;
            auto proxy = vungle;
            Later([proxy, playable] { proxy->Invoke("onAdPlayableChanged", {playable}); });
        }
    } else if (method == "showVungle") {
        Show(vungle, vungleAllowance, {"onAdStart"}, {"onVideoView", "onAdEnd"}, {});
    } else if (method == "isVungleReady") {
        return ReadyIn(vungleAllowance) == 0 && !IsPlaying();
    } else if (method == "videoReadyIn") {
        const auto* service = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        const VideoAllowance* allowance = !service                    ? nullptr
                                          : *service == "RewardVideo" ? &rewardVideoAllowance
                                          : *service == "Vungle"      ? &vungleAllowance
                                                                      : nullptr;
        const std::optional<int> seconds = allowance ? ReadyIn(*allowance) : std::nullopt;
        // This tests whether there is an answer, not its value: 0 seconds, meaning ready now, is
        // returned as well. An unknown service falls through to the empty result.
        if (seconds) return int32_t{*seconds};
    } else if (method == "showFullAdsWhenExit") {
        engine::Log("Simulated host: no full-screen advertisement on the desktop.");
    } else {
        engine::LogOnce("The simulated host has no method '" + method + "'.");
    }
    return {};
}

void SimulatedHost::Show(const std::shared_ptr<NativeProxy>& proxy, VideoAllowance& allowance,
                         std::vector<std::string> onStart, std::vector<std::string> onWatched,
                         std::vector<std::string> onForfeit) {
    if (!proxy) {
        engine::LogOnce("Simulated host: a video was asked for before its service was set up.");
        return;
    }
    const bool played = PlayVideo(
        allowance, [this, proxy, onStart] { CallBack(proxy, onStart); },
        [this, proxy, onWatched, onForfeit](bool watched) { CallBack(proxy, watched ? onWatched : onForfeit); });
    if (!played) CallBack(proxy, {"onNotReady"});
}

bool SimulatedHost::PlayVideo(VideoAllowance& allowance, std::function<void()> started,
                              std::function<void(bool)> ended) {
    // An empty ReadyIn also differs from 0, so a null overlay is turned away before the second
    // test uses it.
    if (ReadyIn(allowance) != 0 || overlay->IsPlaying()) return false;
    // Counted at the start, so a video broken off uses up one of the day's turns as well.
    allowance.Played(engine::CivilDate::KeyDay().Text());
    // Queued before the overlay starts, so the start is reported ahead of the end. The allowance
    // is held by reference below and must outlive the video.
    Later(std::move(started));
    // The overlay reports on the main thread, where the allowance is kept.
    overlay->Play(VIDEO_SECONDS, [this, &allowance, ended = std::move(ended)](bool watched) {
        // The cool-down runs from the end of the video, whether or not it was watched through.
        allowance.Ended(engine::WallClock::EpochSeconds());
        Later([ended, watched] { ended(watched); });
    });
    return true;
}

std::optional<int> SimulatedHost::ReadyIn(const VideoAllowance& allowance) const {
    if (!videosAvailable || !overlay) return std::nullopt;
    return allowance.ReadyIn(engine::WallClock::EpochSeconds(), engine::CivilDate::KeyDay().Text());
}

bool SimulatedHost::IsPlaying() const { return overlay && overlay->IsPlaying(); }

void SimulatedHost::CallBack(const std::shared_ptr<NativeProxy>& proxy, std::vector<std::string> methods) {
    // Already on the host's thread (inside a job) or not: either way the calls are made there.
    Later([proxy, methods = std::move(methods)] {
        for (const std::string& method : methods) proxy->Invoke(method, {});
    });
}

void SimulatedHost::Later(std::function<void()> job) {
    if (!job) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser page has no second thread: the job runs here and now. The callback objects
    // only queue work for the main thread, so the game sees them exactly as from a thread.
    if (!stopping) job();
#else
    {
        std::lock_guard lock(mutex);
        // Once stopping is set new jobs are dropped, so a job still running then cannot queue a
        // follow-up.
        if (stopping) return;
        jobs.push_back(std::move(job));
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
    }
    wake.notify_one();
#endif
}

void SimulatedHost::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Waking with an empty queue means stopping. Jobs queued before Stop are still run: with
        // two waiting, both are made before the thread returns.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Counts the job that has left the queue but is not finished, so WaitForCallbacks does not
        // take an empty queue for the end. A follow-up is queued before the count falls, so it is
        // waited for too.
        ++running;
        // The lock is released for the call because a job may itself use Later, which takes the
        // same mutex.
        lock.unlock();
        job();
        lock.lock();
        --running;
        idle.notify_all();
    }
}

void SimulatedHost::WaitForCallbacks() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && running == 0; });
}

void SimulatedHost::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // A thread cannot join itself, so the join is skipped when a job on the worker leads here.
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
}
