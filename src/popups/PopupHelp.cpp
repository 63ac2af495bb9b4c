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
#include "popups/RulesSheet.h"

namespace {

// Room kept under the last line, so the end of the rules never sits on the view's edge.
constexpr float BOTTOM_MARGIN = 32.0f;
// The scroll thumb never gets shorter than a fingertip.
constexpr float MIN_THUMB = 40.0f;
// The bullets' text hangs this far in from its sign, so a wrapped line starts under the text.
constexpr float BULLET_INDENT = 26.0f;

const engine::Color GOLD{0xF2, 0xC1, 0x4E, 0xFF};
const engine::Color CREAM{0xFF, 0xF6, 0xE0, 0xFF};

struct Look {
    int size;
    bool bold;
    engine::Color color;
    float gapBefore;
};

Look LookOf(RulesSheet::Kind kind, int bodySize) {
    switch (kind) {
        case RulesSheet::Kind::Title:
            return {bodySize + 8, true, GOLD, 34.0f};
        case RulesSheet::Kind::Heading:
            return {bodySize + 2, true, GOLD, 20.0f};
        case RulesSheet::Kind::Bullet:
            break;
    }
    return {bodySize, false, CREAM, 6.0f};
}

engine::TextStyle StyleOf(const engine::Text& label) {
    engine::TextStyle style;
    style.size = label.fontSize;
    style.bold = label.bold;
    return style;
}

// Breaks the text into lines no wider than `width` at the layout's size, at plain spaces only
// (a formula's no-break spaces hold). The lines are fixed here, so the screen's own font size
// never wraps them differently from what was measured.
std::string BreakLines(const engine::Text& label, float width) {
    const engine::TextStyle style = StyleOf(label);
    std::string out, line;
    size_t at = 0;
    const std::string& text = label.text;
    while (at <= text.size()) {
        size_t space = text.find(' ', at);
        if (space == std::string::npos) space = text.size();
        const std::string word = text.substr(at, space - at);
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && engine::TextRasterizer::Measure(style, tried).w > width) {
            out += line + "\n";
            line = word;
        } else {
            line = tried;
        }
        at = space + 1;
    }
    return out + line;
}

float Height(const engine::Text& label) {
    return std::ceil(static_cast<float>(engine::TextRasterizer::Measure(StyleOf(label), label.text).h));
}

// A label hanging from its parent's top, stretched over its width less the insets.
engine::Text* AddLine(engine::GameObject* parent, const std::string& name, float left, float right, float top) {
    engine::GameObject* o = parent->CreateChild(name);
    o->anchorMin = {0, 1};
    o->anchorMax = {1, 1};
    o->pivot = {0.5f, 1};
    o->sizeDelta = {-(left + right), 10};
    o->anchoredPosition = {(left - right) * 0.5f, -top};
    auto* t = o->AddComponent<engine::Text>();
    t->align = engine::TextAlign::TopLeft;
    return t;
}

}  // namespace

void PopupHelp::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("txtContentVN", txtContentVN);
    b.Field("txtContentEn", txtContentEn);
    b.Field("btnQuit", btnQuit);
    b.Optional("scroll", scroll);
    b.Optional("scrollThumb", scrollThumb);
}

void PopupHelp::Awake() {
    DialogHandler::Awake();
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    Helper::Init();
    if (txtTitler) txtTitler->SetText(Helper::GetText("help_titler"));
    const bool vietnamese = Helper::lang == Language::VIET_NAM;
    engine::Text* shown = vietnamese ? txtContentVN : txtContentEn;
    engine::Text* hidden = vietnamese ? txtContentEn : txtContentVN;
    if (hidden) hidden->gameObject->SetActive(false);
    if (shown) {
        shown->gameObject->SetActive(true);
        LoadRules(shown, vietnamese ? RULES_VI : RULES_EN);
        Typeset(shown);
        FitContent(shown);
    }
}

void PopupHelp::LoadRules(engine::Text* label, const char* asset) {
    if (!engine::Engine::Exists()) return;
    if (auto rules = engine::Engine::Get().GetResources().LoadText(asset)) label->SetText(*rules);
    else engine::Log(std::string("The rules text '") + asset + "' is missing; the help popup stays empty.");
}

void PopupHelp::Typeset(engine::Text* label) {
    // The label keeps the whole rules text; its lines are drawn by the blocks set under it.
    engine::GameObject* sheet = label->gameObject;
    label->enabled = false;
    const float width = sheet->RectSize().w;
    float y = 0;
    int n = 0;
    for (const RulesSheet::Block& block : RulesSheet::Parse(label->text)) {
        const Look look = LookOf(block.kind, label->fontSize);
        if (n > 0) y += look.gapBefore;
        const bool bullet = block.kind == RulesSheet::Kind::Bullet;
        const float indent = bullet ? BULLET_INDENT : 0.0f;
        engine::Text* line = AddLine(sheet, "Line" + std::to_string(n), indent, 0, y);
        line->fontSize = look.size;
        line->bold = look.bold;
        line->color = look.color;
        line->wrap = false;
        line->SetText(block.text);
        line->SetText(BreakLines(*line, width - indent));
        const float height = Height(*line);
        line->gameObject->sizeDelta.y = height;
        if (bullet) {
            engine::Text* sign = AddLine(sheet, "Sign" + std::to_string(n), 0, width - indent, y);
            sign->SetText("•");
            sign->fontSize = look.size;
            sign->bold = true;
            sign->color = GOLD;
            sign->gameObject->sizeDelta.y = height;
        }
        y += height;
        ++n;
    }
    sheet->sizeDelta.y = std::ceil(y);
}

void PopupHelp::FitContent(engine::Text* shown) {
    engine::GameObject* label = shown->gameObject;
    if (!scroll || !scroll->content) return;
    // The content hangs from the top of the view and reaches just past the label's end.
    engine::GameObject* content = scroll->content;
    const float top = -label->anchoredPosition.y;
    content->sizeDelta.y = std::max(scroll->gameObject->RectSize().h, top + label->sizeDelta.y + BOTTOM_MARGIN);
    scroll->ScrollToTop();
    PlaceThumb();
}

void PopupHelp::PlaceThumb() {
    if (!scrollThumb || !scroll || !scroll->content || !scrollThumb->Parent()) return;
    const float view = scroll->gameObject->RectSize().h;
    const float extent = scroll->content->RectSize().h;
    engine::GameObject* track = scrollThumb->Parent();
    // Rules that fit the view need no track.
    track->SetActive(extent > view + 1.0f);
    if (extent <= view + 1.0f) return;
    const float trackHeight = track->RectSize().h;
    const float thumbHeight = std::max(MIN_THUMB, trackHeight * view / extent);
    const float scrolled = std::clamp(scroll->content->anchoredPosition.y / (extent - view), 0.0f, 1.0f);
    scrollThumb->sizeDelta.y = thumbHeight;
    scrollThumb->anchoredPosition.y = -(trackHeight - thumbHeight) * scrolled;
}

void PopupHelp::Update() { PlaceThumb(); }

bool PopupHelp::IsShown() const { return IsUp(); }

void PopupHelp::Open() {
    if (scroll) scroll->ScrollToTop();
    PlaceThumb();
    SlideIn(REST_Y, SLIDE_SECONDS);
}

void PopupHelp::Close() {
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}

void PopupHelp::OnQuitClick() { Close(); }
