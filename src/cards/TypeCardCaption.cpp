/*
 * Writes the name of a played combination on a label and chooses between a plain suit colour and a
 * gradient. Attach must come first, since without a label the other calls draw no caption.
 */
#include "cards/TypeCardCaption.h"

#include "core/GradientPro.h"
#include "core/Helper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/CardId.h"
#include "rules/SourthCardUtility.h"

namespace {
// Each cast keeps the low 8 bits after the shift, so 0xB3261EFF gives red B3, green 26, blue 1E
// and alpha FF.
engine::Color FromRgba(uint32_t rgba) {
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
            static_cast<uint8_t>(rgba)};
}
}  // namespace

void TypeCardCaption::Attach(engine::Text* _label, engine::GameObject* _plate) {
    label = _label;
    plate = _plate;
    // Looked up once here; a null result makes SetGradient(true) leave the label plain.
    gradient = label ? label->gameObject->GetComponent<GradientPro>() : nullptr;
}

void TypeCardCaption::Show(TYPE_CARD type, const std::vector<uint8_t>& cards) {
    if (!label || cards.empty()) return;
    label->SetText(SourthCardUtility::GetTypeCard(type, cards.front(),
                                                  [](const std::string& key) { return Helper::GetText(key); }));
    // The plate first: showing it wakes the label's gradient, which a single must not keep.
    ShowPlate();
    if (type == TYPE_CARD::Single || type == TYPE_CARD::Single2) {
        SetGradient(false);
        label->color = FromRgba(CardId::IsRed(cards.front()) ? RED : BLACK);
    } else {
        SetGradient(true);
    }
}

void TypeCardCaption::ShowText(const std::string& text) {
    if (!label) return;
    label->SetText(text);
    ShowPlate();
    SetGradient(true);
}

void TypeCardCaption::Clear() {
    if (label) label->SetText("");
    if (plate) plate->SetActive(false);
}

std::string TypeCardCaption::Text() const { return label ? label->text : std::string(); }

void TypeCardCaption::ShowPlate() {
    // Reads the label without a test, so callers must have checked it. An empty text hides the
    // plate.
    if (plate) plate->SetActive(!label->text.empty());
}

void TypeCardCaption::SetGradient(bool on) {
    if (!label) return;
    if (!on || !gradient) {
        // Dropping the gradient lets the label's plain colour show.
        label->gradient.reset();
        return;
    }
    engine::TextGradient g;
    g.horizontal = gradient->GradientType == GradientPro::Type::Horizontal;
    g.start = gradient->StartColor;
    g.end = gradient->EndColor;
    g.offset = gradient->Offset;
    label->gradient = g;
}
