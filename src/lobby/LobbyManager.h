#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "lobby/LobbyTableConfig.h"

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine
class TableTaiXiu;

// The lobby's tier bar: five tabs, from Bình Dân to Địa Chủ, spread over the screen's width
// (inside its margin) in equal fifths, and the four table tiles that show the chosen tier's tables. The lobby always
// opens on Bình Dân.
class LobbyManager : public engine::Component {
public:
    static constexpr float DESIGN_HEIGHT = 720.0f;
    static constexpr int TIERS = 5;

    // --- layout ---
    std::vector<TableTaiXiu*> listLobbyTable;  // the four tiles, Table1 first
    engine::GameObject* btnBinhDan = nullptr;
    engine::GameObject* btnThieuGia = nullptr;
    engine::GameObject* btnDaiGia = nullptr;
    engine::GameObject* btnTaDien = nullptr;
    engine::GameObject* btnDiaChu = nullptr;
    engine::GameObject* canvas = nullptr;        // carried by the layout; optional
    engine::GameObject* parentButton = nullptr;  // the tabs' container; optional
    int indexButton = 0;
    engine::Text* txtLabMucCuoc = nullptr;
    engine::Text* txtLabCountPlayer = nullptr;
    engine::Text* txtLabTienVaoBan = nullptr;
    engine::Color colorSelect{200, 229, 20, 255};
    engine::Color colorNormal{0, 196, 204, 255};
    // Optional: the tab pictures of the chosen tier and of the others; the block of tiles,
    // scaled down on a screen too narrow for it so that this margin stays free at each side.
    std::string sprSelect;
    std::string sprNormal;
    engine::GameObject* tableArea = nullptr;
    float tableAreaMargin = 24.0f;
    // Optional: the room kept free at each end of the tab row, so no tab meets the screen's edge.
    float tierMargin = 0.0f;

    void Init();
    void SetTableCallback();
    void SetAllButtonSelect(bool isBinhDan, bool isThieuGia, bool isDaiGia, bool isTaDien, bool isDiaChu);
    void ButtonSelect(engine::GameObject* btn, bool isSelect);
    void BinhDanConfig();
    void ThieuGiaConfig();
    void DaiGiaConfig();
    void TaDienConfig();
    void DiachuConfig();

    void OnBinhDanClick();
    void OnThieuGiaClick();
    void OnDaiGiaClick();
    void OnTaDienClick();
    void OnDiaChuClick();

    // Lays the tabs out in fifths of the design width (the canvas width for a 720-high screen)
    // less the margin at each end.
    void LayoutButtons();

    void Bind(engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    void ShowTier(const LobbyTableConfig::TierValues& tables);
    std::vector<engine::GameObject*> Buttons() const;
    float laidOutWidth = 0;
};
