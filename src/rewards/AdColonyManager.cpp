/*
 * Connects the in-app video SDK to the game's gold. Start registers the handlers and configures
 * the SDK; a play request then either shows a video or reports that none is ready. The finish
 * report comes back through the main-thread queue to adFinished, which pays.
 */
#include "rewards/AdColonyManager.h"

#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "rewards/AdColonySdk.h"
#include "rewards/VideoReward.h"

void AdColonyManager::Bind(engine::Binder& b) {
    b.Optional("version", version);
    b.Optional("appId", appId);
    b.Optional("zoneId1", zoneId1);
}

void AdColonyManager::Start() {
    if (IsTheOne()) InitAdcolony();
}

// The SDK reports on its own thread; like the native services' callbacks, its handlers only
// queue their work for the main thread, where the profile and the screen are touched.
void AdColonyManager::InitAdcolony() {
    AdColonySdk* sdk = AdColonySdk::Current();
    if (!sdk) {
        engine::LogOnce("No in-app video SDK in this run: AdColonyManager stays idle.");
        return;
    }
    AdColonySdk::Handlers handlers;
    handlers.videoStarted = [] { engine::MainThreadQueue::Post([] { engine::Log(""); }); };
    handlers.videoFinished = [](bool shown) {
        // The flag is captured by value because the handler has returned by the time the queue
        // runs this. Instance is looked up only then, as the manager may be gone.
        engine::MainThreadQueue::Post([shown] {
            if (Instance) Instance->adFinished(shown);
        });
    };
    // Payment hangs on videoFinished alone. These two are filled with empty functions because
    // calling an unset std::function throws.
    handlers.rewardResult = [](bool, const std::string&, int32_t) {};
    handlers.availabilityChange = [](bool, const std::string&) {};
    // Handlers go in before Configure, so a report sent during configuration already finds them.
    sdk->SetHandlers(std::move(handlers));
    sdk->Configure(version, appId, {zoneId1});
    Helper::Init();
}

void AdColonyManager::Show() { PlayAdColonyVideo(); }

bool AdColonyManager::IsReady() const {
    AdColonySdk* sdk = AdColonySdk::Current();
    return sdk && sdk->IsVideoAvailable(zoneId1);
}

void AdColonyManager::PlayAdColonyVideo() {
    // IsReady is false without an SDK, so Current() is not null here.
    if (IsReady()) AdColonySdk::Current()->ShowVideoAd(zoneId1);
    else VideoReward::NotReady();
}

void AdColonyManager::adFinished(bool ad_was_shown) {
    if (ad_was_shown) VideoReward::Pay(REWARD);
}
