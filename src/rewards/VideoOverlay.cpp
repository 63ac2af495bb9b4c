/*
 * Plays a pretend video against a countdown. Play shows the overlay, starts the bar and picture
 * tweens and a one-second repeating Tick; the countdown, not the tweens, decides when the video is
 * over. Both ways out, the last Tick and the close button or back key, meet in End, which undoes
 * what Play set up and reports the outcome. The `playing` flag keeps a late tick or tap from
 * ending it twice.
 */
#include "rewards/VideoOverlay.h"

#include <cmath>

#include "core/EventListener.h"
#include "core/Helper.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "rewards/RewardText.h"

void VideoOverlay::Bind(engine::Binder& b) {
    b.Field("txtTitle", txtTitle);
    b.Field("txtCountdown", txtCountdown);
    b.Field("txtNote", txtNote);
    b.Field("btnClose", btnClose);
    b.Field("progress", progress);
    b.Field("picture", picture);
}

void VideoOverlay::Awake() {
    EventListener::AddEvent(btnClose, [this] { OnCloseClick(); });
    auto raw = engine::Engine::Get().GetResources().LoadText("video_host");
    // Parsing without exceptions: broken JSON gives a discarded value, which the object check
    // below replaces with an empty object, so Text can search it.
    texts = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
    if (!texts.is_object()) {
        engine::Log("The video overlay's texts 'video_host' are missing or broken; it shows none.");
        texts = nlohmann::json::object();
    }
}

void VideoOverlay::OnDestroy() {
    // The back-key handler captures this overlay, so it must not outlive it.
    if (playing && engine::Engine::Exists()) engine::Engine::Get().GetInput().CatchBack(nullptr);
}

std::string VideoOverlay::Text(const std::string& key) const {
    Helper::Init();
    const auto lang = texts.find(Helper::lang);
    // An unknown language or key gives an empty string, not an error.
    if (lang == texts.end() || !lang->is_object()) return {};
    const auto text = lang->find(key);
    return text != lang->end() && text->is_string() ? text->get<std::string>() : std::string();
}

void VideoOverlay::Play(float seconds, std::function<void(bool)> done) {
    onDone = std::move(done);
    playing = true;
    // Rounded up to whole ticks: 6.0 gives 6 and 5.2 also gives 6.
    secondsLeft = static_cast<int>(std::ceil(seconds));
    gameObject->SetActive(true);
    // Over everything the game shows, the way a played advertisement covers the app.
    if (engine::GameObject* root = gameObject->Parent(); root && root->Parent()) root->SetAsLastSibling();
    if (txtTitle) txtTitle->SetText(Text("title"));
    if (txtNote) txtNote->SetText(Text("forfeit"));
    ShowCountdown();
    if (progress) {
        progress->fillAmount = 0;
        bar = engine::Tweens::Play(engine::Tweens::Fill(progress, 1.0f, seconds)->SetEase(engine::Ease::Linear));
    }
    if (picture) {
        picture->localScale = {1, 1, 1};
        drift = engine::Tweens::Play(
            engine::Tweens::Scale(picture, {1.12f, 1.12f, 1}, seconds)->SetEase(engine::Ease::Linear));
    }
    engine::Scheduler::Repeat(this, "Countdown", 1.0, 1.0, [this] { Tick(); });
    // The back key closes the video, as it closes a played advertisement on a phone.
    engine::Engine::Get().GetInput().CatchBack([this] { OnCloseClick(); });
}

void VideoOverlay::Tick() {
    if (!playing) return;
    --secondsLeft;
    // Starting from 6, five ticks show 5 down to 1 and the sixth ends the video as watched, so 0
    // is never displayed.
    if (secondsLeft <= 0) {
        End(true);
        return;
    }
    ShowCountdown();
}

void VideoOverlay::ShowCountdown() {
    if (txtCountdown) txtCountdown->SetText(RewardText::Replace(Text("countdown"), "{s}", std::to_string(secondsLeft)));
}

void VideoOverlay::OnCloseClick() {
    if (playing) End(false);
}

void VideoOverlay::End(bool watched) {
    // Cleared before the callback runs, so that IsPlaying is already false there and another video
    // can start.
    playing = false;
    engine::Engine::Get().GetInput().CatchBack(nullptr);
    engine::Scheduler::Cancel(this, "Countdown");
    bar.Kill(false);
    drift.Kill(false);
    gameObject->SetActive(false);
    // Moved to a local first: `done` may call Play again, and the new callback it stores in onDone
    // must survive.
    if (auto done = std::move(onDone)) {
        onDone = nullptr;
        done(watched);
    }
}
