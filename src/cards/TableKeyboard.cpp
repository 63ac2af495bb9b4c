/*
 * Turns key presses into clicks on the table's own buttons and on the cards of seat 0. Each Update
 * lets the popup take the keys first, fits the focus index to the cards now showing, acts on the
 * keys and then places the marker. The hand is rebuilt from the live objects at each use, so the
 * index is the one piece of state kept between steps and must be checked against the list before
 * use.
 */
#include "cards/TableKeyboard.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "cards/TableAssist.h"
#include "core/PopupKeyFocus.h"
#include "core/SceneBase.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

void TableKeyboard::Bind(engine::Binder& b) {
    b.Field("focusMark", focusMark);
    b.Field("assist", assist);
    b.Optional("popupFocus", popupFocus);
}

// Null when the current scene is another kind or there is none; callers test for it.
GameNorthCard* TableKeyboard::Table() const { return dynamic_cast<GameNorthCard*>(SceneBase::Instance); }

std::vector<Card*> TableKeyboard::HandAsLaidOut() const {
    std::vector<Card*> cards;
    GameNorthCard* table = Table();
    PlayerSourthCard* me = table ? table->Seat(0) : nullptr;
    if (!me) return cards;
    for (Card* card : me->listCardStore)
        if (card && card->gameObject->ActiveInHierarchy()) cards.push_back(card);
    // Sorting by local x makes index 0 the leftmost card whatever order the store holds, so arrows
    // follow what the player sees.
    std::sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) {
        return a->gameObject->LocalPosition().x < b->gameObject->LocalPosition().x;
    });
    return cards;
}

Card* TableKeyboard::FocusedCard() const {
    const std::vector<Card*> cards = HandAsLaidOut();
    return focus >= 0 && focus < static_cast<int>(cards.size()) ? cards[static_cast<size_t>(focus)] : nullptr;
}

void TableKeyboard::Press(engine::Button* button) {
    if (button) button->Click();
}

void TableKeyboard::Update() {
    if (!engine::Engine::Exists()) return;
    GameNorthCard* table = Table();
    if (!table) return;
    const engine::Input& input = engine::Engine::Get().GetInput();
    // Nothing marked and no key pressed: nothing can change, and most steps are like that.
    if (focus < 0 && !input.AnyKeyPressed() && !(popupFocus && popupFocus->Focused())) return;
    if (popupFocus && popupFocus->HandleKeys()) {
        // The focus index is kept, so the mark returns on a later step that the popup leaves
        // alone.
        if (focusMark) focusMark->SetActive(false);
        return;
    }
    const int count = static_cast<int>(HandAsLaidOut().size());
    // Cards may have gone since the last step: focus 12 with 10 cards left becomes 9, and an empty
    // hand drops the focus.
    if (count == 0) focus = -1;
    else if (focus >= count) focus = count - 1;
    // With no focus, Left starts at the last card and Right at the first; both stop at the ends
    // instead of wrapping.
    if (input.KeyPressed(engine::Key::Left) && count > 0) focus = focus < 0 ? count - 1 : std::max(0, focus - 1);
    if (input.KeyPressed(engine::Key::Right) && count > 0) focus = focus < 0 ? 0 : std::min(count - 1, focus + 1);
    if (input.KeyPressed(engine::Key::Space))
        if (Card* card = FocusedCard()) card->OnClick();
    if (input.KeyPressed(engine::Key::Enter)) Press(table->btnPlay);
    if (input.LetterPressed('p')) Press(table->btnQuitInnings);
    if (input.LetterPressed('s')) Press(table->btnSortCard);
    if (input.LetterPressed('u')) Press(table->btnUnSelectCard);
    if (input.LetterPressed('r')) Press(table->btnReady);
    if (input.LetterPressed('h') && assist) Press(assist->btnHint);
    // Comes last because the clicks above may have changed the hand or moved its cards.
    PlaceMark();
}

void TableKeyboard::PlaceMark() {
    if (!focusMark) return;
    const std::vector<Card*> cards = HandAsLaidOut();
    Card* card = focus >= 0 && focus < static_cast<int>(cards.size()) ? cards[static_cast<size_t>(focus)] : nullptr;
    focusMark->SetActive(card != nullptr);
    if (!card || !focusMark->Parent()) return;
    engine::Rect r = card->gameObject->CanvasRect();
    // The next card covers the right of this one: the mark frames the strip that shows.
    if (static_cast<size_t>(focus + 1) < cards.size()) {
        const float next = cards[static_cast<size_t>(focus + 1)]->gameObject->CanvasRect().x;
        // A card at x 100, 80 wide, with the next at 130 gets a mark for 30; a next card beyond
        // the right edge leaves the full width.
        if (next > r.x && next < r.x + r.w) r.w = next - r.x;
    }
    const engine::Rect origin = focusMark->Parent()->CanvasRect();
    // With anchors and pivot at the zero corner, the position is a plain offset from the parent's
    // origin.
    focusMark->anchorMin = focusMark->anchorMax = {0, 0};
    focusMark->pivot = {0, 0};
    focusMark->anchoredPosition = {r.x - origin.x - MARK_MARGIN, r.y - origin.y - MARK_MARGIN};
    focusMark->sizeDelta = {r.w + 2 * MARK_MARGIN, r.h + 2 * MARK_MARGIN};
}
