#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "frame/IGame.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct SceneLoad;
}  // namespace engine
class DialogHandler;
class Player;
class ProfileDialog;

// The controller of a table screen: a fixed row of seats (seat 0 the local player, the others
// computer players), the table's caption, the profile popup a seat's face opens, the back key
// and the way back to the lobby. The card table and the betting tables derive it.
class Game : public SceneBase, public IGame {
public:
    std::vector<engine::GameObject*> listPlayer;  // the seats, in seat order
    engine::Text* txtTableId = nullptr;
    ProfileDialog* popupPersional = nullptr;
    engine::GameObject* popupLoadScene = nullptr;  // the loading cover on the way out
    engine::GameObject* progressLoad = nullptr;    // its bar, filled by its x scale
    engine::Image* progressFill = nullptr;         // the bar's picture, cropped to progressLoad's scale; optional

    // Every table is laid out for the same 1.6 screen.
    static constexpr float TABLE_ASPECT = 1.6f;
    static constexpr float LEAVE_BAR_SECONDS = 3.0f;

    void ResizeCamera() override;
    // Back to the lobby, once: the cover comes up, its bar fills, then the lobby loads behind it.
    void LoadScene() override;
    // The back key: the topmost of the popups it closes goes, else NothingToClose().
    void ExitEvent() override;
    void PlayerInfoUpdate() override;
    void PlayerUpdateAvatar() override;
    bool IsLeaving() const { return isLeaving; }

    // --- IGame --- (the base does nothing but fill the seats)
    void StartGame() override {}
    void EndGame() override {}
    void CheckPlayerWinLose(int32_t playerId, int64_t gold, bool isWin) override {}
    void CreatePlayer() override;
    void CreateGame() override {}
    void Interceptor(const std::vector<uint8_t>& listCardId, int32_t indexPlayed, TYPE_CARD type,
                     bool isLeftturn) override {}

    virtual void SetGameInfo(const std::string& _gameId, int32_t _goldBet, int64_t _goldEnterTable) {}
    virtual void ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                                     int32_t level, int32_t win, int32_t lose, bool isEditName);

    // "ID:<table> <game> <bet><COIN>"
    void SetTableId();
    static std::string TableCaption();
    Player* getMe() const;
    // The seat component of seat i, or none.
    Player* GetPlayer(size_t i) const;
    size_t PlayerCount() const { return listPlayer.size(); }
    std::vector<const Player*> OccupiedBesides(const Player* seat) const override;

    void Bind(engine::Binder& b) override;
    // The table's creation step: the screen shape and the caption.
    void Awake() override;
    void Update() override;

protected:
    // The popups the back key closes, in any order: of those shown, the one drawn on top goes
    // first. Any other popup the key passes over.
    virtual std::vector<DialogHandler*> BackKeyCloses() const = 0;
    // The back key with none of them shown.
    virtual void NothingToClose() = 0;
    // The table stops what it is doing before the cover comes up.
    virtual void BeforeLeaving() {}
    // How long the leaving bar fills before the lobby starts loading; 0 loads at once.
    virtual float LeaveBarSeconds() const { return LEAVE_BAR_SECONDS; }

private:
    std::shared_ptr<engine::SceneLoad> load;
    bool isLeaving = false;
};
