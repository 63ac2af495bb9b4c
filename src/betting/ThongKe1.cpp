/*
 * Draws four running series, one per die and one for their sum, as points joined by segments on
 * two layers. ViewXucxac feeds four setters, and each packs references to its own vectors into a
 * Series for Add. Add stores the value, drops what has left the window, then places the new point
 * and the segment leading to it. Results are kept for the whole run while points and segments are
 * trimmed, so a point's column comes from the result count and not from the number of points on
 * screen.
 */
#include "betting/ThongKe1.h"

#include <cmath>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace {
const engine::Color DIE1{255, 248, 6, 255};
const engine::Color DIE2{255, 0, 164, 255};
const engine::Color DIE3{255, 255, 255, 255};
const engine::Color SUM_LINE{0, 255, 107, 255};
const engine::Color RED{230, 40, 30, 255};
const engine::Color WHITE{255, 255, 255, 255};
}  // namespace

void ThongKe1::Bind(engine::Binder& b) {
    b.Field("xucxac", xucxac);
    b.Field("line", line);
    b.Field("listLineTable1", listLineTable1);
    b.Field("xucxacBig1", xucxacBig1);
    b.Field("xucxacBig2", xucxacBig2);
}

void ThongKe1::Awake() {
    DialogHandler::Awake();
    CountColumns();
}

void ThongKe1::CountColumns() {
    // Add calls this as well as Awake, so a round that comes before Awake still has a column
    // count. The flag also keeps the slide targets from being read again once the layers have
    // started to move.
    if (counted) return;
    counted = true;
    lineDocCount = 0;
    if (listLineTable1)
        for (const auto& child : listLineTable1->Children())
            if (child->name == "doc") ++lineDocCount;
    if (xucxacBig1) sumTargetX = xucxacBig1->LocalPosition().x;
    if (xucxacBig2) diceTargetX = xucxacBig2->LocalPosition().x;
}

void ThongKe1::ViewXucxac(int32_t result1, int32_t result2, int32_t result3) {
    SetXucXac1(result1);
    SetXucXac2(result2);
    SetXucXac3(result3);
    SetXucXacTong(result1 + result2 + result3);
}

void ThongKe1::SetXucXac1(int32_t v) {
    // Only this series asks for Slide::Dice. All three dice draw on xucxacBig2, and a slide from
    // each would move it three columns a round instead of one.
    Add({listKetQuaXucxac1, listXucXac1, listLine1, xucxacBig2, DIE1, false, Slide::Dice}, v);
}
void ThongKe1::SetXucXac2(int32_t v) {
    Add({listKetQuaXucxac2, listXucXac2, listLine2, xucxacBig2, DIE2, false, Slide::None}, v);
}
void ThongKe1::SetXucXac3(int32_t v) {
    Add({listKetQuaXucxac3, listXucXac3, listLine3, xucxacBig2, DIE3, false, Slide::None}, v);
}
void ThongKe1::SetXucXacTong(int32_t v) {
    Add({listKetQuaXucxacTong, listXucxacTong, listLineTong, xucxacBig1, SUM_LINE, true, Slide::Sum}, v);
}

engine::Vec2 ThongKe1::PointAt(const Series& s, size_t index) const {
    const float v = static_cast<float>(s.results[index]);
    // The index counts from the first result, so x keeps growing (index 0 at -388.3, index 10 at
    // -38.3) and the layer's slide to the left brings new columns into view.
    const float x = minXTable2 + cellWidthTable2 * static_cast<float>(index);
    // A die of 1 sits at -95 + 34 = -61 and a 6 at 109. For sums, 3 gives -114 + 0 and 18 gives
    // -114 + 90 * 34 / 15 = 90.
    const float y =
        s.isSum ? minYTable1 + (6.0f * v - 18.0f) * cellHeightTable2 / 15.0f : minYTable2 + v * cellHeightTable2;
    return {x, y};
}

void ThongKe1::DropOldest(std::vector<engine::GameObject*>& points, std::vector<engine::GameObject*>& lines) {
    // A window narrower than two columns may have no segment to drop: only what exists goes.
    if (!points.empty()) {
        engine::GameObject::Destroy(points.front());
        points.erase(points.begin());
    }
    if (!lines.empty()) {
        engine::GameObject::Destroy(lines.front());
        lines.erase(lines.begin());
    }
}

void ThongKe1::Slide(engine::GameObject* layer, float& targetX, std::function<void()> after) {
    if (!layer) {
        // Without a layer there is nothing to wait for, but the oldest point still has to go.
        after();
        return;
    }
    // Measured from where the layer is headed, so two slides close together still move it by
    // two columns.
    targetX -= cellWidthTable2;
    auto slide = engine::Tweens::LocalMoveX(layer, targetX, SLIDE_SECONDS);
    slide->OnComplete(std::move(after));
    engine::Tweens::Play(slide);
}

void ThongKe1::Add(const Series& s, int32_t value) {
    CountColumns();
    s.results.push_back(value);
    const size_t n = s.results.size();
    if (static_cast<int32_t>(s.points.size()) >= lineDocCount) {
        auto* points = &s.points;
        auto* lines = &s.lines;
        // The lambdas hold pointers to the member vectors and not the Series, which is a temporary
        // of the setter and is gone by the time the slide completes.
        if (s.slide == Slide::Dice) Slide(s.layer, diceTargetX, [points, lines] { DropOldest(*points, *lines); });
        else if (s.slide == Slide::Sum) Slide(s.layer, sumTargetX, [points, lines] { DropOldest(*points, *lines); });
        else DropOldest(s.points, s.lines);
    }
    if (!s.layer || !xucxac) return;
    const engine::Vec2 at = PointAt(s, n - 1);
    engine::GameObject* point = xucxac.Instantiate(s.layer);
    if (!point) return;
    point->SetLocalPosition({at.x, at.y, 0});
    point->localScale = {1, 1, 1};
    point->SetSiblingIndex(1);
    auto* image = point->GetComponent<engine::Image>();
    engine::Text* label = point->ChildCount() > 0 ? point->Child(0)->GetComponent<engine::Text>() : nullptr;
    if (s.isSum) {
        // Sums of 11 and more are a white number on red; 10 and less keep the prefab's own colour
        // with a red number.
        const bool big = value > 10;
        if (image && big) image->color = RED;
        if (label) {
            label->SetText(std::to_string(value));
            label->color = big ? WHITE : RED;
            label->gameObject->SetActive(true);
        }
    } else {
        if (image) image->color = s.color;
        if (label) label->gameObject->SetActive(false);
    }
    s.points.push_back(point);
    if (n < 2 || !line) return;
    const engine::Vec2 from = PointAt(s, n - 2);
    engine::GameObject* segment = line.Instantiate(s.layer);
    if (!segment) return;
    // The segment takes the slot before the new point's, so that siblings drawn in order put the
    // line under the point.
    segment->SetSiblingIndex(0);
    if (auto* segImage = segment->GetComponent<engine::Image>()) segImage->color = s.color;
    const float dx = at.x - from.x, dy = at.y - from.y;
    // With the pivot at the middle of its left end, the segment starts at the earlier point and
    // turns around it. From a die of 2 to a 4, dx is 35 and dy 68: about 76.5 long, turned by
    // about 62.8°.
    segment->pivot = {0, 0.5f};
    segment->sizeDelta = {std::sqrt(dx * dx + dy * dy), LINE_THICKNESS};
    segment->SetLocalPosition({from.x, from.y, 0});
    segment->localScale = {1, 1, 1};
    segment->localEuler.z = std::atan2(dy, dx) * RAD_TO_DEG;
    s.lines.push_back(segment);
}
