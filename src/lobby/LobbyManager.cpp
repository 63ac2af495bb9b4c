/*
 * Drives the lobby's tier tabs and the tiles under them. Start lays the tabs out, then connects
 * the clicks, writes the texts and shows the first tier; Update repeats the layout when the canvas
 * width changes. A tab click takes two steps that must name the same tier: mark the tab, then copy
 * that tier's values onto the tiles. No field remembers the current tier, so it lives in the look
 * of the tabs and the contents of the tiles.
 */
#include "lobby/LobbyManager.h"

#include <algorithm>
#include <sstream>

#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "lobby/TableTaiXiu.h"

namespace {

// Stream formatting drops trailing zeros, so 1.5 is logged as "1.5", where std::to_string would
// give "1.500000".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void LobbyManager::Bind(engine::Binder& b) {
    b.Field("listLobbyTable", listLobbyTable);
    b.Field("btnBinhDan", btnBinhDan);
    b.Field("btnThieuGia", btnThieuGia);
    b.Field("btnDaiGia", btnDaiGia);
    b.Field("btnTaDien", btnTaDien);
    b.Field("btnDiaChu", btnDiaChu);
    b.Optional("canvas", canvas);
    b.Optional("parentButton", parentButton);
    b.Optional("indexButton", indexButton);
    b.Field("txtLabMucCuoc", txtLabMucCuoc);
    b.Field("txtLabCountPlayer", txtLabCountPlayer);
    b.Field("txtLabTienVaoBan", txtLabTienVaoBan);
    b.Optional("colorSelect", colorSelect);
    b.Optional("colorNormal", colorNormal);
    b.Optional("sprSelect", sprSelect);
    b.Optional("sprNormal", sprNormal);
    b.Optional("tableArea", tableArea);
    b.Optional("tableAreaMargin", tableAreaMargin);
    b.Optional("tierMargin", tierMargin);
}

// The order is the order on screen: LayoutButtons turns the index into a position. A missing tab
// stays in the list as null, so the tabs after it keep their places.
std::vector<engine::GameObject*> LobbyManager::Buttons() const {
    return {btnBinhDan, btnThieuGia, btnDaiGia, btnTaDien, btnDiaChu};
}

void LobbyManager::Start() {
    LayoutButtons();
    Init();
}

void LobbyManager::Update() {
    // A window dragged wider or narrower gets its tabs spread over the new width.
    if (engine::Engine::Get().Canvas().w != laidOutWidth) LayoutButtons();
}

void LobbyManager::LayoutButtons() {
    engine::Engine& engine = engine::Engine::Get();
    const float screenHeight = static_cast<float>(engine.GetDisplay().PixelHeight());
    // Goes into the log line alone; the positions below are in canvas units and need no scaling by
    // it. The check avoids dividing by a zero height.
    const float ratio = screenHeight > 0 ? screenHeight / DESIGN_HEIGHT : 1.0f;
    // The canvas is the screen seen at 720 units high: its width is the design width.
    const float designWidth = engine.Canvas().w;
    // The tabs fill the width left inside the lobby's margin, in equal fifths.
    const float w = (designWidth - 2 * tierMargin) / TIERS;
    engine::Log("convert " + Number(ratio));
    engine::Log("............. screenWidth : " + Number(designWidth) + "-" + Number(w) + "-");
    const std::vector<engine::GameObject*> buttons = Buttons();
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!buttons[index]) continue;
        // With a canvas 1280 wide and a margin of 40, w is (1280 - 80) / 5 = 240: the tabs start
        // at 40, 280, 520, 760 and 1000, and the last ends at 1240, leaving 40 free.
        buttons[index]->anchoredPosition.x = tierMargin + static_cast<float>(index) * w;
        buttons[index]->sizeDelta.x = w;
    }
    // The width is a divisor below, so an area without one keeps its scale.
    if (tableArea && tableArea->sizeDelta.x > 0) {
        const float room = designWidth - 2 * tableAreaMargin;
        // With 24 free at each side, a canvas of 960 leaves 912; an area 1140 wide is scaled to
        // 0.8. The cap at 1 keeps wide screens from enlarging the tiles. sizeDelta itself is
        // untouched, so repeated layouts don't shrink the area further.
        const float scale = std::min(1.0f, room / tableArea->sizeDelta.x);
        tableArea->localScale = {scale, scale, 1};
    }
    // Update compares against this value; without it the layout would run again every frame.
    laidOutWidth = designWidth;
}

