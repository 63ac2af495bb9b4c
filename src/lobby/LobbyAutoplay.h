#pragma once
#include "engine/Component.h"

class LobbyBase;

// The lobby on --autoplay when the command line asked for the lobby itself (--scene LobbyScene):
// the player collects its rewards by itself, round after round, as a tester would tap them: the
// online-time gift shown until it pays and claimed, a reward video watched to its end, and the
// day's wheel spin. The kill loop plays this to kill the game inside every kind of reward.
class LobbyAutoplay : public engine::Component {
public:
    static constexpr double GIFT_SECONDS = 61.0;   // one minute counted pays the gift
    static constexpr double VIDEO_SECONDS = 8.0;   // the simulated video plays 6 s, then pays
    static constexpr double WHEEL_SECONDS = 15.0;  // the slowest spin stops within 13.3 s

    // Adds it to the lobby when the command line asks for it.
    static void AddTo(LobbyBase& lobby);

    void Start() override;

private:
    void ClaimGift();
    void WatchVideo();
    void SpinWheel();
    LobbyBase* lobby = nullptr;
};
