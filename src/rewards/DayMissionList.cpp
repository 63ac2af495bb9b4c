/*
 * Hands today's goals to the mission rows by position each time the component is enabled, passing
 * only an id that each row looks up itself.
 */
#include "rewards/DayMissionList.h"

#include "core/ExtraText.h"
#include "engine/Binder.h"
#include "engine/Text.h"
#include "frame/DayMissions.h"
#include "rewards/ItemDayMission.h"

void DayMissionList::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("listItemMission", listItemMission);
}

void DayMissionList::OnEnable() { Refresh(); }

void DayMissionList::Refresh() {
    if (txtTitler) txtTitler->SetText(ExtraText::Get("mission_day_titler"));
    const std::vector<DayMissions::Row> rows = DayMissions::Today();
    // Rows beyond today's goals get an empty id, which hides them.
    for (size_t i = 0; i < listItemMission.size(); ++i)
        if (listItemMission[i]) listItemMission[i]->Show(i < rows.size() ? rows[i].goal.id : "");
}
