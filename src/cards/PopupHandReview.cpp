/*
 * Shows a recorded hand as a scrolling list of rows. Fill clears the old rows, then walks the
 * record in order and builds a row per event it knows, with AddRow for the seat, AddCards for the
 * card faces and AddNote for the text at the right. These share the counter rows, which sets a
 * row's name, place and stripe and at last the content's height, so it must be zeroed before the
 * first row and read after the last. Open and Close just slide the panel and do not touch the
 * list.
 */
#include "cards/PopupHandReview.h"

#include <algorithm>

#include "cards/CardTheme.h"
#include "core/EventListener.h"
#include "core/Helper.h"
#include "core/TavikUtility.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "rules/HandRecord.h"
#include "rules/SourthCardUtility.h"

namespace {

constexpr engine::Color CREAM{0xFF, 0xF6, 0xE0, 0xFF};
constexpr engine::Color GOLD{0xF2, 0xC1, 0x4E, 0xFF};
// CREAM with an alpha of 0x99, 153 of 255, which is 60 per cent.
constexpr engine::Color MUTED{0xFF, 0xF6, 0xE0, 0x99};
// The name box starts at 14 and is NAME_W - 14 wide, so it ends at 200 and leaves 20 units before
// the cards at CARDS_X.
constexpr float NAME_W = 200.0f;
constexpr float CARDS_X = 220.0f;
constexpr float NOTE_W = 330.0f;

// "{0}" and "{1}" in a text become the values.
std::string Fill2(std::string text, const std::string& a, const std::string& b = "") {
    // Replaces the first marker of each kind; 3 is the marker's length. A text without the marker
    // stays as it is, and with b left out a "{1}" is removed.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* o = parent->CreateChild(name);
    // Anchor and pivot both sit at the middle of the left edge, so at.x is the child's left side
    // measured from the parent's, and a y of 0 centres it in the row.
    o->anchorMin = o->anchorMax = {0, 0.5f};
    o->pivot = {0, 0.5f};
    o->anchoredPosition = at;
    o->sizeDelta = size;
    return o;
}

engine::Text* Label(engine::GameObject* o, const std::string& text, int size, bool bold, engine::Color colour,
                    engine::TextAlign align) {
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->bold = bold;
    t->color = colour;
    t->align = align;
    return t;
}

}  // namespace

void PopupHandReview::Bind(engine::Binder& b) {
    b.Field("txtTitler", txtTitler);
    b.Field("btnQuit", btnQuit);
    b.Field("scroll", scroll);
    b.Field("content", content);
}

void PopupHandReview::Awake() {
    DialogHandler::Awake();
    EventListener::AddEvent(btnQuit, [this] { OnQuitClick(); });
    if (txtTitler) txtTitler->SetText(Helper::GetText("review_titler"));
}

engine::GameObject* PopupHandReview::AddRow(const std::string& seat) {
    engine::GameObject* row = content->CreateChild("Row" + std::to_string(rows));
    row->anchorMin = {0, 1};
    row->anchorMax = {1, 1};
    row->pivot = {0.5f, 1};
    // Rows hang from the top edge, 8 units down: the third one, with rows at 2, starts at -8 - 2 *
    // ROW_HEIGHT. The anchors stretch it across the content and the -32 below leaves 16 free on
    // either side.
    row->anchoredPosition = {0, -8 - ROW_HEIGHT * static_cast<float>(rows)};
    row->sizeDelta = {-32, ROW_HEIGHT};
    if (rows % 2 == 0) {
        auto* band = row->AddComponent<engine::Image>();
        band->color = {0xFF, 0xF6, 0xE0, 0x12};
        band->cornerRadius = 8;
        // Keeps the stripe from taking pointer input meant for the list.
        band->raycastTarget = false;
    }
    // Raised after the name, place and stripe have used the old value.
    ++rows;
    if (!seat.empty())
        Label(Child(row, "Seat", {14, 0}, {NAME_W - 14, ROW_HEIGHT - 8}), seat, 22, true, CREAM,
              engine::TextAlign::Left);
    return row;
}

void PopupHandReview::AddCards(engine::GameObject* row, const std::vector<uint8_t>& cards) {
    // The record is const, so a copy is sorted. An empty list adds no cards.
    std::vector<uint8_t> sorted(cards);
    SourthCardUtility::SortArray(sorted);
    for (size_t k = 0; k < sorted.size(); ++k) {
        engine::GameObject* card =
            Child(row, "Card" + std::to_string(k), {CARDS_X + CARD_STEP * static_cast<float>(k), 0}, {CARD_W, CARD_H});
        auto* face = card->AddComponent<engine::Image>();
        face->SetSprite(Utils::LoadSprite(CardTheme::SpriteName(sorted[k])));
        face->raycastTarget = false;
    }
}

