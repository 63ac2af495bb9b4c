#pragma once
#include <optional>
#include <string>

#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/TextGradient.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A UTF-8 label drawn with the game's font inside its rectangle.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 26;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = false;        // break lines at the rectangle's width
    bool shrinkToFit = true;  // scale a too-long single line down to fit
    bool outline = false;
    std::optional<TextGradient> gradient;

    void SetText(const std::string& s) { text = s; }
    void SetAlpha(float a);
    float Alpha() const { return color.a / 255.0f; }

    void Draw(RenderContext& ctx) override;
    // The height of a line as last drawn, in screen pixels (0: not drawn yet).
    float DrawnLinePixels() const { return drawnLinePixels; }
    void Bind(Binder& b) override;

private:
    float drawnLinePixels = 0;
    Resources::TextMemo memo;
};

}  // namespace engine
