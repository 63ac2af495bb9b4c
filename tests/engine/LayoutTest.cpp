/*
 * Checks how a JSON layout becomes a tree of objects and how components get the fields the layout
 * names. A component type is registered under its name first; BuildNode then creates the objects
 * and has the Binder fill each field listed in Bind. Gaps are gathered in a list that is reached
 * through static calls and outlives a single build, so a test that counts problems clears it
 * before building. The later tests feed in wrong values and expect a usable tree all the same.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Text.h"

namespace {

// Covers four kinds of field: a component on a named object, an object, a list of objects and a
// plain number. The names given in Bind must match the keys under "fields" in the layout, as
// nothing else ties the two together.
struct SeatView : engine::Component {
    engine::Text* txtGold = nullptr;
    engine::GameObject* objAvatar = nullptr;
    std::vector<engine::GameObject*> cards;
    int64_t stake = 0;
    void Bind(engine::Binder& b) override {
        b.Field("txtGold", txtGold);
        b.Field("objAvatar", objAvatar);
        b.Field("cards", cards);
        b.Field("stake", stake);
    }
};

// The text must be valid JSON, since parse throws otherwise; the malformed layouts below are wrong
// in their values, not their syntax. "test" is the layout name that problem reports carry.
std::shared_ptr<const engine::LayoutNode> Node(const char* json) {
    return std::make_shared<engine::LayoutNode>(engine::LayoutNode{nlohmann::json::parse(json), "test"});
}

using LayoutBuild = EngineTest;

TEST_F(LayoutBuild, BuildsObjectsAndBindsFieldsByName) {
    engine::Layout::RegisterComponent<SeatView>("SeatView");
    // Paths start at the component's own object, so "Hand/C0" is a grandchild. C1 is inactive and
    // must be bound all the same. The stake of 5000000000 does not fit in 32 bits, so reading it
    // through an int would change it.
    auto node = Node(R"({"name":"Seat","size":[200,100],
        "components":[{"type":"SeatView","fields":{"txtGold":"Gold","objAvatar":"Avatar",
                                                   "cards":["Hand/C0","Hand/C1"],"stake":5000000000}}],
        "children":[{"name":"Gold","text":{"value":"1K","size":20,"color":"#F2C14E"}},
                    {"name":"Avatar","image":{"sprite":"avatar3","fill":0.5,"fillMethod":"radial"}},
                    {"name":"Hand","children":[{"name":"C0"},{"name":"C1","active":false}]}]})");
    engine::Binder::ClearProblems();
    engine::GameObject* seat = engine::Layout::BuildNode(node, Root());
    ASSERT_NE(seat, nullptr);
    auto* view = seat->GetComponent<SeatView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->txtGold, nullptr);
    EXPECT_EQ(view->txtGold->text, "1K");
    EXPECT_EQ(view->txtGold->color.r, 0xF2);
    EXPECT_EQ(view->objAvatar->GetComponent<engine::Image>()->fillAmount, 0.5f);
    ASSERT_EQ(view->cards.size(), 2u);
    EXPECT_FALSE(view->cards[1]->ActiveSelf());
    EXPECT_EQ(view->stake, 5000000000LL);
    EXPECT_TRUE(engine::Binder::AllProblems().empty());
}

TEST_F(LayoutBuild, MissingFieldsAreReportedWithLayoutAndFieldNames) {
    engine::Layout::RegisterComponent<SeatView>("SeatView");
    auto node = Node(R"({"name":"Seat","components":[{"type":"SeatView","fields":{"txtGold":"Nope"}}]})");
    engine::Binder::ClearProblems();
    engine::Layout::BuildNode(node, Root());
    const auto& problems = engine::Binder::AllProblems();
    // One problem for each field in Bind, in that order. txtGold names an object that is not there
    // and the other three are not given at all; a number left out is reported just like a
    // reference.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("test"), std::string::npos);
    EXPECT_NE(problems[0].find("txtGold"), std::string::npos);
    EXPECT_NE(problems[1].find("objAvatar"), std::string::npos);
}

struct ChipTray : engine::Component {
    engine::Prefab chip;
    void Bind(engine::Binder& b) override { b.Field("chip", chip); }
};

// A field naming a template is found through the layouts; a wrong one is a reported gap.
TEST_F(LayoutBuild, TemplateFieldsFindTheirLayoutOrReportWhyNot) {
    engine::Layout::RegisterComponent<ChipTray>("ChipTray");
    // The value is pasted into the layout as raw JSON, so the names carry their own quotes and 5
    // arrives as a number. A null problem means that none may be reported.
    const struct {
        const char* value;
        bool found;
        const char* problem;
    } cases[] = {
        {R"("chart_point")", true, nullptr},
        {R"("no_such_layout")", false, "names a template layout that does not exist"},
        {"5", false, "should name a template layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string json =
            std::string(R"({"name":"Tray","components":[{"type":"ChipTray","fields":{"chip":)") + c.value + "}}]}";
        // Cleared for each case, so that the single problem expected below belongs to this value
        // and not to the one before.
        engine::Binder::ClearProblems();
        engine::GameObject* tray = engine::Layout::BuildNode(Node(json.c_str()), Root());
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(static_cast<bool>(tray->GetComponent<ChipTray>()->chip), c.found);
        const auto& problems = engine::Binder::AllProblems();
        if (!c.problem) {
            EXPECT_TRUE(problems.empty());
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

TEST_F(LayoutBuild, CloneCopiesTheTemplateNotItsLaterChanges) {
    auto node = Node(R"({"name":"Chip","size":[40,40],"image":{"sprite":"chip_10"},
                         "children":[{"name":"Value","text":{"value":"10"}}]})");
    engine::GameObject* chip = engine::Layout::BuildNode(node, Root());
    // Moved after it was built, so this position is not in the layout. The copy starts at 0, 0,
    // and a caller who wants it where the original stands must place it there.
    chip->anchoredPosition = {300, 300};
    engine::GameObject* copy = engine::Layout::Clone(chip, Root());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, chip);
    EXPECT_EQ(copy->anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(copy->Find("Value")->GetComponent<engine::Text>()->text, "10");
}

TEST_F(LayoutBuild, MalformedEntriesAreSkippedNotFatal) {
    // One fault of each kind: a position, a colour, a component type and a child. The number 42
    // among the children must not keep the next child, "Ok", from being built.
    auto node = Node(R"({"name":"Odd","pos":"not a pair","image":{"color":"#ZZ"},
                         "components":[{"type":"NoSuchType"}],"children":[42,{"name":"Ok"}]})");
    engine::GameObject* obj = engine::Layout::BuildNode(node, Root());
    ASSERT_NE(obj, nullptr);
    EXPECT_NE(obj->Find("Ok"), nullptr);
}

// Found by fuzzing the layout reader: a field holding the wrong type of value stopped the game
// with an exception. Every such field now keeps its default.
TEST_F(LayoutBuild, FieldsOfTheWrongTypeKeepTheirDefaults) {
    auto node = Node(R"({"name":"Odd","anchor":[0,"x",1,1],"rot":[1,null,2],
        "text":{"value":7,"size":"big","bold":1,"align":[],"gradient":{"offset":"far"}},
        "image":{"sprite":3,"fill":"half","raycast":"yes"},"audio":{"clip":[],"loop":2},
        "button":{"sound":9},"components":[7,{"type":5}],
        "children":[{"name":["a list"]},{"name":"Label","text":{"size":1e300}}]})");
    // Declared outside the macro, whose statement has a scope of its own, so that the object can
    // still be used afterwards.
    engine::GameObject* obj = nullptr;
    ASSERT_NO_THROW(obj = engine::Layout::BuildNode(node, Root()));
    ASSERT_NE(obj, nullptr);
    auto* text = obj->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(text->fontSize, 26);
    // The layout says 1, which is a number and not a boolean, so it does not count as true.
    EXPECT_FALSE(text->bold);
    EXPECT_EQ(obj->GetComponent<engine::Image>()->fillAmount, 1.0f);
    EXPECT_NE(obj->Find("GameObject"), nullptr) << "a name that is no text is the default name";
    // 1e300 is a proper number but far too large for a font size. Converting a double that does
    // not fit is undefined in C++, so the range matters as well as the type, and the default of 26
    // stays.
    EXPECT_EQ(obj->Find("Label")->GetComponent<engine::Text>()->fontSize, 26);
}

}  // namespace
