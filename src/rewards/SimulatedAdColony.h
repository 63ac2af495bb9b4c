#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "rewards/AdColonySdk.h"
#include "rewards/VideoAllowance.h"

class VideoStage;

// The in-app video SDK on the desktop: it plays on the simulated host's stage and reports
// from the host's thread, as the real SDK reports from its own.
class SimulatedAdColony : public AdColonySdk {
public:
    static constexpr int32_t REWARD_AMOUNT = 2000;

    explicit SimulatedAdColony(VideoStage& host) : host(host) {}

    void SetHandlers(Handlers handlers) override;
    void Configure(const std::string& version, const std::string& appId,
                   const std::vector<std::string>& zoneIds) override;
    bool IsVideoAvailable(const std::string& zoneId) override;
    void ShowVideoAd(const std::string& zoneId) override;

private:
    Handlers Copy();
    VideoStage& host;
    std::mutex mutex;
    Handlers handlers;
    std::vector<std::string> zones;
    VideoAllowance allowance;  // fills as often as the host's own services
};
