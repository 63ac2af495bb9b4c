#pragma once
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/Layout.h"
#include "rules/XocDiaRoad.h"

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

// The even/odd bead road beside the Xóc Đĩa strip: the strip starts again every twenty rounds
// and every visit, the road keeps the last hundred-odd rounds between visits, in the records
// beside the profile ("roads"), written with the round's settlement.
class XocDiaRoads : public Singleton<XocDiaRoads> {
public:
    static constexpr const char* GROUP = "roads";
    static constexpr const char* KEY = "xocdia";
    static constexpr float CELL_STEP = 15.0f;

    engine::GameObject* bead = nullptr;  // the cells' parent, centred on the grid
    engine::Prefab cell;                 // one round's dot

    void Add(int32_t faceOnes);
    const XocDiaRoad& Road() const { return road; }
    // The cells drawn, oldest first (column by column, top to bottom).
    const std::vector<engine::GameObject*>& Cells() const { return cells; }

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void Draw();

    XocDiaRoad road;
    std::vector<engine::GameObject*> cells;
};
