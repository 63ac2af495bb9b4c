#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Text.h"

namespace {

using InputDispatch = EngineTest;

engine::Button* MakeButton(engine::GameObject* parent, const char* name, engine::Vec2 pos, int& clicks) {
    engine::GameObject* o = parent->CreateChild(name);
    o->anchoredPosition = pos;
    o->sizeDelta = {100, 50};
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    b->AddListener([&clicks] { ++clicks; });
    return b;
}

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
    layer->anchorMin = {0, 0};
    layer->anchorMax = {1, 1};
    layer->sizeDelta = {0, 0};
    layer->AddComponent<engine::Image>()->color = {0, 0, 0, 128};
    MakeButton(layer, "Above", {0, 200}, above);
    Tap(*engine, centre);
    EXPECT_EQ(below, 1);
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
    b->SetInteractable(true);
    engine->GetInput().PointerDown({640, 360});
    engine->GetInput().PointerUp({900, 600});  // released elsewhere
    engine->Step();
    EXPECT_EQ(clicks, 0);
}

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
    field->characterLimit = 6;
    std::string ended;
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
    Tap(*engine, {640, 360});
    ASSERT_TRUE(field->IsFocused());
    engine->GetInput().TypeText("Đặng Tiến Đạt");
    engine->GetInput().Enter();
    engine->Step();
    EXPECT_EQ(ended, "Đặng T");
    EXPECT_EQ(engine::InputField::CountCharacters(ended), 6u);
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
