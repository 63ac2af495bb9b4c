#include "core/BackgroundMusic.h"

#include "core/DataManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

void BackgroundMusic::OnOffMusic(bool isSound) {
    if (Instance && Instance->audio) Instance->audio->SetMute(!isSound);
}

void BackgroundMusic::ApplyMusicSwitch() { OnOffMusic(DataManager::GetMusic()); }

bool BackgroundMusic::IsMuted() const { return audio && audio->mute; }

void BackgroundMusic::Awake() {
    audio = gameObject->GetComponent<engine::AudioSource>();
    if (!Instance) {
        gameObject->DontDestroyOnLoad();
        Instance = this;
        if (audio && !audio->IsPlaying()) audio->Play();
        ApplyMusicSwitch();
        return;
    }
    if (Instance != this) {
        // This copy's own source may already have asked for the track on waking (and so
        // reset the mute): give the player back the state the one true player holds.
        if (audio) audio->Stop();
        OnOffMusic(!Instance->IsMuted());
        engine::GameObject::Destroy(gameObject);
    }
}

void BackgroundMusic::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
