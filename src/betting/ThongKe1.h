#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/DialogHandler.h"
#include "engine/Layout.h"
#include "engine/Math.h"

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

// The two line charts of the Tài Xỉu statistics: the three dice of each round (three series)
// and the sum of each round (its points marked big or small). The charts keep a window of the
// latest lineDocCount rounds; each layer slides one column left as an old point drops out.
class ThongKe1 : public DialogHandler {
public:
    static constexpr float SLIDE_SECONDS = 0.1f;
    static constexpr float LINE_THICKNESS = 3.0f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    engine::Prefab xucxac;                         // a chart point: an image whose first child is a label
    engine::Prefab line;                           // a chart segment
    engine::GameObject* listLineTable1 = nullptr;  // the grid; its "doc" children are the columns
    engine::GameObject* xucxacBig1 = nullptr;      // the sum chart's layer
    engine::GameObject* xucxacBig2 = nullptr;      // the dice chart's layer

    std::vector<int32_t> listKetQuaXucxac1, listKetQuaXucxac2, listKetQuaXucxac3, listKetQuaXucxacTong;
    std::vector<engine::GameObject*> listXucXac1, listXucXac2, listXucXac3, listXucxacTong;
    std::vector<engine::GameObject*> listLine1, listLine2, listLine3, listLineTong;

    float minYTable1 = -114.0f;
    float minXTable2 = -388.3f;
    float minYTable2 = -95.0f;
    float cellHeightTable2 = 34.0f;
    float cellWidthTable2 = 35.0f;
    int32_t lineDocCount = 0;

    void ViewXucxac(int32_t result1, int32_t result2, int32_t result3);
    void SetXucXac1(int32_t ketqua);
    void SetXucXac2(int32_t ketqua);
    void SetXucXac3(int32_t ketqua);
    void SetXucXacTong(int32_t ketqua);

    void Open() override {}
    void Close() override {}

    void Bind(engine::Binder& b) override;
    void Awake() override;

private:
    enum class Slide { Dice, Sum, None };
    struct Series {
        std::vector<int32_t>& results;
        std::vector<engine::GameObject*>& points;
        std::vector<engine::GameObject*>& lines;
        engine::GameObject* layer;
        engine::Color color;
        bool isSum;
        Slide slide;
    };
    void Add(const Series& series, int32_t value);
    void Slide(engine::GameObject* layer, float& targetX, std::function<void()> after);
    static void DropOldest(std::vector<engine::GameObject*>& points, std::vector<engine::GameObject*>& lines);
    engine::Vec2 PointAt(const Series& series, size_t index) const;
    void CountColumns();
    bool counted = false;
    float diceTargetX = 0, sumTargetX = 0;
};
