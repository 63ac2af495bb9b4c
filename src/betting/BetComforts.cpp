/*
 * Repeats or takes back the local player's chips from four buttons. Each click first asks OpenSeat
 * for the table and seat and ends there when it gets none. Rebet and double then feed a list of
 * stakes through Place, while undo and clear work backwards from the end of listMeStake. That list
 * is shared with the seat, which changes it during these calls.
 */
#include "betting/BetComforts.h"

#include <vector>

#include "betting/DoorBet.h"
#include "betting/GameBetting.h"
#include "betting/PlayerBetting.h"
#include "core/ExtraText.h"
#include "core/GameStatic.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void BetComforts::Bind(engine::Binder& b) {
    b.Field("btnRebet", btnRebet);
    b.Field("btnDouble", btnDouble);
    b.Field("btnUndo", btnUndo);
    b.Field("btnClear", btnClear);
}

void BetComforts::OnEnable() {
    const std::pair<engine::Button*, const char*> labels[] = {
        {btnRebet, "rebet"}, {btnDouble, "double_bet"}, {btnUndo, "undo_bet"}, {btnClear, "clear_bet"}};
    // The texts are set at each enabling. The four buttons must be bound by then, as they are used
    // without a check; a button with no text under it is passed over.
    for (const auto& [button, key] : labels)
        if (auto* text = button->gameObject->GetComponentInChildren<engine::Text>()) text->SetText(ExtraText::Get(key));
}

void BetComforts::Awake() {
    btnRebet->AddListener([this] { OnRebetClick(); });
    btnDouble->AddListener([this] { OnDoubleClick(); });
    btnUndo->AddListener([this] { OnUndoClick(); });
    btnClear->AddListener([this] { OnClearClick(); });
}

void BetComforts::Notice(const std::string& text) {
    if (SceneBase::Instance) SceneBase::Instance->ShowNotifySystem(text);
}

// With no betting table, or one being left, the result is null without a notice. Pause is tested
// before the start flag, so a paused round gives the pause notice. Callers must test the result
// and not `table`, which may be set even when null is returned.
PlayerBetting* BetComforts::OpenSeat(GameBetting*& table) const {
    table = dynamic_cast<GameBetting*>(SceneBase::Instance);
    if (!table || table->IsLeaving()) return nullptr;
    // The same gate as a tap on a door.
    if (GameStatic::isPause) {
        Notice(Helper::GetText("not_bet_game_pause"));
        return nullptr;
    }
    if (!GameStatic::isStartGame) {
        Notice(Helper::GetText("not_time_bet"));
        return nullptr;
    }
    return table->Seat(0);
}

void BetComforts::Place(GameBetting& table, PlayerBetting& me, const auto& stakes) {
    for (const PlayerBetting::Stake& stake : stakes) {
        DoorBet* door = table.Door(stake.door);
        // A stake on a door this table lacks is skipped, and the rest are still placed.
        if (!door) continue;
        // The length of the seat's list tells whether the chip was taken: a list that has not
        // grown means a refusal, and the remaining stakes are dropped.
        const size_t before = me.listMeStake.size();
        me.MeBet(door, stake.value);
        if (me.listMeStake.size() == before) break;  // refused: MeBet said why
    }
}

void BetComforts::OnRebetClick() {
    GameBetting* table = nullptr;
    PlayerBetting* me = OpenSeat(table);
    if (!me) return;
    if (me->listLastMeStake.empty()) return Notice(ExtraText::Get("no_last_bet"));
    // Works on a copy, so the loop does not depend on what placing chips does to the seat's own
    // list.
    const std::vector<PlayerBetting::Stake> stakes = me->listLastMeStake;
    Place(*table, *me, stakes);
}

void BetComforts::OnDoubleClick() {
    GameBetting* table = nullptr;
    PlayerBetting* me = OpenSeat(table);
    if (!me) return;
    if (me->listMeStake.empty()) return Notice(ExtraText::Get("no_bet_this_round"));
    // The copy is essential: each accepted chip lengthens listMeStake, so looping over the list
    // itself would break its iterators. Stakes of 10 and 100 become 10, 100, 10, 100.
    const std::vector<PlayerBetting::Stake> stakes = me->listMeStake;
    Place(*table, *me, stakes);
}

void BetComforts::OnUndoClick() {
    GameBetting* table = nullptr;
    PlayerBetting* me = OpenSeat(table);
    if (!me) return;
    if (me->listMeStake.empty()) return Notice(ExtraText::Get("no_bet_this_round"));
    me->TakeBackLastChip(table->Door(me->listMeStake.back().door));
}

void BetComforts::OnClearClick() {
    GameBetting* table = nullptr;
    PlayerBetting* me = OpenSeat(table);
    if (!me) return;
    if (me->listMeStake.empty()) return Notice(ExtraText::Get("no_bet_this_round"));
    // Chips come back from the last to the first. The break matters: a chip that cannot be taken
    // back would otherwise keep the loop running forever.
    while (!me->listMeStake.empty())
        if (!me->TakeBackLastChip(table->Door(me->listMeStake.back().door))) break;
}
