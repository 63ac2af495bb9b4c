#pragma once
#include <cstdint>
#include <string>

#include "engine/FillMethod.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"

namespace engine {

// A picture from the resources by name, tinted, optionally filled part-way or nine-sliced.
class Image : public Graphic {
public:
    void SetSprite(const std::string& spriteName) { sprite = spriteName; }
    const std::string& Sprite() const { return sprite; }

    std::string sprite;  // empty: a plain rectangle of `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;
    float slice = 0;         // nine-slice border in canvas units (0 = stretch whole)
    float cornerRadius = 0;  // for plain rectangles

    // What a fill of `amount` shows, in the steps the picture really takes at the size it was
    // last drawn (whole pixels round its outline); a picture not drawn yet, or filled another
    // way, tells every amount apart.
    // For a tween's look (Tween::SetLook).
    uint64_t FillLook(float amount) const;

    void Draw(RenderContext& ctx) override;
    void Bind(Binder& b) override;

private:
    int fillSteps = 0;  // distinct fills at the last drawn size; 0 until drawn
    Resources::SpriteMemo memo;
};

}  // namespace engine
