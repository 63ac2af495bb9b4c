/*
 * Shows one daily mission and pays its prize on request. The row keeps only the goal's id;
 * progress and claimed state are read afresh from DayMissions on each Show, and a claim goes
 * through Wallet before the row is drawn again.
 */
#include "rewards/ItemDayMission.h"

#include "core/ExtraText.h"
#include "core/Helper.h"
#include "core/SceneBase.h"
#include "core/TavikUtility.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "frame/DayMissions.h"
#include "frame/Wallet.h"

void ItemDayMission::Bind(engine::Binder& b) {
    b.Field("txtContent", txtContent);
    b.Field("txtProgress", txtProgress);
    b.Field("btnClaim", btnClaim);
    b.Field("txtClaim", txtClaim);
}

void ItemDayMission::Awake() {
    if (btnClaim) btnClaim->AddListener([this] { OnClaimClick(); });
}

void ItemDayMission::Show(const std::string& id) {
    goalId = id;
    const std::vector<DayMissions::Row> rows = DayMissions::Today();
    // Points into the local `rows`, so it must not be kept after this call.
    const DayMissions::Row* row = nullptr;
    for (const DayMissions::Row& r : rows)
        if (id == r.goal.id) row = &r;
    gameObject->SetActive(row != nullptr);
    if (!row) return;
    const std::string target = TavikUtility::ConvertMoney(row->goal.target);
    if (txtContent) txtContent->SetText(ExtraText::With(std::string("mission_") + row->goal.id, target));
    if (txtProgress)
        txtProgress->SetText(TavikUtility::ConvertMoney(row->progress) + "/" + target + "   +" +
                             TavikUtility::ConvertMoney(row->goal.prize));
    if (txtClaim) txtClaim->SetText(ExtraText::Get(row->claimed ? "mission_claimed" : "mission_claim"));
    // A goal that is done but already claimed stays disabled, as does one still in progress.
    if (btnClaim) btnClaim->SetInteractable(row->Done() && !row->claimed);
}

void ItemDayMission::OnClaimClick() {
    const int64_t paid = Wallet::ClaimMission(goalId);
    // Redrawn before the check below, so the button matches the stored state even when nothing was
    // paid.
    Show(goalId);
    if (paid <= 0 || !SceneBase::Instance) return;
    SceneBase::Instance->PlayerInfoUpdate();
    SceneBase::Instance->ShowNotifiPopup(
        Helper::GetText("notifi"), ExtraText::With("mission_paid", TavikUtility::ConvertMoney(paid)), true, false);
}
