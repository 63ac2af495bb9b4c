#include "popups/PopupSetting.h"

#include "core/BackgroundMusic.h"
#include "core/DataManager.h"
#include "core/EventListener.h"
#include "core/ExtraText.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/ComputerLevelSetting.h"

void PopupSetting::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("txtSound", txtSound);
    b.Field("txtMusic", txtMusic);
    b.Field("btnSound", btnSound);
    b.Field("btnMusic", btnMusic);
    b.Field("btnOk", btnOk);
    b.Field("btnCancel", btnCancel);
    b.Field("listSprSetting", listSprSetting);
    b.Optional("txtSpeed", txtSpeed);
    b.Optional("btnSpeed", btnSpeed);
    b.Optional("txtSpeedValue", txtSpeedValue);
    b.Optional("txtLevel", txtLevel);
    b.Optional("btnLevel", btnLevel);
    b.Optional("txtLevelValue", txtLevelValue);
    b.Optional("txtLanguage", txtLanguage);
    b.Optional("btnLanguage", btnLanguage);
    b.Optional("txtLanguageValue", txtLanguageValue);
}

void PopupSetting::Awake() {
    DialogHandler::Awake();
    EventListener::AddEvent(btnSound, [this] { OnSoundClick(); });
    EventListener::AddEvent(btnMusic, [this] { OnMusicClick(); });
    EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
    EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
    if (btnSpeed) EventListener::AddEvent(btnSpeed, [this] { OnSpeedClick(); });
    if (btnLevel) EventListener::AddEvent(btnLevel, [this] { OnLevelClick(); });
    if (btnLanguage) {
        EventListener::AddEvent(btnLanguage, [this] { OnLanguageClick(); });
        layoutHeight = gameObject->sizeDelta.y;
        for (engine::GameObject* button : {btnSound, btnMusic, btnSpeed, btnLevel})
            if (engine::GameObject* row = button ? button->Parent() : nullptr)
                if (row != gameObject) rowsAbove.emplace_back(row, row->anchoredPosition.y);
    }
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("setting"));
    if (txtSound) txtSound->SetText(Helper::GetText("sound"));
    if (txtMusic) txtMusic->SetText(Helper::GetText("music"));
    if (txtSpeed) txtSpeed->SetText(Helper::GetText("computer_speed"));
    if (txtLevel) txtLevel->SetText(Helper::GetText("computer_level"));
    if (txtLanguage) txtLanguage->SetText(ExtraText::Get("language"));
    ReadStoredSwitches();
}

void PopupSetting::ReadStoredSwitches() {
    isSound = DataManager::IsSound();
    isMusic = DataManager::GetMusic();
    ShowSwitch(btnSound, isSound);
    ShowSwitch(btnMusic, isMusic);
    speed = ComputerSpeed::Stored();
    if (txtSpeedValue) txtSpeedValue->SetText(Helper::GetText(ComputerSpeed::TextKey(speed)));
    level = ComputerLevelSetting::Stored();
    if (txtLevelValue) txtLevelValue->SetText(Helper::GetText(ComputerLevel::TextKey(level)));
    language = Helper::lang;
    ShowLanguage();
}

// Each language is named in its own words, so a player lost in the other one still finds theirs.
void PopupSetting::ShowLanguage() {
    if (txtLanguageValue) txtLanguageValue->SetText(ExtraText::Get("language_" + language));
}

void PopupSetting::OfferLanguage(bool offer) {
    if (!btnLanguage || !btnLanguage->Parent()) return;
    engine::GameObject* row = btnLanguage->Parent();
    row->SetActive(offer);
    // The language row is the last one: without it the popup is one row shorter, and the rows
    // above move down by half a row to keep their place under the title.
    float step = 0;
    if (!offer && !rowsAbove.empty()) step = rowsAbove.back().second - row->anchoredPosition.y;
    gameObject->sizeDelta.y = layoutHeight - step;
    for (auto& [above, y] : rowsAbove) above->anchoredPosition.y = y - step / 2;
}

void PopupSetting::ShowSwitch(engine::GameObject* button, bool on) {
    // An index beyond the list leaves the button's picture as it is.
    const size_t index = on ? 0 : 1;
    if (!button || index >= listSprSetting.size()) return;
    if (auto* picture = button->GetComponent<engine::Image>()) picture->SetSprite(listSprSetting[index]);
}

bool PopupSetting::IsShown() const { return IsUp(); }

void PopupSetting::Open() {
    // Read again at every opening: a switch flipped and then cancelled must not still
    // show as flipped.
    ReadStoredSwitches();
    OfferLanguage(SceneBase::Instance && SceneBase::Instance->CanApplyLanguage());
    SlideIn(REST_Y, SLIDE_SECONDS);
}

void PopupSetting::Close() {
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}

// Each switch button's click sound has played with the tap, under the switch in force.
void PopupSetting::OnSoundClick() {
    isSound = !isSound;
    ShowSwitch(btnSound, isSound);
}

void PopupSetting::OnMusicClick() {
    isMusic = !isMusic;
    ShowSwitch(btnMusic, isMusic);
}

void PopupSetting::OnSpeedClick() {
    // Changes only the draft and its text; the stored level stays until OK.
    speed = ComputerSpeed::Next(speed);
    if (txtSpeedValue) txtSpeedValue->SetText(Helper::GetText(ComputerSpeed::TextKey(speed)));
}

void PopupSetting::OnLevelClick() {
    level = ComputerLevel::Next(level);
    if (txtLevelValue) txtLevelValue->SetText(Helper::GetText(ComputerLevel::TextKey(level)));
}

void PopupSetting::OnLanguageClick() {
    language = language == "vi" ? "en" : "vi";
    ShowLanguage();
}

void PopupSetting::OnOkClick() {
    // The OK click itself sounded before the new switch applies.
    if (closing) return;
    DataManager::SaveSound(isSound);
    SoundManager::isSound = isSound;
    DataManager::SaveMusic(isMusic);
    BackgroundMusic::OnOffMusic(isMusic);
    // Only a popup that offers the speed writes it; the table's next computer turn plays at it.
    if (btnSpeed && speed != ComputerSpeed::Stored()) ComputerSpeed::Save(speed);
    if (btnLevel && level != ComputerLevelSetting::Stored()) ComputerLevelSetting::Save(level);
    if (btnLanguage && btnLanguage->ActiveInHierarchy() && language != Helper::lang) {
        Helper::ChooseLang(language);
        SlideOut(PARKED_Y, SLIDE_SECONDS, [this] {
            Hide(true);
            if (SceneBase::Instance) SceneBase::Instance->ApplyLanguage();
        });
        return;
    }
    Close();
}

// Writes nothing. The draft keeps its flipped values while the popup is away, and the next Open
// overwrites them from storage.
void PopupSetting::OnCancelClick() { Close(); }
