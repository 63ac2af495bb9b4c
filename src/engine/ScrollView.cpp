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

bool ScrollView::OnScrollKey(ScrollKey key) {
    if (!content) return false;
    // A page keeps one line of the old view in sight, so the reader does not lose the place.
    const float page = std::max(LINE, gameObject->RectSize().h - LINE);
    const float far = content->RectSize().h;
    switch (key) {
        case ScrollKey::LineUp:
            OnDrag({0, -LINE});
            break;
        case ScrollKey::LineDown:
            OnDrag({0, LINE});
            break;
        case ScrollKey::PageUp:
            OnDrag({0, -page});
            break;
        case ScrollKey::PageDown:
            OnDrag({0, page});
            break;
        case ScrollKey::Home:
            OnDrag({0, -far});
            break;
        case ScrollKey::End:
            OnDrag({0, far});
            break;
    }
    return true;
}

void ScrollView::ScrollToTop() {
    if (content) content->anchoredPosition.y = 0;
}

}  // namespace engine
