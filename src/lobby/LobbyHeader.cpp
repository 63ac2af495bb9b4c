#include "lobby/LobbyHeader.h"

#include <algorithm>

#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TextRasterizer.h"

void LobbyHeader::Bind(engine::Binder& b) {
    b.Field("logo", logo);
    b.Optional("subtitle", subtitle);
    b.Field("leftEdge", leftEdge);
    b.Field("rightEdge", rightEdge);
}

void LobbyHeader::Start() {
    if (logo) designX = logo->anchoredPosition.x;
    Fit();
}

void LobbyHeader::Update() {
    if (engine::Engine::Get().Canvas().w != fittedWidth) Fit();
}

void LobbyHeader::Fit() {
    fittedWidth = engine::Engine::Get().Canvas().w;
    if (!logo || !leftEdge || !rightEdge) return;
    // The right edge's rectangle is its widest part: a round button's caption runs wider than it.
    float right = rightEdge->CanvasRect().x;
    for (const auto& child : rightEdge->Children())
        if (child->ActiveSelf()) right = std::min(right, child->CanvasRect().x);
    const engine::Rect panel = leftEdge->CanvasRect();
    const float left = panel.x + panel.w * leftEdge->localScale.x;
    const float room = std::max(0.0f, right - left - 2 * GAP_MARGIN);
    const float logoWidth = logo->RectSize().w;
    const float scale = logoWidth > 0 ? std::clamp(room / logoWidth, MIN_LOGO_SCALE, 1.0f) : 1.0f;
    // Both hang from the header's top centre, the canvas's centre line. They keep the place the
    // layout gives them while it lies in the room, and move to the room's middle when it does not.
    const float half = fittedWidth * 0.5f;
    float centre = designX;
    if (centre - logoWidth * 0.5f < left + GAP_MARGIN - half || centre + logoWidth * 0.5f > right - GAP_MARGIN - half)
        centre = (left + right) * 0.5f - half;
    logo->anchoredPosition.x = centre;
    logo->localScale = {scale, scale, 1};
    if (!subtitle) return;
    engine::TextStyle style;
    style.size = subtitle->fontSize;
    style.bold = subtitle->bold;
    const float needed = engine::TextRasterizer::Measure(style, subtitle->text).w;
    // At its own width the line is drawn at its own size, never squeezed.
    subtitle->gameObject->anchoredPosition.x = centre;
    subtitle->gameObject->sizeDelta.x = needed;
    subtitle->gameObject->SetActive(needed > 0 && needed <= room);
}
