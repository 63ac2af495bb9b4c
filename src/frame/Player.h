#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tweens.h"
#include "frame/IPlayer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class SceneBase;

// Shows the profile popup for a seat: name, avatar, gold, level, wins, losses, and whether the
// name may be edited.
using ShowPersionalInfo = std::function<void(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                                             int32_t level, int32_t win, int32_t lose, bool isEditName)>;

// One participant at a table: name, avatar and gold, the floating message over the seat, and for
// a computer player the walk-out when broke and the stranger who sits down in its place. Seat 0
// is always the local player, filled from the profile.
class Player : public engine::Component, public IPlayer {
public:
    // --- layout ---
    engine::Text* txtUserName = nullptr;
    engine::Text* txtGold = nullptr;
    engine::GameObject* objAvatar = nullptr;
    engine::Button* btnShowNotional = nullptr;
    engine::Text* txtNotify = nullptr;  // a seat may have none
    // How far the floating message rises; a table with little room round its seats lays out a
    // shorter rise, so the message stays in its own place (optional).
    float notifyRise = NOTIFY_RISE;

    ShowPersionalInfo _callbackViewNational;

    // --- state ---
    int32_t id = 0;
    int32_t roomId = 0;
    std::string name;
    std::string pathAvatar;
    int64_t gold = 10'000'000;
    int32_t level = 0;
    int32_t win = 0;
    int32_t lose = 0;
    engine::Vec2 oldPos;
    engine::Vec2 startPos;
    bool isRemaker = true;
    engine::GameObject* rectTranform = nullptr;
    bool isLock = true;

    // Where a leaving computer player's seat waits off screen.
    static constexpr float AWAY_POSITION = 2000.0f;
    // A name and an avatar for a computer player sitting down, drawn from the pools and drawn
    // again while one of `others`, or the local player's profile, has the name or the picture.
    struct Stranger {
        std::string name, avatar;
    };
    static Stranger DrawStranger(const std::vector<const Player*>& others);
    // The floating message rises this far while it fades out of interest.
    static constexpr float NOTIFY_RISE = 150.0f;
    static constexpr float NOTIFY_SECONDS = 4.0f;

    // --- IPlayer ---
    void SetInfo(int32_t id, int32_t roomId, const std::string& name, const std::string& pathAvatar, int64_t gold,
                 int32_t level, int32_t win, int32_t lose) override;
    virtual void ShowNotify(const std::string& msg);
    void Play() override {}
    void ResetPlayer() override {}
    void Leave() override;
    void Join() override { Remaker(); }
    void Win(int64_t money_win) override {}
    void Lose(int64_t money_lose) override {}

    // --- properties ---
    int32_t Id() const { return id; }
    int32_t RoomId() const { return roomId; }
    const std::string& UserName() const { return name; }
    const std::string& PathAvatar() const { return pathAvatar; }
    int32_t Level() const { return level; }
    int64_t Gold() const { return gold; }
    // A seat's gold never goes below 0.
    void Gold(int64_t value) { gold = value <= 0 ? 0 : value; }

    SceneBase* getScene();
    void ShowInfo();
    void UpdateViewGold();
    void LoadAvatar();
    void RunAnimMove();
    void Remaker();
    void OnAvatarClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    SceneBase* _scene = nullptr;
    engine::TweenHandle notifyTween;
};
