#include "popups/PopupHelp.h"

#include <algorithm>
#include <cmath>

#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/Language.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextRasterizer.h"

namespace {

// Room kept under the last line, so the end of the rules never sits on the view's edge.
constexpr float BOTTOM_MARGIN = 24.0f;
// The scroll thumb never gets shorter than a fingertip.
constexpr float MIN_THUMB = 40.0f;

}  // namespace

void PopupHelp::Bind(engine::Binder& b)
{
    b.Field("txtTitler", txtTitler);
    b.Field("txtContentVN", txtContentVN);
    b.Field("txtContentEn", txtContentEn);
    b.Field("btnQuit", btnQuit);
    b.Optional("scroll", scroll);
    b.Optional("scrollThumb", scrollThumb);
}

void PopupHelp::Awake()
{
    DialogHandler::Awake();
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    Helper::Init();
    if (txtTitler)
        txtTitler->SetText(Helper::GetText("help_titler"));
    const bool vietnamese = Helper::lang == Language::VIET_NAM;
    engine::Text* shown = vietnamese ? txtContentVN : txtContentEn;
    engine::Text* hidden = vietnamese ? txtContentEn : txtContentVN;
    if (hidden)
        hidden->gameObject->SetActive(false);
    if (shown) {
        shown->gameObject->SetActive(true);
        LoadRules(shown, vietnamese ? RULES_VI : RULES_EN);
        FitContent(shown);
    }
}

void PopupHelp::LoadRules(engine::Text* label, const char* asset)
{
    if (!engine::Engine::Exists())
        return;
    if (auto rules = engine::Engine::Get().GetResources().LoadText(asset))
        label->SetText(*rules);
    else
        engine::Log(std::string("The rules text '") + asset + "' is missing; the help popup stays empty.");
}

void PopupHelp::FitContent(engine::Text* shown)
{
    engine::GameObject* label = shown->gameObject;
    engine::TextStyle style;
    style.size = shown->fontSize;
    style.bold = shown->bold;
    style.wrapWidth = std::max(1, static_cast<int>(label->RectSize().w));
    const float textHeight = static_cast<float>(engine::TextRasterizer::Measure(style, shown->text).h);
    label->sizeDelta.y = std::ceil(textHeight);
    if (!scroll || !scroll->content)
        return;
    // The content hangs from the top of the view and reaches just past the label's end.
    engine::GameObject* content = scroll->content;
    const float top = -label->anchoredPosition.y;
    content->sizeDelta.y = std::max(scroll->gameObject->RectSize().h, top + label->sizeDelta.y + BOTTOM_MARGIN);
    scroll->ScrollToTop();
    PlaceThumb();
}

void PopupHelp::PlaceThumb()
{
    if (!scrollThumb || !scroll || !scroll->content || !scrollThumb->Parent())
        return;
    const float view = scroll->gameObject->RectSize().h;
    const float extent = scroll->content->RectSize().h;
    engine::GameObject* track = scrollThumb->Parent();
    // Rules that fit the view need no track.
    track->SetActive(extent > view + 1.0f);
    if (extent <= view + 1.0f)
        return;
    const float trackHeight = track->RectSize().h;
    const float thumbHeight = std::max(MIN_THUMB, trackHeight * view / extent);
    const float scrolled = std::clamp(scroll->content->anchoredPosition.y / (extent - view), 0.0f, 1.0f);
    scrollThumb->sizeDelta.y = thumbHeight;
    scrollThumb->anchoredPosition.y = -(trackHeight - thumbHeight) * scrolled;
}

void PopupHelp::Update() { PlaceThumb(); }

bool PopupHelp::IsShown() const { return IsUp(); }

void PopupHelp::Open()
{
    if (scroll)
        scroll->ScrollToTop();
    PlaceThumb();
    SlideIn(REST_Y, SLIDE_SECONDS);
}

void PopupHelp::Close()
{
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] {
        Hide(true);
    });
}

void PopupHelp::OnQuitClick() { Close(); }
