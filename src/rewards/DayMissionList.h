#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Binder;
class Text;
}  // namespace engine
class ItemDayMission;

// The day's play missions below the video rows: each time the popup shows, its rows take
// today's goals in order (the goals change with the local date, the progress with play).
class DayMissionList : public engine::Component {
public:
    engine::Text* txtTitler = nullptr;
    std::vector<ItemDayMission*> listItemMission;

    void Refresh();

    void Bind(engine::Binder& b) override;
    void OnEnable() override;
};
