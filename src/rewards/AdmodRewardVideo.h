#pragma once
#include "rewards/RunService.h"

// The native rewarded-video service: 2,000 gold for a watched video ("ItemAdmod").
class AdmodRewardVideo : public RunService<AdmodRewardVideo> {
public:
    void Start() override;
    void Show();
};
