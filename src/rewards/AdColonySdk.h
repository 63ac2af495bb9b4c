#pragma once
#include <functional>
#include <string>
#include <vector>

// The in-app rewarded-video SDK that AdColonyManager works with. Its reports may arrive on
// any thread.
class AdColonySdk {
public:
    struct Handlers {
        std::function<void()> videoStarted;
        std::function<void(bool adWasShown)> videoFinished;
        std::function<void(bool success, const std::string& name, int32_t amount)> rewardResult;
        std::function<void(bool available, const std::string& zoneId)> availabilityChange;
    };

    virtual ~AdColonySdk() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void Configure(const std::string& version, const std::string& appId,
                           const std::vector<std::string>& zoneIds) = 0;
    virtual bool IsVideoAvailable(const std::string& zoneId) = 0;
    virtual void ShowVideoAd(const std::string& zoneId) = 0;

    // The SDK linked into this run, or none.
    static AdColonySdk* Current();
    static void Install(AdColonySdk* sdk);
    static void Uninstall(AdColonySdk* sdk);
};
