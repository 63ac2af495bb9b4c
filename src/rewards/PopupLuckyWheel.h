#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DialogHandler.h"

namespace engine {
class AudioSource;
class Binder;
class GameObject;
class Text;
}  // namespace engine
class KimManager;

// The lucky wheel: one free spin a day. Two wheels turn in opposite directions and slow down
// step by step; when they stop, each pointer rests on a segment of its own wheel. A segment's
// value is in its name after a prefix (three characters on the outer wheel, four on the inner
// one); the prize is the product of the two values, paid at once.
class PopupLuckyWheel : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 2000.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float IDLE_SPEED = 300.0f;
    static constexpr int SPEED_MIN = 600, SPEED_END = 800;  // start speed drawn from 600..799
    static constexpr float KIM_FROM = 62.0f, KIM_TO = 85.0f;
    static constexpr size_t PREFIX1 = 3, PREFIX2 = 4;
    static inline const std::string KEY_SUFFIX = "lucky";

    engine::GameObject* luckyWheel1 = nullptr;
    engine::GameObject* luckyWheel2 = nullptr;
    engine::GameObject* kimquay1 = nullptr;
    engine::GameObject* kimquay2 = nullptr;
    engine::GameObject* btnLucky = nullptr;
    engine::GameObject* btnQuit = nullptr;
    std::vector<engine::Text*> arrTxtLostPlay;
    std::vector<engine::Text*> arrTxtGoodluck;

    float time = IDLE_SPEED;  // degrees per second
    bool isSpin = false;
    float timeKim = 0.3f;
    int32_t countSpin = 0;

    void Open() override;
    void Close() override;
    void OnLuckyClick();
    void OnQuitClick();
    void Init();
    void StopKimquay();
    void RunanimationKimquay1();
    void RunanimationKimquay2();
    void FixResultLuckkyWheel();
    void OnFinish();

    // The lobby is about to be built again in a newly chosen language: its unused spins go to
    // the next lobby's wheel rather than with this one.
    void KeepSpinsForNextLobby();

    // A segment's value: the name after its prefix, read leniently (not a number: 0).
    static float SegmentValue(const std::string& name, size_t prefix);

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    void Swing(engine::GameObject* kim, const char* id);
    void ShowCount();
    static void Notice(const std::string& content);
    void ResultNotice(const std::string& content);
    engine::AudioSource* spinSound = nullptr;
    // Spins not yet used when the lobby goes: each lobby makes its own wheel, and the next one
    // takes them over. Not stored: a spin is granted by the day's key, which is.
    static inline int32_t keptSpins = 0;
};
