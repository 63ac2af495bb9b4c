#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/ComputerSpeed.h"
#include "core/DialogHandler.h"
#include "rules/ComputerLevel.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

// The sound and music switches. Flipping a switch only changes what the popup shows; OK
// stores both and applies them, cancel leaves everything as it was.
class PopupSetting : public DialogHandler {
public:
    static constexpr float REST_Y = 0.0f;
    static constexpr float PARKED_Y = 1500.0f;
    static constexpr float SLIDE_SECONDS = 0.3f;

    engine::Text* txtTitler = nullptr;
    engine::Text* txtSound = nullptr;
    engine::Text* txtMusic = nullptr;
    // Button objects, each with its own click sound.
    engine::GameObject* btnSound = nullptr;
    engine::GameObject* btnMusic = nullptr;
    engine::GameObject* btnOk = nullptr;
    engine::GameObject* btnCancel = nullptr;
    // The computers' speed at the card table (optional): a button naming the level, which
    // steps to the next level; stored with OK like the switches.
    engine::Text* txtSpeed = nullptr;
    engine::GameObject* btnSpeed = nullptr;
    engine::Text* txtSpeedValue = nullptr;
    // The computers' level at the card table (optional), shown and stepped the same way.
    engine::Text* txtLevel = nullptr;
    engine::GameObject* btnLevel = nullptr;
    engine::Text* txtLevelValue = nullptr;
    // The language (optional): a button naming it in its own words, which steps to the other;
    // OK stores it and the scene shows itself again in it. Only a scene that can do that at
    // once (the lobby) shows the row; elsewhere the popup closes up over it.
    engine::Text* txtLanguage = nullptr;
    engine::GameObject* btnLanguage = nullptr;
    engine::Text* txtLanguageValue = nullptr;
    // Pictures of a switch: [0] on, [1] off.
    std::vector<std::string> listSprSetting;

    // The switches as shown.
    bool isSound = true;
    bool isMusic = true;
    ComputerSpeed::Level speed = ComputerSpeed::Normal;
    ComputerLevel::Level level = ComputerLevel::Normal;
    std::string language;

    void Open() override;
    void Close() override;
    bool IsShown() const override;

    void OnSoundClick();
    void OnMusicClick();
    void OnSpeedClick();
    void OnLevelClick();
    void OnLanguageClick();
    void OnOkClick();
    void OnCancelClick();

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void ReadStoredSwitches();
    void ShowLanguage();
    // Shows the language row where the scene can apply a new language, and closes the popup
    // up over it elsewhere, from the layout's own sizes.
    void OfferLanguage(bool offer);
    float layoutHeight = 0;
    std::vector<std::pair<engine::GameObject*, float>> rowsAbove;  // the other rows and their layout y
    void ShowSwitch(engine::GameObject* button, bool on);
};