void PopupHandReview::AddNote(engine::GameObject* row, const std::string& text, bool isMoney) {
    // The row is stretched, so its sizeDelta holds -32 and the real width has to come from
    // RectSize. At a width of 900 the note runs from 558 to 888, 12 short of the right edge.
    const float width = row->RectSize().w;
    engine::GameObject* note = Child(row, "Note", {width - NOTE_W - 12, 0}, {NOTE_W, ROW_HEIGHT - 8});
    Label(note, text, 22, isMoney, isMoney ? GOLD : CREAM, engine::TextAlign::Right);
}

void PopupHandReview::Fill(const HandRecord& record, const std::array<std::string, 4>& names) {
    if (!content) return;
    // Destroyed objects go at the end of the step; until then the new rows sit beside them, hidden.
    for (int k = 0; k < content->ChildCount(); ++k) {
        // Since removal waits for the end of the step, ChildCount holds still during this loop and
        // k does not skip a child.
        content->Child(k)->SetActive(false);
        engine::GameObject::Destroy(content->Child(k));
    }
    rows = 0;
    // A seat outside 0 to 3 gives an empty name, for which AddRow leaves the label out.
    const auto name = [&names](int seat) { return seat >= 0 && seat < 4 ? names[static_cast<size_t>(seat)] : ""; };
    const auto text = [](const char* key) { return Helper::GetText(key); };
    for (const HandEvent& e : record.Entries()) {
        switch (e.kind) {
            case HandEvent::Kind::Played: {
                engine::GameObject* row = AddRow(name(e.seat));
                AddCards(row, e.cards);
                // An empty play is handled apart because min_element would return the end
                // iterator, which must not be read.
                const uint8_t low = e.cards.empty() ? 0 : *std::min_element(e.cards.begin(), e.cards.end());
                AddNote(row,
                        SourthCardUtility::GetTypeCard(e.type, low,
                                                       [](const std::string& k) { return Helper::GetText(k); }),
                        false);
                break;
            }
            case HandEvent::Kind::Passed:
                AddNote(AddRow(name(e.seat)), text("left_turn"), false);
                break;
            case HandEvent::Kind::RoundEnded: {
                engine::GameObject* row = AddRow("");
                Label(Child(row, "Round", {14, 0}, {row->RectSize().w - 28, ROW_HEIGHT - 8}),
                      "— " + text("review_round") + " —", 20, false, MUTED, engine::TextAlign::Center);
                break;
            }
            case HandEvent::Kind::Cut: {
                engine::GameObject* row = AddRow(name(e.seat));
                AddCards(row, e.cards);
                AddNote(row, Fill2(text("review_cut"), name(e.other)), false);
                break;
            }
            case HandEvent::Kind::Fined:
                // The first marker takes the amount and the second the other seat's name; true
                // draws the note bold and in gold.
                AddNote(AddRow(name(e.seat)),
                        Fill2(text("review_fine"), TavikUtility::ConvertMoney(e.money), name(e.other)), true);
                break;
            case HandEvent::Kind::Won:
                AddNote(AddRow(name(e.seat)), Fill2(text("review_won"), TavikUtility::ConvertMoney(e.money)), true);
                break;
            case HandEvent::Kind::Paid: {
                engine::GameObject* row = AddRow(name(e.seat));
                AddCards(row, e.cards);
                AddNote(row, Fill2(text("review_paid"), TavikUtility::ConvertMoney(e.money)), true);
                break;
            }
            default:
                break;
        }
    }
    // The 16 is the 8 above the first row, as in AddRow, plus 8 below the last one. A record
    // without rows leaves a height of 16.
    content->sizeDelta.y = 16 + ROW_HEIGHT * static_cast<float>(rows);
    if (scroll) scroll->ScrollToTop();
}

void PopupHandReview::Open() { SlideIn(REST_Y, SLIDE_SECONDS); }

void PopupHandReview::Close() {
    // Hide is handed over as the callback of the slide instead of being called here, so the panel
    // can be seen moving out.
    SlideOut(PARKED_Y, SLIDE_SECONDS, [this] { Hide(true); });
}

void PopupHandReview::OnQuitClick() { Close(); }