void LobbyManager::Init() {
    EventListener::AddEvent(btnBinhDan, [this] { OnBinhDanClick(); });
    EventListener::AddEvent(btnThieuGia, [this] { OnThieuGiaClick(); });
    EventListener::AddEvent(btnDaiGia, [this] { OnDaiGiaClick(); });
    EventListener::AddEvent(btnTaDien, [this] { OnTaDienClick(); });
    EventListener::AddEvent(btnDiaChu, [this] { OnDiaChuClick(); });
    Helper::Init();
    Utils::SetText(btnBinhDan, Helper::GetText("binh_dan"));
    Utils::SetText(btnThieuGia, Helper::GetText("thieu_gia"));
    Utils::SetText(btnDaiGia, Helper::GetText("dai_gia"));
    Utils::SetText(btnTaDien, Helper::GetText("ta_dien"));
    Utils::SetText(btnDiaChu, Helper::GetText("dia_chu"));
    if (txtLabMucCuoc) txtLabMucCuoc->SetText(Helper::GetText("the_bet"));
    if (txtLabCountPlayer) txtLabCountPlayer->SetText(Helper::GetText("count_player"));
    if (txtLabTienVaoBan) txtLabTienVaoBan->SetText(Helper::GetText("gold_enter_table"));
    SetTableCallback();
    // The marked tab and the tier shown on the next line have to agree, as in the click handlers.
    SetAllButtonSelect(true, false, false, false, false);
    BinhDanConfig();
}

void LobbyManager::SetTableCallback() {
    // Bound once, to the scene shown now: the lobby that owns these tiles.
    SceneBase* scene = SceneBase::Instance;
    for (TableTaiXiu* table : listLobbyTable) {
        if (!table) continue;
        // The scene is captured by pointer. If there was none when the tiles were bound, the
        // current one is looked up at the tap, and without either the tap loads nothing.
        table->_clickCallback = [scene] {
            if (SceneBase* target = scene ? scene : SceneBase::Instance) target->LoadScene();
        };
    }
}

// Writes all five tabs each time, so the previous choice is cleared without being remembered.
// Callers pass exactly one true.
void LobbyManager::SetAllButtonSelect(bool isBinhDan, bool isThieuGia, bool isDaiGia, bool isTaDien, bool isDiaChu) {
    ButtonSelect(btnBinhDan, isBinhDan);
    ButtonSelect(btnThieuGia, isThieuGia);
    ButtonSelect(btnDaiGia, isDaiGia);
    ButtonSelect(btnTaDien, isTaDien);
    ButtonSelect(btnDiaChu, isDiaChu);
}

void LobbyManager::ButtonSelect(engine::GameObject* btn, bool isSelect) {
    if (!btn) return;
    // The label is expected on the first child; a tab whose first child has no Text keeps its
    // colours.
    if (btn->ChildCount() > 0)
        if (auto* label = btn->Child(0)->GetComponent<engine::Text>())
            label->color = isSelect ? colorSelect : colorNormal;
    // The chosen tab also stands out as a tab, not only by its label.
    const std::string& picture = isSelect ? sprSelect : sprNormal;
    // Without a configured picture for this state, the tab keeps the one it has.
    if (!picture.empty())
        if (auto* image = btn->GetComponent<engine::Image>()) image->SetSprite(picture);
}

// Pairs tables and tiles by index and stops at the shorter list, so the tiles must be listed
// Table1 first. For Thiếu Gia, k = 0 puts Y001, stake 200, 3 players and entry gold 2000 on the
// first tile. A null tile is skipped without shifting the others.
void LobbyManager::ShowTier(const LobbyTableConfig::TierValues& tables) {
    for (size_t k = 0; k < tables.size() && k < listLobbyTable.size(); ++k)
        if (TableTaiXiu* tile = listLobbyTable[k])
            tile->TableConfig(tables[k].id, tables[k].goldCuoc, tables[k].countPlayer, tables[k].goldIntoTable);
}

// Values builds a fresh copy on each call, so a tab shows the player counts as they stand at that
// moment.
void LobbyManager::BinhDanConfig() { ShowTier(LobbyTableConfig::Values<LobbyTableConfig::BinhDan>()); }
void LobbyManager::ThieuGiaConfig() { ShowTier(LobbyTableConfig::Values<LobbyTableConfig::ThieuGia>()); }
void LobbyManager::DaiGiaConfig() { ShowTier(LobbyTableConfig::Values<LobbyTableConfig::DaiGia>()); }
void LobbyManager::TaDienConfig() { ShowTier(LobbyTableConfig::Values<LobbyTableConfig::TaDien>()); }
void LobbyManager::DiachuConfig() { ShowTier(LobbyTableConfig::Values<LobbyTableConfig::DiaChu>()); }

// The tab's own click sound plays on the tap, before these run.
void LobbyManager::OnBinhDanClick() {
    SetAllButtonSelect(true, false, false, false, false);
    BinhDanConfig();
}

void LobbyManager::OnThieuGiaClick() {
    SetAllButtonSelect(false, true, false, false, false);
    ThieuGiaConfig();
}

void LobbyManager::OnDaiGiaClick() {
    SetAllButtonSelect(false, false, true, false, false);
    DaiGiaConfig();
}

void LobbyManager::OnTaDienClick() {
    SetAllButtonSelect(false, false, false, true, false);
    TaDienConfig();
}

void LobbyManager::OnDiaChuClick() {
    SetAllButtonSelect(false, false, false, false, true);
    DiachuConfig();
}
