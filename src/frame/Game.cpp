/*
 * Holds what a table scene does around the play itself: it seats the players, shows the table's
 * caption, answers the back key and leaves for the lobby. Seat 0 is the player's own and the
 * others are filled with drawn strangers. Update polls the back key and moves the loading bar each
 * frame. Once LoadScene has set isLeaving, further exits are ignored.
 */
#include "frame/Game.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/PopupKeyFocus.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextCase.h"
#include "engine/Tweens.h"
#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "frame/PlayerInfoConfig.h"
#include "frame/ProfileDialog.h"

void Game::Bind(engine::Binder& b) {
    b.Field("listPlayer", listPlayer);
    b.Field("txtTableId", txtTableId);
    b.Field("popupPersional", popupPersional);
    b.Field("popupLoadScene", popupLoadScene);
    b.Field("progressLoad", progressLoad);
    b.Optional("progressFill", progressFill);
}

void Game::Awake() {
    // Replaces the scene shell's creation step; the tables load the sound switch each time they
    // become active instead.
    ResizeCamera();
    SetTableId();
}

void Game::Update() {
    if (engine::Engine::Exists() && engine::Engine::Get().GetInput().BackPressed()) ExitEvent();
    // `load` is empty until the lobby starts loading; from then on the bar's width is the load's
    // progress.
    if (load && progressLoad) progressLoad->localScale.x = load->progress;
    // Copied after the line above, so the fill shows this frame's width, whether the tween or the
    // load set it.
    if (isLeaving && progressFill && progressLoad) progressFill->fillAmount = progressLoad->localScale.x;
}

void Game::ExitEvent() {
    // The loading screen covers the table on the way out; there is nothing left to close.
    if (isLeaving) return;
    // One press goes to one place: the shown popup if there is one, else NothingToClose.
    if (DialogHandler* top = PopupKeyFocus::ShownPopup(gameObject->OwnerScene(), BackKeyCloses())) top->OnBackKey();
    else NothingToClose();
}

// The flag is set before BeforeLeaving runs, so a second call, even from inside it, returns at
// once and the lobby is loaded once.
void Game::LoadScene() {
    if (isLeaving) return;
    isLeaving = true;
    BeforeLeaving();
    if (popupLoadScene) popupLoadScene->SetActive(true);
    if (progressLoad) progressLoad->localScale.x = 0;
    // With a positive time the bar first grows from 0 to 1, and only then does the lobby begin to
    // load. With 0 or less, or no bar, loading starts at once.
    if (progressLoad && LeaveBarSeconds() > 0) {
        auto grow = engine::Tweens::ScaleX(progressLoad, 1.0f, LeaveBarSeconds());
        grow->OnComplete([this] {
            // Back to empty, because Update now drives the same bar from the load's progress.
            progressLoad->localScale = {0, 1, 1};
            load = engine::Engine::Get().Scenes().LoadAsync(GameConfig::LobbyScene);
        });
        engine::Tweens::Play(grow);
    } else {
        load = engine::Engine::Get().Scenes().LoadAsync(GameConfig::LobbyScene);
    }
    SceneBase::LoadScene();
}

// The player's own seat follows the stored name, avatar and gold.
void Game::PlayerInfoUpdate() {
    if (Player* me = getMe())
        me->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
}

// A new avatar reaches the seat and, when it is open, the profile popup.
void Game::PlayerUpdateAvatar() {
    if (Player* me = getMe()) me->LoadAvatar();
    if (popupPersional && popupPersional->IsShown()) popupPersional->LoadAvatar();
}

// Does nothing in a scene without the popup. isEditName is handed on to SetEditName after the
// figures are set.
void Game::ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar, int64_t gold, int32_t level,
                               int32_t win, int32_t lose, bool isEditName) {
    if (!popupPersional) return;
    popupPersional->Show();
    popupPersional->SetInfo(userName, pathAvatar, gold, level, win, lose);
    popupPersional->SetEditName(isEditName);
}

void Game::ResizeCamera() {
    if (!engine::Engine::Exists()) return;
    // A phone has no room to spare beside a 1.6 table: there the felt fills the screen's width
    // and the controls spread to its edges, where fingers reach them.
    engine::Engine& e = engine::Engine::Get();
    e.SetFixedAspect(e.PhoneScreen() ? 0 : TABLE_ASPECT);
}

// Table id, game id and stake are parted by spaces, but the upper-cased coin word follows the
// stake directly.
std::string Game::TableCaption() {
    const std::string coin = engine::TextCase::Upper(Helper::GetText("coin"));
    return "ID:" + GameStatic::tableId + " " + GameStatic::gameId + " " +
           MoneyText::GetMoneyFloat(GameStatic::goldBet) + coin;
}

void Game::SetTableId() {
    if (txtTableId) txtTableId->SetText(TableCaption());
}

// Null for an index past the end or an empty slot, so callers check the result before using it.
Player* Game::GetPlayer(size_t i) const {
    if (i >= listPlayer.size() || !listPlayer[i]) return nullptr;
    return listPlayer[i]->GetComponent<Player>();
}

Player* Game::getMe() const { return GetPlayer(0); }

// Lists the seats with isRemaker set, in seat order, leaving out the given one. Passing null
// leaves none out. The pointers are borrowed from the scene's seats.
std::vector<const Player*> Game::OccupiedBesides(const Player* seat) const {
    std::vector<const Player*> out;
    for (size_t i = 0; i < listPlayer.size(); ++i)
        if (const Player* p = GetPlayer(i); p && p != seat && p->isRemaker) out.push_back(p);
    return out;
}

// Fills the strangers' seats from 1 upwards, then the player's own. All of them share one callback
// that opens the profile popup; it holds a pointer to this Game, so it must not be called after
// the Game is gone.
void Game::CreatePlayer() {
    const ShowPersionalInfo show = [this](const std::string& userName, const std::string& pathAvatar, int64_t gold,
                                          int32_t level, int32_t win, int32_t lose, bool isEditName) {
        ShowPlayerPersional(userName, pathAvatar, gold, level, win, lose, isEditName);
    };
    std::vector<const Player*> seated;
    for (size_t i = 1; i < listPlayer.size(); ++i) {
        Player* seat = GetPlayer(i);
        if (!seat) continue;
        // Each draw is given the seats filled so far: none for the first stranger, one for the
        // second.
        const Player::Stranger stranger = Player::DrawStranger(seated);
        const int64_t m = engine::Random::Range(20, 50);
        // A stranger's gold is a random multiple of the table's entry sum: a draw of 30 at an
        // entry of 1000 gives 30000.
        seat->SetInfo(static_cast<int32_t>(i), 1, stranger.name, stranger.avatar, m * GameStatic::goldEnterTable, 0, 0,
                      0);
        seat->_callbackViewNational = show;
        seated.push_back(seat);
    }
    if (Player* me = getMe()) {
        me->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
        me->_callbackViewNational = show;
    }
}
