#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frame/Table.h"

namespace engine {
class AudioSource;
class Binder;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One Tiến lên table tile of the lobby (the name is the tile's, not the game's): what the
// stake is, what it costs to sit down, how many seats are taken. A tap writes the table into
// the game settings and asks the lobby to seat the player.
class TableTaiXiu : public Table {
public:
    static constexpr int32_t SEATS = 4;

    // The table id (shown in the table's caption once seated, not on the tile).
    std::string id;

    // --- layout ---
    engine::Text* txtGoldCuoc = nullptr;
    engine::Text* txtGoldEnterTable = nullptr;
    engine::Text* txtCountUser = nullptr;
    engine::GameObject* btnEnterTable = nullptr;
    // The seat bar: its horizontal scale is the share of seats taken.
    engine::GameObject* progress = nullptr;
    // Optional: the bar's picture, cropped to the bar's scale so its rounded ends keep
    // their shape; the seat markers round the little table; their two pictures, [0] taken
    // and [1] free; the tile's click, which sounds only when the tap leads somewhere.
    engine::Image* progressFill = nullptr;
    std::vector<engine::Image*> listSeat;
    std::vector<std::string> listSprSeat;
    engine::AudioSource* clickSound = nullptr;
    // Optional: the padlock shown while the player holds less than the sit-down gold. The
    // tile still answers a tap, with the lobby's refusal.
    engine::GameObject* objLocked = nullptr;

    void TableConfig(const std::string& _id, int64_t goldCuoc, int32_t countPlayer, int64_t goldIntoTable);
    void SetCountPlayer(int32_t _countPlayer);
    void OnClickEnterTable();
    void Init();

    // "<short amount> <currency word>", as the tiles write their two amounts.
    static std::string MoneyLabel(int64_t gold);

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    bool initialised = false;
};
