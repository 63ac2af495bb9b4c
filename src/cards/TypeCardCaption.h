#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/TypeCard.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GradientPro;

// The table's caption of the combination last played: a single in the colour of its suit, any
// other combination in the label's gradient, on a plate that is shown only while there is a
// caption.
class TypeCardCaption {
public:
    static constexpr uint32_t RED = 0xB3261EFF;
    static constexpr uint32_t BLACK = 0x1A1A1AFF;

    // The label (with its GradientPro, if any) and the plate behind it (optional).
    void Attach(engine::Text* label, engine::GameObject* plate);
    // The caption of `type` named by its first card.
    void Show(TYPE_CARD type, const std::vector<uint8_t>& cards);
    // A caption of the table's own (the fast win's), in the gradient.
    void ShowText(const std::string& text);
    void Clear();
    void SetGradient(bool on);
    std::string Text() const;

private:
    engine::Text* label = nullptr;
    engine::GameObject* plate = nullptr;
    GradientPro* gradient = nullptr;
    void ShowPlate();
};
