/*
 * Runs one seat at a table: it shows the guest's name, gold and picture, floats messages over the
 * seat and replaces a computer player who has run out of gold. A replacement goes from Leave
 * through two timed waits to Join and Remaker, where DrawStranger picks an identity and SetInfo
 * fills the seat with it. Awake has to run before any of this, because messages and returning
 * guests go back to the positions it records.
 */
#include "frame/Player.h"

#include "core/GameStatic.h"
#include "core/NameText.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "frame/IGame.h"
#include "frame/LoginResult.h"
#include "frame/PlayerInfoConfig.h"

void Player::Bind(engine::Binder& b) {
    b.Field("txtUserName", txtUserName);
    b.Field("txtGold", txtGold);
    b.Field("objAvatar", objAvatar);
    b.Field("btnShowNotional", btnShowNotional);
    b.Optional("txtNotify", txtNotify);
    b.Optional("notifyRise", notifyRise);
}

void Player::Awake() {
    rectTranform = gameObject;
    startPos = gameObject->anchoredPosition;
    if (txtNotify) {
        engine::Vec3 p = txtNotify->gameObject->LocalPosition();
        oldPos = {p.x, p.y};
    }
}

void Player::SetInfo(int32_t _id, int32_t _roomId, const std::string& _name, const std::string& _pathAvatar,
                     int64_t _gold, int32_t _level, int32_t _win, int32_t _lose) {
    id = _id;
    roomId = _roomId;
    name = _name;
    pathAvatar = _pathAvatar;
    Gold(_gold);
    level = _level;
    win = _win;
    lose = _lose;
    ShowInfo();
    // Needs id and pathAvatar already stored, since id decides whether the profile's picture or
    // the guest's own is shown.
    LoadAvatar();
    if (btnShowNotional) {
        // SetInfo runs again for every stranger who sits down: one listener, not one per guest.
        btnShowNotional->RemoveAllListeners();
        btnShowNotional->AddListener([this] { OnAvatarClick(); });
    }
}

void Player::ShowInfo() {
    if (txtUserName) txtUserName->SetText(NameText::Shown(name));
    UpdateViewGold();
}

void Player::UpdateViewGold() {
    if (txtGold) txtGold->SetText(TavikUtility::ConvertMoney(gold));
}

void Player::LoadAvatar() {
    // The local seat always wears the profile's current picture.
    const std::string& picture = id == 0 ? LoginResult::pathAvatar : pathAvatar;
    if (!objAvatar) return;
    if (auto* image = objAvatar->GetComponent<engine::Image>()) image->SetSprite(Utils::LoadSprite(picture));
}

void Player::OnAvatarClick() {
    // Only seat 0 answers, and only once a callback is set. The popup gets its figures straight
    // from LoginResult, so it doesn't depend on the seat's own copies being current.
    if (id != 0 || !_callbackViewNational) return;
    _callbackViewNational(LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, LoginResult::level,
                          LoginResult::win, LoginResult::lose, true);
}

SceneBase* Player::getScene() {
    if (_scene) return _scene;
    if (engine::Scene* scene = gameObject ? gameObject->OwnerScene() : nullptr)
        _scene = scene->Root()->GetComponentInChildren<SceneBase>(true);
    // The fallback is returned without being cached, so the next call looks through the seat's own
    // scene again.
    if (!_scene) return SceneBase::Instance;
    return _scene;
}

void Player::ShowNotify(const std::string& msg) {
    if (!txtNotify) return;
    // A new message replaces the one still rising, so the label never drifts or vanishes early.
    notifyTween.Kill(false);
    // RunAnimMove measures the rise from where the label stands, so it must start from rest. With
    // rest at 20 and a rise of 150 the target is 170; a label stopped at 100 and not put back
    // would head for 250.
    txtNotify->gameObject->SetLocalPosition({oldPos.x, oldPos.y, 0});
    txtNotify->SetText(msg);
    txtNotify->gameObject->SetActive(true);
    RunAnimMove();
}

