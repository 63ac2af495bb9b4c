#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderContext;

// Anything drawn: it has a colour and may catch the pointer (blocking what lies behind).
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    virtual void Draw(RenderContext& ctx) = 0;
    Graphic* AsGraphic() final { return this; }
};

}  // namespace engine
