#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DialogHandler.h"

namespace engine {
class AudioSource;
class Binder;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The online-time gift: the time counted today and the gold it has earned, counting on while
// the popup is shown, paid into the profile by the get button. The day's bookkeeping lives in
// the stored keys "start_time" (UTC day:hour:minute:second when counting began), "online_time"
// (hours:minutes:seconds counted before it) and today's date (UTC, as every day key) as a key
// (the popup has been shown today).
class PopupGift : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static inline const std::string KEY_START_TIME = "start_time";
    static inline const std::string KEY_ONLINE_TIME = "online_time";
    static constexpr int32_t GOLD_PER_OPEN_MINUTE = 100;
    static constexpr int32_t LEAST_CLAIM = 10;
    static constexpr int64_t SECONDS_PER_DAY = 86400;

    engine::GameObject* btnQuit = nullptr;
    engine::GameObject* btnGet = nullptr;
    engine::Text* txtTitler = nullptr;
    engine::Text* txtTimer = nullptr;
    engine::Text* txtDemNguoc = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Image* light = nullptr;
    // [0] claimable, [1] not claimable.
    std::vector<std::string> listSprBtnGet;

    int32_t hour = 0, minute = 0, second = 0;
    int32_t gold = 0;

    void Open() override;
    void Close() override;
    void OnGetClick();
    void OnQuitClick();
    void LoadTime();
    void SaveTime();
    void SetTimer();
    void Reset();
    // One second of counting.
    void CountTimer();

    void Bind(engine::Binder& b) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowGetPicture(bool claimable);
    // Counting since the stored start; false when the start is not a time (counts as absent).
    bool Recount(const std::vector<int>& start);
    engine::AudioSource* getSound = nullptr;
};
