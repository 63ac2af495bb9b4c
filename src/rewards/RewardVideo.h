#pragma once

// The native rewarded-video service, reached through the host activity.
class RewardVideo {
public:
    // Hands the native side the callback object it will call for every later video.
    static void ConfigRewardVideo();
    static void Show();
    static void IsReady() {}
};
