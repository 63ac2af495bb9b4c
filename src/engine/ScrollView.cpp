#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Binder.h"
#include "engine/GameObject.h"

namespace engine {

void ScrollView::Bind(Binder& b) { b.Field("content", content); }

void ScrollView::OnDrag(Vec2 delta) {
    if (!content) return;
    float view = gameObject->RectSize().h;
    float extent = content->RectSize().h;
    float maxScroll = std::max(0.0f, extent - view);
    // The content hangs from the top: y 0 shows its start, y maxScroll its end.
    content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + delta.y, 0.0f, maxScroll);
}

void ScrollView::ScrollToTop() {
    if (content) content->anchoredPosition.y = 0;
}

}  // namespace engine
