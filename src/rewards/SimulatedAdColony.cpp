/*
 * Plays videos for the in-app SDK on the host's stage and turns their start and end into the
 * handlers' events. All zones share one allowance, so a video shown for one delays the others too.
 */
#include "rewards/SimulatedAdColony.h"

#include <algorithm>

#include "rewards/VideoStage.h"

void SimulatedAdColony::SetHandlers(Handlers h) {
    std::lock_guard lock(mutex);
    handlers = std::move(h);
}

// Callers use the copy with the mutex released, so a handler may call SetHandlers without a
// deadlock.
AdColonySdk::Handlers SimulatedAdColony::Copy() {
    std::lock_guard lock(mutex);
    return handlers;
}

void SimulatedAdColony::Configure(const std::string&, const std::string&, const std::vector<std::string>& zoneIds) {
    zones = zoneIds;
    const bool available = host.HasVideos();
    Handlers h = Copy();
    for (const std::string& zone : zones)
        if (h.availabilityChange) h.availabilityChange(available, zone);
}

bool SimulatedAdColony::IsVideoAvailable(const std::string& zoneId) {
    // ReadyIn gives an empty optional when there is no video service, and that does not equal 0.
    return host.ReadyIn(allowance) == 0 && !host.IsPlaying() &&
           std::find(zones.begin(), zones.end(), zoneId) != zones.end();
}

void SimulatedAdColony::ShowVideoAd(const std::string& zoneId) {
    const Handlers h = Copy();
    host.PlayVideo(
        allowance,
        [h] {
            if (h.videoStarted) h.videoStarted();
        },
        [h](bool watched) {
            if (h.videoFinished) h.videoFinished(watched);
            if (h.rewardResult) h.rewardResult(watched, "gold", watched ? REWARD_AMOUNT : 0);
        });
}
