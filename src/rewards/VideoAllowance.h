#pragma once
#include <string>

// How often one simulated video service fills: a real network runs out of videos for a player
// after a few a day and needs a little while between two. Without this the desktop host would
// pay 3,000 gold every six seconds for as long as the player kept tapping. Main thread only.
class VideoAllowance {
public:
    static constexpr int DAILY_VIDEOS = 5;            // per service and local day
    static constexpr double COOL_DOWN_SECONDS = 120;  // from the end of one video to the next
    // ReadyIn's answer once the day's videos are used up (there are more tomorrow).
    static constexpr int NONE_TODAY = -1;

    // Whole seconds until this service has a video again (0: now), or NONE_TODAY.
    // `now` is in seconds since 1970; `today` is the day the daily keys are kept under, "MM/dd/yyyy".
    int ReadyIn(double now, const std::string& today) const;
    // A video of this service began playing today.
    void Played(const std::string& today);
    // The video ended (watched or closed early) at `now`.
    void Ended(double now);

private:
    int PlayedOn(const std::string& today) const { return today == day ? played : 0; }

    std::string day;
    int played = 0;
    double lastEnd = -1e300;
};
