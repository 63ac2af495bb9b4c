#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "frame/IGame.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Player;

// The controller of a table screen: a fixed row of seats (seat 0 the local player, the others
// computer players) and the table's caption. The card table and the betting tables derive it.
class Game : public SceneBase, public IGame {
public:
    std::vector<engine::GameObject*> listPlayer;  // the seats, in seat order
    engine::Text* txtTableId = nullptr;

    // Every table is laid out for the same 1.6 screen.
    static constexpr float TABLE_ASPECT = 1.6f;

    void ResizeCamera() override;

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
                                     int32_t level, int32_t win, int32_t lose, bool isEditName) {}

    // "ID:<table> <game> <bet><COIN>"
    void SetTableId();
    static std::string TableCaption();
    Player* getMe() const;
    // The seat component of seat i, or none.
    Player* GetPlayer(size_t i) const;
    size_t PlayerCount() const { return listPlayer.size(); }
    // A name and an avatar for a computer player sitting down, drawn from the pools and drawn
    // again while one of `others`, or the local player's profile, has the name or the picture.
    struct Stranger {
        std::string name, avatar;
    };
    static Stranger DrawStranger(const std::vector<const Player*>& others);
    // The seats other than `seat` that someone sits in now.
    std::vector<const Player*> OccupiedBesides(const Player* seat) const;

    void Bind(engine::Binder& b) override;
    // The table's creation step: the screen shape and the caption.
    void Awake() override;
};
