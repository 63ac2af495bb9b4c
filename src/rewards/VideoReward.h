#pragma once
#include <cstdint>
#include <string>

// What a finished rewarded video does on the main thread, whichever service played it: the
// thank-you notice on the scene shown now (the lobby, or a table's own message popup), the gold
// into the profile, saved at once so a kill right after cannot lose it, and the panel refreshed.
class VideoReward {
public:
    // "kick_advertisement" with its "10" replaced by the amount.
    static void Pay(int64_t amount);
    // The "video_not_ready" notice.
    static void NotReady();

    // How many steps a notice waits for a scene when it arrives between two scenes.
    static constexpr int NOTICE_TRIES = 600;

private:
    static void Announce(const std::string& content, int triesLeft, bool refreshPanel);
};
