/*
 * Shows one amount on a tile and, on a tap, writes it into the shared game settings as both stake
 * and entry gold before running the callback. SetTableInfo has to come before the tap, which reads
 * the amounts stored there.
 */
#include "lobby/TableSourthCard.h"

#include "core/EventListener.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/MoneyText.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void TableSourthCard::Bind(engine::Binder& b) {
    b.Field("txtCountPlayer", txtCountPlayer);
    b.Field("txtGoldEnterTable", txtGoldEnterTable);
}

void TableSourthCard::Start() { Init(); }

void TableSourthCard::Init() {
    // Init is public and Start calls it too; the flag keeps the click from being registered twice.
    if (initialised) return;
    initialised = true;
    EventListener::AddEvent(gameObject, [this] { OnTableClick(); });
    Helper::Init();
}

void TableSourthCard::SetTableInfo(int32_t _tableId, int64_t _goldEnterTable) {
    GoldCuoc(_goldEnterTable);
    GoldEnterTable(_goldEnterTable);
    if (txtCountPlayer) txtCountPlayer->SetText("3/4");
    if (txtGoldEnterTable) txtGoldEnterTable->SetText("$" + MoneyText::GetMoneyFloat(_goldEnterTable));
    Table::SetTableInfo(_tableId, _goldEnterTable);
}

// Silent, and the table id stays what the last table left: this layout names no tables.
void TableSourthCard::OnTableClick() {
    GameStatic::goldBet = GoldCuoc();
    GameStatic::goldEnterTable = GoldEnterTable();
    if (_clickCallback) _clickCallback();
}
