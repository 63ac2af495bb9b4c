/*
 * Computes a two-colour gradient by position and applies it in one of two ways. ModifyMesh colours
 * vertices directly through ColorAt, while enabling the component hands the same settings to the
 * label beside it and disabling takes them away.
 */
#include "core/GradientPro.h"

#include <algorithm>
#include <cmath>

#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"

engine::Color GradientPro::ColorAt(float t) const {
    // std::clamp would let a NaN through, so it becomes 0 and gives EndColor.
    if (std::isnan(t)) t = 0;
    return engine::Lerp(EndColor, StartColor, std::clamp(t, 0.0f, 1.0f));
}

void GradientPro::ModifyMesh(std::vector<Vertex>& vertices) const {
    if (!enabled || vertices.empty()) return;
    const bool horizontal = GradientType == Type::Horizontal;
    auto along = [horizontal](const Vertex& v) { return horizontal ? v.position.x : v.position.y; };
    auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                        [&](const Vertex& a, const Vertex& b) { return along(a) < along(b); });
    const float min = along(*lo);
    const float span = along(*hi) - min;
    for (Vertex& v : vertices) {
        // With positions from 10 to 30 and Offset 0.25, a vertex at 25 gets 15 / 20 - 0.25 = 0.5,
        // halfway between the colours. The span test avoids dividing by zero.
        const float t = (span > 0 ? (along(v) - min) / span : 0.0f) - Offset;
        v.color = ColorAt(t);
    }
}

void GradientPro::Bind(engine::Binder& b) {
    int type = static_cast<int>(GradientType);
    b.Optional("GradientType", type);
    // Every number other than 1 reads as Vertical.
    GradientType = type == 1 ? Type::Horizontal : Type::Vertical;
    b.Optional("Offset", Offset);
    b.Optional("StartColor", StartColor);
    b.Optional("EndColor", EndColor);
}

void GradientPro::ApplyToLabel(bool on) {
    auto* label = gameObject->GetComponent<engine::Text>();
    if (!label) {
        if (on) engine::LogOnce("GradientPro on '" + gameObject->name + "': only labels draw a gradient");
        return;
    }
    if (!on) {
        label->gradient.reset();
        return;
    }
    // The label gets the values of this moment; a field changed later shows only after the
    // component is enabled again.
    engine::TextGradient g;
    g.horizontal = GradientType == Type::Horizontal;
    g.start = StartColor;
    g.end = EndColor;
    g.offset = Offset;
    label->gradient = g;
}

void GradientPro::OnEnable() { ApplyToLabel(true); }

void GradientPro::OnDisable() { ApplyToLabel(false); }
