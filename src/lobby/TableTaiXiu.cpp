/*
 * Fills a lobby tile from one table's values and passes them on when it is tapped. TableConfig
 * writes the labels and stores the id and both amounts; Update reads the stored entry gold for the
 * padlock, and the tap copies the stored values into GameStatic before the callback runs.
 */
#include "lobby/TableTaiXiu.h"

#include <algorithm>

#include "core/EventListener.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"

void TableTaiXiu::Bind(engine::Binder& b) {
    b.Field("txtGoldCuoc", txtGoldCuoc);
    b.Field("txtGoldEnterTable", txtGoldEnterTable);
    b.Field("txtCountUser", txtCountUser);
    b.Field("btnEnterTable", btnEnterTable);
    b.Field("progress", progress);
    b.Optional("progressFill", progressFill);
    b.Optional("listSeat", listSeat);
    b.Optional("listSprSeat", listSprSeat);
    b.Optional("clickSound", clickSound);
    b.Optional("objLocked", objLocked);
}

void TableTaiXiu::Start() { Init(); }

void TableTaiXiu::Update() {
    // Gold changes under the lobby (a reward, a tier switched): the padlock follows.
    const bool locked = LoginResult::gold < GoldEnterTable();
    // Holding exactly the entry gold is enough: at 2000, a player with 1999 sees the padlock and
    // one with 2000 doesn't. SetActive is called just when the state changes, not every frame.
    if (objLocked && objLocked->ActiveSelf() != locked) objLocked->SetActive(locked);
}

void TableTaiXiu::Init() {
    // Keeps the tap handler single when Init is called again after or before Start.
    if (initialised) return;
    initialised = true;
    EventListener::AddEvent(btnEnterTable, [this] { OnClickEnterTable(); });
    Helper::Init();
}

std::string TableTaiXiu::MoneyLabel(int64_t gold) {
    return MoneyText::GetMoneyFloat(gold) + " " + Helper::GetText("coin");
}

void TableTaiXiu::TableConfig(const std::string& _id, int64_t goldCuoc, int32_t countPlayer, int64_t goldIntoTable) {
    id = _id;
    if (txtGoldCuoc) txtGoldCuoc->SetText(MoneyLabel(goldCuoc));
    if (txtCountUser) txtCountUser->SetText(std::to_string(countPlayer) + "/" + std::to_string(SEATS));
    SetCountPlayer(countPlayer);
    if (txtGoldEnterTable) txtGoldEnterTable->SetText(MoneyLabel(goldIntoTable));
    GoldCuoc(goldCuoc);
    GoldEnterTable(goldIntoTable);
}

void TableTaiXiu::SetCountPlayer(int32_t _countPlayer) {
    // 0.25 is one seat out of SEATS, so the two must change together. Three players give 0.75.
    const float share = static_cast<float>(_countPlayer) * 0.25f;
    if (progress) {
        progress->localScale.x = share;
        progress->localScale.y = 1;
    }
    if (progressFill) progressFill->fillAmount = std::clamp(share, 0.0f, 1.0f);
    // The markers round the little table say the same as the bar: the first ones taken.
    const bool havePictures = listSprSeat.size() >= 2;
    // With 3 players, markers 0 to 2 get the first picture and marker 3 the second. With fewer
    // than two pictures the markers stay as they are.
    for (size_t k = 0; k < listSeat.size(); ++k)
        if (listSeat[k] && havePictures)
            listSeat[k]->SetSprite(listSprSeat[static_cast<int32_t>(k) < _countPlayer ? 0 : 1]);
}

void TableTaiXiu::OnClickEnterTable() {
    // Written even when the tap leads nowhere: the entry check reads them.
    GameStatic::goldBet = GoldCuoc();
    GameStatic::goldEnterTable = GoldEnterTable();
    if (!_clickCallback) return;
    SoundManager::PlaySound(clickSound);
    // Set before the callback, which may leave for another scene.
    GameStatic::tableId = id;
    _clickCallback();
}
