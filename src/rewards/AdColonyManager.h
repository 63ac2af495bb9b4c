#pragma once
#include <string>

#include "rewards/RunService.h"

// The in-app video SDK's service: 2,000 gold for a watched video. Nothing in the game asks it
// to play today; it is set up so that a row or a button can.
class AdColonyManager : public RunService<AdColonyManager> {
public:
    static constexpr int64_t REWARD = 2000;

    std::string version = "1.0";
    // The ad account's identifiers: configuration values, not secrets.
    std::string appId = "dade-offline-app";
    std::string zoneId1 = "dade-rewarded-zone";

    void Start() override;
    void Show();
    bool IsReady() const;

    void InitAdcolony();
    void PlayAdColonyVideo();
    void adFinished(bool ad_was_shown);

    void Bind(engine::Binder& b) override;
};
