#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Layout.h"
#include "rules/TaiXiuRoad.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The second page of the Tài Xỉu statistics: the bead road of the latest rounds and, over the
// last hundred, how often big, small and triples came and the sums thrown most and least. Unlike
// the charts it outlives the visit: the road is kept in the records beside the profile ("roads")
// and leaves with the next save, the round's settlement.
class TaiXiuRoads : public engine::Component {
public:
    static constexpr const char* GROUP = "roads";
    static constexpr const char* KEY = "taixiu";
    static constexpr float CELL_STEP = 42.0f;

    engine::Button* btnPage = nullptr;        // switches between the charts and the road
    engine::Text* txtPage = nullptr;          // names the page the button leads to
    std::vector<engine::GameObject*> charts;  // the first page's objects
    engine::GameObject* page = nullptr;       // this page
    engine::GameObject* bead = nullptr;       // the cells' parent, centred on the grid
    engine::Prefab cell;                      // a cell: an image whose first child is a label
    engine::Text* txtCounts = nullptr;
    engine::Text* txtBig = nullptr;
    engine::Text* txtSmall = nullptr;
    engine::Text* txtTriple = nullptr;
    engine::Text* txtHot = nullptr;
    engine::Text* txtCold = nullptr;
    engine::Text* txtHonest = nullptr;

    void ViewXucxac(int32_t result1, int32_t result2, int32_t result3);
    void ShowRoads(bool on);
    bool ShowingRoads() const;
    const TaiXiuRoad& Road() const { return road; }
    // The cells drawn, oldest first (column by column, top to bottom).
    const std::vector<engine::GameObject*>& Cells() const { return cells; }

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    void Draw();

    TaiXiuRoad road;
    std::vector<engine::GameObject*> cells;
};
