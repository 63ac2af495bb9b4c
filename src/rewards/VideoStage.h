#pragma once
#include <functional>
#include <optional>

class VideoAllowance;

// Where the simulated video services play their videos: the desktop's stand-in for the phone's
// screen. The in-app SDK asks it, and the host that makes the SDK is it, so the two need not
// know each other's class.
class VideoStage {
public:
    virtual ~VideoStage() = default;
    // Whether this run has videos at all (the command line's --videos).
    virtual bool HasVideos() const = 0;
    // Plays a video of the service whose allowance is given. `started` and `ended` run on the
    // stage's thread, `ended` with true when the video was watched to the end. False (nothing
    // played) when that service has no video now or one is already playing.
    virtual bool PlayVideo(VideoAllowance& allowance, std::function<void()> started,
                           std::function<void(bool watched)> ended) = 0;
    virtual bool IsPlaying() const = 0;
    // Seconds until the service has a video (0: now), VideoAllowance::NONE_TODAY, or none at
    // all when this run has no videos.
    virtual std::optional<int> ReadyIn(const VideoAllowance& allowance) const = 0;
};
