#include "popups/PopupSetting.h"

#include "core/BackgroundMusic.h"
#include "core/DataManager.h"
#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/SoundManager.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

void PopupSetting::Bind(engine::Binder& b)
{
    b.Field("txtTitler", txtTitler);
    b.Field("txtSound", txtSound);
    b.Field("txtMusic", txtMusic);
    b.Field("btnSound", btnSound);
    b.Field("btnMusic", btnMusic);
    b.Field("btnOk", btnOk);
    b.Field("btnCancel", btnCancel);
    b.Field("listSprSetting", listSprSetting);
}

void PopupSetting::Awake()
{
    DialogHandler::Awake();
    EventListener::AddEvent(btnSound, [this] { OnSoundClick(); });
    EventListener::AddEvent(btnMusic, [this] { OnMusicClick(); });
    EventListener::AddEvent(btnOk, [this] { OnOkClick(); });
    EventListener::AddEvent(btnCancel, [this] { OnCancelClick(); });
    Helper::Init();
    if (txtTitler)
        txtTitler->SetText(Helper::GetText("setting"));
    if (txtSound)
        txtSound->SetText(Helper::GetText("sound"));
    if (txtMusic)
        txtMusic->SetText(Helper::GetText("music"));
    ReadStoredSwitches();
}

void PopupSetting::ReadStoredSwitches()
{
    isSound = DataManager::IsSound();
    isMusic = DataManager::GetMusic();
    ShowSwitch(btnSound, isSound);
    ShowSwitch(btnMusic, isMusic);
}

void PopupSetting::ShowSwitch(engine::GameObject* button, bool on)
{
    const size_t index = on ? 0 : 1;
    if (!button || index >= listSprSetting.size())
        return;
    if (auto* picture = button->GetComponent<engine::Image>())
        picture->SetSprite(listSprSetting[index]);
}

bool PopupSetting::IsShown() const { return IsUp(); }

void PopupSetting::Open()
{
    // Read again at every opening: a switch flipped and then cancelled must not still
    // show as flipped.
    ReadStoredSwitches();
    SlideIn(REST_Y, SLIDE_SECONDS);
}

void PopupSetting::Close()
{
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] {
        Hide(true);
    });
}

// Each switch button's click sound has played with the tap, under the switch in force.
void PopupSetting::OnSoundClick()
{
    isSound = !isSound;
    ShowSwitch(btnSound, isSound);
}

void PopupSetting::OnMusicClick()
{
    isMusic = !isMusic;
    ShowSwitch(btnMusic, isMusic);
}

void PopupSetting::OnOkClick()
{
    // The OK click itself sounded before the new switch applies.
    if (closing)
        return;
    DataManager::SaveSound(isSound);
    SoundManager::isSound = isSound;
    DataManager::SaveMusic(isMusic);
    BackgroundMusic::OnOffMusic(isMusic);
    Close();
}

void PopupSetting::OnCancelClick() { Close(); }
