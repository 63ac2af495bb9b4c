#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Tweens.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The betting tables' announcement banner: fades a text in, keeps it for the time asked and
// fades it out. A newer notice replaces the text and the time of the one showing.
class HomeDesk : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr double START_BET_SECONDS = 5.0;
    static constexpr double CAN_CUA_SECONDS = 3.0;
    static constexpr double START_GAME_SECONDS = 5.0;

    // The banner of the table `member` is part of, or none: each table has its own.
    static HomeDesk* Of(const engine::GameObject* member);

    engine::GameObject* bgNotify = nullptr;
    engine::Text* txtNotifi = nullptr;

    void ShowNotify(const std::string& msg, double timeDelay);
    void WaitTimeDelay(double time, std::function<void()> _callback);
    void FadeOut();
    void NotifyStartBet();
    void NotifySymmetrical();
    void NotifyStartGame();
    bool IsShowing() const;

    void Bind(engine::Binder& b) override;
    void Start() override;

private:
    engine::TweenHandle fade;
};