// Relies on the caller having checked txtNotify. When the rise completes, the label returns to its
// resting place and is hidden.
void Player::RunAnimMove() {
    engine::GameObject* label = txtNotify->gameObject;
    auto tween = engine::Tweens::LocalMoveY(label, label->LocalPosition().y + notifyRise, NOTIFY_SECONDS);
    tween->OnComplete([this, label] {
        label->SetLocalPosition({oldPos.x, oldPos.y, 0});
        label->SetActive(false);
    });
    notifyTween = engine::Tweens::Play(tween);
}

void Player::Leave() {
    if (id == 0 || gold > 0) return;
    // A repeated call drops the wait already running and starts a new one, so two departures never
    // overlap.
    engine::Scheduler::CancelAll(this);
    isRemaker = false;
    engine::Scheduler::After(this, "leave", engine::Random::Range(3, 5), [this] {
        gameObject->SetLocalPosition({AWAY_POSITION, AWAY_POSITION, 0});
        ResetPlayer();
        // Has to come before the join timer is set: the other way round it would cancel the join
        // and leave the seat empty off screen.
        engine::Scheduler::CancelAll(this);
        engine::Scheduler::After(this, "join", engine::Random::Range(3, 5), [this] { Join(); });
    });
}

void Player::Remaker() {
    isRemaker = true;
    // The stranger is nobody else at the table, by name or by picture.
    const IGame* table = dynamic_cast<const IGame*>(getScene());
    // If the scene is missing or is no IGame, the cast gives null and the list is empty; the draw
    // then avoids only the local player's profile.
    const Stranger stranger = DrawStranger(table ? table->OccupiedBesides(this) : std::vector<const Player*>{});
    // The new guest's gold is a multiple of the table's entry gold: with an entry of 1,000 and m
    // at 600 it sits down with 600,000.
    const int64_t m = engine::Random::Range(500, 1000);
    SetInfo(id, 1, stranger.name, stranger.avatar, m * GameStatic::goldEnterTable, 0, 0, 0);
    gameObject->anchoredPosition = startPos;
}

Player::Stranger Player::DrawStranger(const std::vector<const Player*>& others) {
    // The local player's name and picture count even before seat 0 is filled from the profile.
    auto nameTaken = [&](const std::string& name) {
        if (name == LoginResult::userName) return true;
        for (const Player* p : others)
            if (p->name == name) return true;
        return false;
    };
    auto avatarTaken = [&](const std::string& avatar) {
        if (avatar == LoginResult::pathAvatar) return true;
        for (const Player* p : others)
            if (p->pathAvatar == avatar) return true;
        return false;
    };
    // Three seats against 7 pictures and four or five names for each: a few draws do; the bound
    // only guards a profile that somehow holds every picture.
    constexpr int DRAWS = 64;
    const auto& avatars = PlayerInfoConfig::PlayerListAvatar;
    Stranger s;
    int picture = engine::Random::Range(0, static_cast<int>(avatars.size()));
    for (int n = 0; n < DRAWS && avatarTaken(avatars[static_cast<size_t>(picture)]); ++n)
        picture = engine::Random::Range(0, static_cast<int>(avatars.size()));
    // If all the redraws hit taken pictures, the last one drawn is used anyway; the name below
    // follows the same rule.
    s.avatar = avatars[static_cast<size_t>(picture)];
    // The name is one of those that go with the picture.
    std::vector<const std::string*> names;
    // Picture 2, for example, collects Dũng, Trung, Vinh and Nghĩa. Each picture in the pool needs
    // at least one name, because drawName indexes this list without checking that it has entries.
    for (size_t i = 0; i < PlayerInfoConfig::PlayerListName.size(); ++i)
        if (PlayerInfoConfig::PlayerNameAvatar[i] == picture) names.push_back(&PlayerInfoConfig::PlayerListName[i]);
    const auto drawName = [&names] {
        return *names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    };
    s.name = drawName();
    for (int n = 0; n < DRAWS && nameTaken(s.name); ++n) s.name = drawName();
    return s;
}
