#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/MediaTypes.h"

// A colour gradient over a label (or image): StartColor at the top (vertical) or right
// (horizontal) edge, EndColor at the bottom or left, shifted by Offset towards EndColor.
class GradientPro : public engine::Component {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    struct Vertex {
        engine::Vec2 position;
        engine::Color color;
    };

    Type GradientType = Type::Vertical;
    float Offset = 0;
    engine::Color StartColor{255, 255, 255, 255};
    engine::Color EndColor{0, 0, 0, 255};

    // Recolours the geometry along the gradient axis. Geometry with no extent along the
    // axis takes the colour of its position 0 (EndColor when Offset is 0).
    void ModifyMesh(std::vector<Vertex>& vertices) const;
    // The colour at gradient position t (0 = EndColor, 1 = StartColor), limited to 0..1.
    engine::Color ColorAt(float t) const;

    void Bind(engine::Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Labels draw their gradient in the engine; hands the settings over.
    void ApplyToLabel(bool on);
};
