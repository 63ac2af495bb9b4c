/*
 * Exercises small helpers on real scene objects: label texts, sprite names, prefab copies, timed
 * moves, a colour gradient and the singleton base. Most tests use the core fixture, build their
 * objects under the current scene's root and let time pass through Advance or Step, since moves
 * and destruction take effect as the engine runs. The gradient test needs no engine and works on a
 * plain list of vertices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/Action.h"
#include "core/GradientPro.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Text.h"

namespace {

using UtilsTest = CoreTest;

// Colours are compared as text, so a mismatch prints all four channels.
std::string Rgba(engine::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

TEST_F(UtilsTest, SetTextChangesOnlyTheFirstChildsLabel) {
    engine::GameObject* bare = Root()->CreateChild("Bare");
    auto* own = bare->AddComponent<engine::Text>();
    own->text = "keep";
    Utils::SetText(bare, "new");
    // A null object must be accepted without effect.
    Utils::SetText(nullptr, "new");
    EXPECT_EQ(own->text, "keep") << "an object without children is left alone";

    engine::GameObject* button = Root()->CreateChild("Button");
    // The icon comes first and has no text. The helper does not search on to the second child, so
    // "old" stays.
    button->CreateChild("Icon");
    button->CreateChild("Label")->AddComponent<engine::Text>()->text = "old";
    Utils::SetText(button, "new");
    EXPECT_EQ(button->Find("Label")->GetComponent<engine::Text>()->text, "old") << "the first child has no label";

    engine::GameObject* other = Root()->CreateChild("Other");
    auto* label = other->CreateChild("Label")->AddComponent<engine::Text>();
    Utils::SetText(other, "Có");
    EXPECT_EQ(label->text, "Có");
}

TEST_F(UtilsTest, LoadSpriteNamesOnlyPicturesThatExist) {
    EXPECT_EQ(Utils::LoadSprite("avatar3"), "avatar3");
    ::testing::internal::CaptureStderr();
    // The capture around this call only keeps what it logs out of the test output.
    EXPECT_EQ(Utils::LoadSprite("avatar99"), "");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Utils::LoadSprite(""), "");
}

TEST_F(UtilsTest, ACopyLandsOnTheCanvasPointUnderAScaledParent) {
    engine::GameObject* parent = Root()->CreateChild("Parent");
    // Offset and scale make the parent's own coordinates differ from the canvas's, so a copy
    // placed in parent coordinates would miss the point.
    parent->anchoredPosition = {100, -50};
    parent->localScale = {2, 2, 1};
    // The prefab's rotation of 30 is there to be overruled: the copy must come out at 0.
    const auto node = std::make_shared<engine::LayoutNode>(
        engine::LayoutNode{nlohmann::json::parse(R"({"name": "Chip", "size": [40, 40], "rot": 30})"), "chip"});
    engine::GameObject* copy = Utils::CreateObjectFromPrefab(engine::Prefab(node), parent, 300, 420);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_NEAR(copy->WorldPivot().x, 300, 0.01);
    EXPECT_NEAR(copy->WorldPivot().y, 420, 0.01);
    EXPECT_FLOAT_EQ(copy->WorldRotationZ(), 0);

    // An object already in the scene can serve as the template as well as a prefab.
    engine::GameObject* again = Utils::CreateObjectFromPrefab(copy, Root(), 10, 20);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->WorldPivot().x, 10, 0.01);
    EXPECT_NEAR(again->WorldPivot().y, 20, 0.01);
    // An empty prefab gives no object.
    EXPECT_EQ(Utils::CreateObjectFromPrefab(engine::Prefab(), Root(), 0, 0), nullptr);
}

TEST_F(UtilsTest, MoveByTakesItsTargetWhenItStarts) {
    engine::GameObject* card = Root()->CreateChild("Card");
    card->SetLocalPosition({10, 20, 0});
    int done = 0;
    // Each move is measured from where the card stands when it is called: 20 goes to 50, then 50
    // to 80. Advancing 0.3 lets a move of 0.2 finish, so each callback runs once.
    Action::MoveByY(card, 30, 0.2f, [&] { ++done; });
    engine->Advance(0.3);
    Action::MoveByY(card, 30, 0.2f, [&] { ++done; });
    engine->Advance(0.3);
    EXPECT_NEAR(card->LocalPosition().y, 80, 0.01);
    EXPECT_NEAR(card->LocalPosition().x, 10, 0.01);
    EXPECT_EQ(done, 2);

    // MoveTo takes an absolute local position, not a distance, and the callback may be left out.
    Action::MoveTo(card, -5, 7, 0.1f);
    engine->Advance(0.2);
    EXPECT_NEAR(card->LocalPosition().x, -5, 0.01);
    EXPECT_NEAR(card->LocalPosition().y, 7, 0.01);
}

TEST(GradientProTest, EndColourAtTheBottomStartColourAtTheTopOffsetShiftsDown) {
    GradientPro g;
    g.StartColor = {255, 0, 0, 255};
    g.EndColor = {0, 0, 255, 255};
    // The heights run from 0 to 20, so the vertices sit at t = 0, 0, 1 and 0.5. Halfway between 0
    // and 255 is 127.5, which comes out as 128.
    std::vector<GradientPro::Vertex> quad = {{{0, 0}, {}}, {{10, 0}, {}}, {{0, 20}, {}}, {{10, 10}, {}}};
    g.ModifyMesh(quad);
    EXPECT_EQ(Rgba(quad[0].color), Rgba(g.EndColor));
    EXPECT_EQ(Rgba(quad[2].color), Rgba(g.StartColor));
    EXPECT_EQ(Rgba(quad[3].color), Rgba((engine::Color{128, 0, 128, 255})));

    g.Offset = 0.5f;
    // The same vertices are coloured again: the result depends on their positions, not on the
    // colours left by the previous call.
    g.ModifyMesh(quad);
    EXPECT_EQ(Rgba(quad[3].color), Rgba(g.EndColor)) << "t = 0.5 - 0.5";
    // The top vertex drops from t = 1 to 0.5 and gets the mixed colour.
    EXPECT_EQ(Rgba(quad[2].color), Rgba((engine::Color{128, 0, 128, 255})));

    g.Offset = 0;
    g.GradientType = GradientPro::Type::Horizontal;
    g.ModifyMesh(quad);
    EXPECT_EQ(Rgba(quad[0].color), Rgba(g.EndColor)) << "left edge";
    EXPECT_EQ(Rgba(quad[1].color), Rgba(g.StartColor)) << "right edge";

    // Both vertices share x = 5, so the width is 0 and there is nothing to divide by. The end
    // colour is expected instead.
    std::vector<GradientPro::Vertex> flat = {{{5, 0}, {}}, {{5, 9}, {}}};
    g.ModifyMesh(flat);
    EXPECT_EQ(Rgba(flat[0].color), Rgba(g.EndColor)) << "no extent along the axis";
    std::vector<GradientPro::Vertex> none;
    // An empty list must be accepted.
    g.ModifyMesh(none);
}

class History : public Singleton<History> {};

TEST_F(UtilsTest, SingletonFindsOrMakesOneThatOutlivesTheScene) {
    History* made = History::Instance();
    ASSERT_NE(made, nullptr);
    // The object's name contains the class's full name, so renaming or moving the class changes
    // this text.
    EXPECT_EQ(made->gameObject->name, "(singleton) (anonymous namespace)::History");
    EXPECT_EQ(History::Instance(), made);
    engine->Scenes().LoadNow("Empty");
    EXPECT_EQ(History::Instance(), made) << "survives the scene change";

    engine::GameObject::Destroy(made->gameObject);
    // The step lets the destruction finish before another instance is placed.
    engine->Step();
    engine::GameObject* placed = Root()->CreateChild("Placed");
    // Added by hand this time. Instance must find the component already in the scene instead of
    // making a second one.
    History* inScene = placed->AddComponent<History>();
    EXPECT_EQ(History::Instance(), inScene) << "a destroyed one is never handed out";
}

}  // namespace
