// What a short or odd layout could leave the betting pieces with: nothing crashes, no gold is lost.
#include "TaiXiuFixture.h"
#include "betting/AllButtonChips.h"
#include "engine/Button.h"
#include "engine/Scene.h"

namespace {

// Each test puts the table or a chip selector into a state the normal layout does not give, then
// carries on with ordinary calls and checks the gold, the rings or the chip value that results.
class Guards : public TaiXiuFixture {};

TEST_F(Guards, ASelectorWithTwoButtonsOffersTwoChipsAndStillStartsAtTen) {
    Open();
    engine::GameObject* root = h->Engine().Scenes().Current()->Root();
    engine::GameObject* holder = root->CreateChild("ShortSelector");
    // Inactive until the selector has its buttons, so that it starts up with the list already
    // filled.
    holder->SetActive(false);
    std::vector<engine::GameObject*> buttons;
    for (const char* name : {"A", "B"}) {
        engine::GameObject* b = holder->CreateChild(name);
        b->AddComponent<engine::Button>();
        b->CreateChild("Face");
        // The second child, which the checks below read as Child(1).
        b->CreateChild("Ring");
        buttons.push_back(b);
    }
    auto* selector = holder->AddComponent<AllButtonChips>();
    selector->listButtonChip = buttons;
    // Anything but 10, to show that activation resets it.
    selector->goldBet = 5'000;
    holder->SetActive(true);
    EXPECT_EQ(selector->goldBet, 10);
    EXPECT_TRUE(buttons[0]->Child(1)->ActiveSelf());
    EXPECT_FALSE(buttons[1]->Child(1)->ActiveSelf());
    selector->OnChips5KClick();  // no button of its own: the rings it has all go off
    EXPECT_EQ(selector->goldBet, 5'000);
    EXPECT_FALSE(buttons[0]->Child(1)->ActiveSelf());
}

TEST_F(Guards, AWinningIdWithoutADoorLightsNothingAndPaysNothing) {
    Open();
    QuietBettors();
    SetMyGold(1'000);
    ASSERT_TRUE(UntilBettingOpens());
    Bet(0, 100);
    // Neither id belongs to a door: the table's doors run from 0 to 28.
    table->Round().Result({40, -1});
    table->SendResult();
    // The stake of 100 is lost and nothing comes back: 1,000 - 100.
    EXPECT_EQ(LoginResult::gold, 900);
    EXPECT_EQ(StoredGold(), 900);
    h->Advance(20.0);
    EXPECT_EQ(table->Settlements(), 1);
}

TEST_F(Guards, TheNextTableStartsWithTheTenChip) {
    Open();
    table->ChipValue(5'000);
    table->LoadScene();
    ASSERT_TRUE(h->AdvanceUntil([&] { return h->SceneName() == "LobbyScene"; }, 10));
    ASSERT_TRUE(h->Engine().Scenes().LoadNow("DiskShakeScene"));
    // The old table went with its scene, so the new one is looked up afresh instead of through the
    // fixture's pointer.
    ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameTaiXiu*>(SceneBase::Instance) != nullptr; }, 10));
    EXPECT_EQ(dynamic_cast<GameTaiXiu*>(SceneBase::Instance)->ChipValue(), 10);
}

}  // namespace
