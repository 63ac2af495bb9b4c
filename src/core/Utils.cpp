/*
 * Gathers thin helpers over the number, resource and scene code. The two functions that copy
 * objects share one route: make the copy under its parent, then let Place turn a canvas point into
 * the parent's local coordinates.
 */
#include "core/Utils.h"

#include <cmath>

#include "core/MoneyText.h"
#include "core/NumberParse.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace {

// Puts the copy's pivot on the canvas point, undoing the parent's scale and turn, and
// cancels the parent's turn so the copy stands upright.
void Place(engine::GameObject* copy, float x, float y) {
    engine::GameObject* parent = copy->Parent();
    // Without a parent there is no scale or turn to undo, so the canvas point is used as it is.
    if (!parent) {
        copy->anchoredPosition = {x, y};
        copy->posZ = 0;
        copy->localEuler = {};
        return;
    }
    const engine::Vec2 origin = parent->WorldPivot();
    const engine::Vec2 scale = parent->WorldScale();
    // The angle is negated to undo the parent's turn, and converted to radians for cos and sin.
    // Under a parent turned by 90 degrees, a point 10 to the right of its pivot becomes local (0,
    // -10).
    const float turn = -parent->WorldRotationZ() * 3.14159265f / 180.0f;
    const float dx = x - origin.x;
    const float dy = y - origin.y;
    float lx = dx * std::cos(turn) - dy * std::sin(turn);
    float ly = dx * std::sin(turn) + dy * std::cos(turn);
    // The scale works along the parent's own axes, so it is divided out after the turn is undone:
    // with scale 2 the -10 above becomes -5. A parent scaled to almost nothing keeps the undivided
    // offset, which avoids a division by zero.
    lx = std::fabs(scale.x) > 1e-6f ? lx / scale.x : lx;
    ly = std::fabs(scale.y) > 1e-6f ? ly / scale.y : ly;
    copy->SetLocalPosition({lx, ly, 0});
    copy->localEuler = {0, 0, -parent->WorldRotationZ()};
}

}  // namespace

std::string Utils::ConvertMoney(int32_t gold) { return MoneyText::GiftMoney(gold); }

int64_t Utils::GetLong(const std::string& text) { return NumberParse::GetLong(text); }

float Utils::GetFloat(const std::string& text) { return NumberParse::GetFloat(text); }

std::string Utils::LoadSprite(const std::string& name) {
    if (name.empty() || !engine::Engine::Exists()) return {};
    return engine::Engine::Get().GetResources().HasSprite(name) ? name : std::string();
}

void Utils::SetText(engine::GameObject* obj, const std::string& text) {
    if (!obj || obj->ChildCount() == 0) return;
    // Only the first child is looked at; if it carries no Text, nothing changes.
    if (auto* label = obj->Child(0)->GetComponent<engine::Text>()) label->SetText(text);
}

engine::GameObject* Utils::CreateObjectFromPrefab(const engine::Prefab& prefab, engine::GameObject* parent, float x,
                                                  float y) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = prefab.Instantiate(parent);
    if (copy) Place(copy, x, y);
    return copy;
}

engine::GameObject* Utils::CreateObjectFromPrefab(const engine::GameObject* original, engine::GameObject* parent,
                                                  float x, float y) {
    engine::GameObject* copy = engine::Layout::Clone(original, parent);
    if (copy) Place(copy, x, y);
    return copy;
}
