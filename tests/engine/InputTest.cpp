/*
 * Drives the engine's input the way a player would and checks which object answers. Pointer, key
 * and text events are given to Input first, one Step follows, and only then are counters, focus or
 * positions read. The listeners write into locals of the test by reference, so those locals must
 * outlive the steps that fire them. The last test needs no engine: it checks how SDL key codes are
 * sorted into full-screen and scroll keys.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/WindowDisplay.h"

namespace {

using InputDispatch = EngineTest;

// The button is 100 x 50 around its position, with an Image on the same object. The listener holds
// a reference to the caller's counter, so pass one that lives as long as the button can be
// clicked.
engine::Button* MakeButton(engine::GameObject* parent, const char* name, engine::Vec2 pos, int& clicks) {
    engine::GameObject* o = parent->CreateChild(name);
    o->anchoredPosition = pos;
    o->sizeDelta = {100, 50};
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    b->AddListener([&clicks] { ++clicks; });
    return b;
}

// Press and release fall on the same point and before the same Step, so one call is a complete
// click and its effect can be checked as soon as it returns.
void Tap(engine::Engine& e, engine::Vec2 p) {
    e.GetInput().PointerDown(p);
    e.GetInput().PointerUp(p);
    e.Step();
}

TEST_F(InputDispatch, TapReachesTheTopmostInteractableOnly) {
    int below = 0, above = 0;
    // Children anchor at their parent's centre; the canvas centre is (640, 360).
    MakeButton(Root(), "Below", {0, 0}, below);
    engine::Vec2 centre{640, 360};
    Tap(*engine, centre);
    EXPECT_EQ(below, 1);
    // A dimming layer over it takes the tap, as an open popup's backdrop does.
    engine::GameObject* layer = Root()->CreateChild("Layer");
    // Anchors at opposite corners with no extra size stretch the layer over its whole parent, so
    // it covers the button at the centre.
    layer->anchorMin = {0, 0};
    layer->anchorMax = {1, 1};
    layer->sizeDelta = {0, 0};
    layer->AddComponent<engine::Image>()->color = {0, 0, 0, 128};
    // This button sits 200 units from the centre and reaches only 25 up or down, so the tap lands
    // on the bare layer. The layer must swallow it: neither counter may move, although the layer
    // itself has nothing to click.
    MakeButton(layer, "Above", {0, 200}, above);
    Tap(*engine, centre);
    EXPECT_EQ(below, 1);
    // An inactive layer no longer takes taps, so the same point reaches the lower button again and
    // its count goes from 1 to 2.
    layer->SetActive(false);
    Tap(*engine, centre);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 0);
}

TEST_F(InputDispatch, DisabledButtonsAndDraggedPressesDoNotClick) {
    int clicks = 0;
    auto* b = MakeButton(Root(), "B", {0, 0}, clicks);
    b->SetInteractable(false);
    Tap(*engine, {640, 360});
    EXPECT_EQ(clicks, 0);
    // Enabled again first, so that the second half can fail to click only because of where the
    // pointer is released.
    b->SetInteractable(true);
    // The button spans 590 to 690 across and 335 to 385 down. The press is inside and the release
    // at 900, 600 is outside, and a click needs both on the button.
    engine->GetInput().PointerDown({640, 360});
    engine->GetInput().PointerUp({900, 600});  // released elsewhere
    engine->Step();
    EXPECT_EQ(clicks, 0);
}

// The back key is a state to be polled: it reads true after the step that follows the press and is
// gone after the next, so code that skips a step misses it.
TEST_F(InputDispatch, BackKeyIsSeenForOneStep) {
    engine->GetInput().Back();
    engine->Step();
    EXPECT_TRUE(engine->GetInput().BackPressed());
    engine->Step();
    EXPECT_FALSE(engine->GetInput().BackPressed());
}

TEST_F(InputDispatch, TextFieldLimitCountsCharactersNotBytes) {
    engine::GameObject* o = Root()->CreateChild("Name");
    o->sizeDelta = {300, 60};
    o->AddComponent<engine::Image>();
    auto* label = o->CreateChild("Label")->AddComponent<engine::Text>();
    auto* field = o->AddComponent<engine::InputField>();
    field->textComponent = label;
    // Đ takes two bytes in UTF-8 and ặ three, so a limit of six bytes would already stop at "Đặn".
    // Counted in characters, "Đặng T" is kept: four letters, the space and one more letter.
    field->characterLimit = 6;
    std::string ended;
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
    Tap(*engine, {640, 360});
    ASSERT_TRUE(field->IsFocused());
    engine->GetInput().TypeText("Đặng Tiến Đạt");
    // Enter goes in before the typed text has had a step of its own. The text must still be
    // applied first, or the edit would end without it.
    engine->GetInput().Enter();
    engine->Step();
    EXPECT_EQ(ended, "Đặng T");
    EXPECT_EQ(engine::InputField::CountCharacters(ended), 6u);
    EXPECT_FALSE(field->IsFocused());
}

// Two scroll views, one over the other as a popup's rules over a list: the keys move the one
// drawn on top, a line, a page (less a line) or to either end; the wheel moves the one under
// the pointer, and the top one when the pointer is over no view at all.
TEST_F(InputDispatch, ScrollKeysMoveTheTopmostViewAndTheWheelTheOneUnderThePointer) {
    auto makeView = [&](const char* name, engine::Vec2 pos) {
        engine::GameObject* view = Root()->CreateChild(name);
        view->anchoredPosition = pos;
        view->sizeDelta = {300, 200};
        view->AddComponent<engine::Image>();
        engine::GameObject* content = view->CreateChild("Content");
        // The content hangs from the view's top edge at full width, with its pivot on its own top.
        // Its y is therefore the distance scrolled: 0 shows the start, and larger values move the
        // content up.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        auto* scroll = view->AddComponent<engine::ScrollView>();
        scroll->content = content;
        return content;
    };
    // Created first, so the later view is drawn above it. The two do not overlap: this one spans
    // 90 to 390 across and the other 690 to 990, so being on top is a matter of drawing order
    // alone.
    engine::GameObject* lower = makeView("Lower", {-400, 0});
    engine::GameObject* upper = makeView("Upper", {200, 0});
    engine::Input& input = engine->GetInput();
    // The view is 200 tall and its content 1000, so a page is 200 less one line and the furthest
    // scroll is 800.
    const float line = engine::ScrollView::LINE, page = 200 - line, end = 1000 - 200;
    struct Press {
        engine::ScrollKey key;
        float y;
    };
    // The positions add up, as nothing is reset between presses. A line and then a page make
    // exactly 200, and a line back leaves one page. PageDown at the end and PageUp at the start
    // must stay where they are, which checks the clamping at both ends.
    for (Press p : {Press{engine::ScrollKey::LineDown, line}, Press{engine::ScrollKey::PageDown, line + page},
                    Press{engine::ScrollKey::LineUp, page}, Press{engine::ScrollKey::End, end},
                    Press{engine::ScrollKey::PageDown, end}, Press{engine::ScrollKey::Home, 0},
                    Press{engine::ScrollKey::PageUp, 0}}) {
        input.Scroll(p.key);
        engine->Step();
        EXPECT_FLOAT_EQ(upper->anchoredPosition.y, p.y) << static_cast<int>(p.key);
    }
    EXPECT_FLOAT_EQ(lower->anchoredPosition.y, 0) << "the keys leave the view underneath alone";

    // Negative notches scroll down, one line for each. The upper view was left at 0 by the last
    // key, so any movement there would come from the wheel.
    input.Wheel({640 - 400, 360}, -2);  // two notches down over the lower view
    engine->Step();
    EXPECT_FLOAT_EQ(lower->anchoredPosition.y, 2 * line);
    EXPECT_FLOAT_EQ(upper->anchoredPosition.y, 0);
    input.Wheel({640, 700}, -1);  // over neither
    engine->Step();
    EXPECT_FLOAT_EQ(upper->anchoredPosition.y, line);
}

TEST_F(InputDispatch, AFieldAtItsLimitRefusesTheRestAndSaysSo) {
    engine::GameObject* o = Root()->CreateChild("Name");
    o->sizeDelta = {300, 60};
    o->AddComponent<engine::Image>();
    auto* label = o->CreateChild("Label")->AddComponent<engine::Text>();
    auto* hint = o->CreateChild("Hint")->AddComponent<engine::Text>();
    auto* field = o->AddComponent<engine::InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 4;
    int refusals = 0;
    field->onLimitReached.push_back([&] { ++refusals; });
    Tap(*engine, {640, 360});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(hint->gameObject->ActiveSelf()) << "empty while typed in: the hint shows";
    // Three characters but six bytes: a limit of four counted in bytes would refuse part of this.
    engine->GetInput().TypeText("Đạt");
    engine->Step();
    EXPECT_FALSE(hint->gameObject->ActiveSelf());
    EXPECT_EQ(refusals, 0) << "three letters fit";
    engine->GetInput().TypeText("!");
    engine->Step();
    EXPECT_EQ(refusals, 0) << "the fourth fits exactly";
    // Being full is not a refusal. The listener fires only when a character is turned away, here
    // the fifth, and the text stays as it was.
    engine->GetInput().TypeText("x");
    engine->Step();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(field->GetText(), "Đạt!");
    // Four presses empty the field only if each removes a whole character, since "Đạt!" is seven
    // bytes long.
    for (int i = 0; i < 4; ++i) engine->GetInput().Backspace();
    engine->Step();
    EXPECT_TRUE(hint->gameObject->ActiveSelf()) << "emptied again: the hint is back";
}

// A phone's keyboard composes letters in the page's text box, which hands the field its whole
// text after every change: composed letters, a paste and a deletion each arrive as the new text,
// cut to the limit with the refusal said, and the edit ends with the name exactly as composed.
TEST_F(InputDispatch, AFieldTakesTheWholeTextFromAComposingKeyboard) {
    engine::GameObject* o = Root()->CreateChild("Name");
    o->sizeDelta = {300, 60};
    o->AddComponent<engine::Image>();
    auto* label = o->CreateChild("Label")->AddComponent<engine::Text>();
    auto* field = o->AddComponent<engine::InputField>();
    field->textComponent = label;
    field->characterLimit = 24;
    // Set before the listeners are added, so it is not among the counted changes. It also makes
    // the first case, an empty box, a real change.
    field->SetText("Người chơi 1");
    int refusals = 0, changes = 0;
    std::string ended;
    field->onLimitReached.push_back([&] { ++refusals; });
    field->onValueChanged.push_back([&](const std::string&) { ++changes; });
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
    Tap(*engine, {640, 360});
    ASSERT_TRUE(field->IsFocused());
    // The refusals are a running total, which is why the last case still expects 1 although its
    // text fits.
    struct Step {
        const char* boxHolds;
        const char* fieldHolds;
        int refusals;
    };
    // "Lân Đỗ " is seven characters with its space, so three of them and "Lân" make exactly the
    // limit of 24. The box holds 31 characters; the seven cut off count as one refusal, not seven.
    // Each case differs from the one before, hence six changes in all.
    for (Step s :
         {Step{"", "", 0}, Step{"La", "La", 0}, Step{"Lâ", "Lâ", 0}, Step{"Lân Đỗ", "Lân Đỗ", 0},
          Step{"Lân Đỗ Lân Đỗ Lân Đỗ Lân Đỗ Lân", "Lân Đỗ Lân Đỗ Lân Đỗ Lân", 1}, Step{"Lân Đỗ", "Lân Đỗ", 1}}) {
        engine->GetInput().ReplaceText(s.boxHolds);
        engine->Step();
        EXPECT_EQ(field->GetText(), s.fieldHolds) << "the box holds \"" << s.boxHolds << '"';
        EXPECT_EQ(refusals, s.refusals) << "the box holds \"" << s.boxHolds << '"';
    }
    EXPECT_EQ(changes, 6);
    engine->GetInput().ReplaceText("Lân Đỗ");  // the same text again changes nothing
    engine->GetInput().Enter();
    engine->Step();
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(ended, "Lân Đỗ");
    EXPECT_FALSE(field->IsFocused());
}

// The window's keys: F11 or Alt with Enter switch the full screen (Enter alone submits a
// field); the arrows, page keys, Home and End scroll.
TEST(WindowKeys, FullScreenAndScrollKeys) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool fullscreen;
    };
    // Either Alt works, and so does the keypad's Enter. Escape with Alt held shows that Alt alone
    // is not enough.
    for (Case c :
         {Case{SDLK_F11, KMOD_NONE, true}, Case{SDLK_RETURN, KMOD_LALT, true}, Case{SDLK_KP_ENTER, KMOD_RALT, true},
          Case{SDLK_RETURN, KMOD_NONE, false}, Case{SDLK_ESCAPE, KMOD_LALT, false}}) {
        SDL_KeyboardEvent key{};
        key.keysym.sym = c.sym;
        key.keysym.mod = c.mod;
        EXPECT_EQ(engine::WindowDisplay::IsFullscreenKey(key), c.fullscreen)
            << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
    // IsScrollKey reports through this variable, and its value means something only when the call
    // returns true. For a letter key only the return value is checked.
    engine::ScrollKey k{};
    const std::pair<SDL_Keycode, engine::ScrollKey> scrolls[] = {
        {SDLK_UP, engine::ScrollKey::LineUp},     {SDLK_DOWN, engine::ScrollKey::LineDown},
        {SDLK_PAGEUP, engine::ScrollKey::PageUp}, {SDLK_PAGEDOWN, engine::ScrollKey::PageDown},
        {SDLK_HOME, engine::ScrollKey::Home},     {SDLK_END, engine::ScrollKey::End}};
    for (const auto& [sym, want] : scrolls) {
        ASSERT_TRUE(engine::WindowDisplay::IsScrollKey(sym, k)) << SDL_GetKeyName(sym);
        EXPECT_EQ(k, want) << SDL_GetKeyName(sym);
    }
    EXPECT_FALSE(engine::WindowDisplay::IsScrollKey(SDLK_a, k));
}

}  // namespace
