#pragma once
// A Tiến lên table booted the way the player meets it (splash, then the table), on the virtual
// clock, with deals that can be fixed card by card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/GameNorthCard.h"
#include "cards/PlayerSourthCard.h"
#include "core/GameStatic.h"
#include "core/SceneBase.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefsStore.h"
#include "frame/LoginResult.h"
#include "support/Harness.h"
// After the card view: its Card(text) names a card in tests, so the class is "class Card" here.
#include "rules/HandNotation.h"

class TableFixture : public ::testing::Test {
protected:
    static constexpr double STEP = engine::Engine::STEP;
    static constexpr double DEAL_SECONDS = 11.2;
    static constexpr double OPENING_SECONDS = DEAL_SECONDS + 3.0;

    std::unique_ptr<Harness> h;
    GameNorthCard* table = nullptr;
    int width = 1280, height = 720;  // the window the next Open boots
    float pixelsPerPoint = 1;        // and its density (3: a phone's)

    // Boots the program into the table; `beforeTable` runs once the program has started and
    // before the table opens (where the lobby would set the stake).
    void Open(bool autoplay = false, uint64_t seed = 1, const std::function<void()>& beforeTable = {},
              const std::string& lang = "en") {
        Harness::Config c;
        c.scene = "NorthCardScene";
        c.autoplay = autoplay;
        c.seed = seed;
        c.lang = lang;
        c.width = width;
        c.height = height;
        c.pixelsPerPoint = pixelsPerPoint;
        h = std::make_unique<Harness>(c);
        if (beforeTable) beforeTable();
        ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameNorthCard*>(SceneBase::Instance) != nullptr; }, 30));
        table = dynamic_cast<GameNorthCard*>(SceneBase::Instance);
        h->Steps(2);  // the seats' first frame
    }

    PlayerSourthCard* Seat(int i) const { return table->Seat(i); }

    // Every seat rich enough that no payment is cut short by the floor at 0.
    void MakeEveryoneRich(int64_t gold = 1'000'000) {
        LoginResult::gold = gold;
        table->PlayerInfoUpdate();
        for (int s = 1; s < 4; ++s) {
            Seat(s)->Gold(gold);
            Seat(s)->UpdateViewGold();
        }
    }

    // The deal that gives seat s the cards hands[s] (written as text, up to 13 each); the cards
    // not named are shared out in ascending order, round the seats still short of thirteen.
    static std::vector<uint8_t> StackedDeck(const std::array<std::string, 4>& hands) {
        std::array<std::vector<uint8_t>, 4> seat;
        std::set<uint8_t> used;
        for (int s = 0; s < 4; ++s) {
            seat[s] = Hand(hands[s]);
            used.insert(seat[s].begin(), seat[s].end());
        }
        std::vector<uint8_t> rest;
        for (uint8_t id = CardId::FIRST; id <= CardId::LAST; ++id)
            if (!used.count(id)) rest.push_back(id);
        size_t next = 0;
        for (int s = 0; next < rest.size(); s = (s + 1) % 4)
            if (seat[s].size() < 13) seat[s].push_back(rest[next++]);
        std::vector<uint8_t> deck;
        for (size_t k = 0; k < 13; ++k)
            for (int s = 0; s < 4; ++s) deck.push_back(seat[s][k]);
        return deck;
    }

    // Fixes the next deal and presses ready, between two steps, so the deal's times count from
    // now (a tap lands inside a step, before that step's timers).
    void Deal(const std::array<std::string, 4>& hands) {
        table->stackedDeck = StackedDeck(hands);
        ASSERT_TRUE(h->IsShown("NorthCard/BtnReady"));
        table->OnReadyClick();
    }

    // Seconds until the condition holds, stepping the clock; -1 when it never does.
    template <class F>
    double SecondsUntil(F condition, double maxSeconds) {
        for (int n = 0; n <= static_cast<int>(maxSeconds / STEP); ++n) {
            if (condition()) return n * STEP;
            h->Steps(1);
        }
        return -1;
    }

    // Taps a card of the local hand where it shows: its left strip, which the next card leaves
    // uncovered.
    void TapCard(uint8_t id) {
        class Card* card = Seat(0)->HeldCard(id);
        const engine::Rect r = card->gameObject->CanvasRect();
        const engine::Vec2 at{r.x + 12, r.y + r.h * 0.5f};
        h->Engine().GetInput().PointerDown(at);
        h->Engine().GetInput().PointerUp(at);
        h->Steps(1);
    }

    void Raise(const std::string& cards) {
        for (uint8_t id : Hand(cards)) TapCard(id);
        h->Advance(0.2);
    }

    std::string SystemNotice() const {
        return h->IsShown("NorthCard/PopupNotifiSystem") ? h->Label("NorthCard/PopupNotifiSystem/Text") : "";
    }

    std::string Caption() const { return h->Label("NorthCard/Caption/Text"); }

    // The store says what memory says: gold, wins and losses, nothing waiting to be written.
    bool StoreMatchesProfile() {
        engine::PrefsStore& store = h->Store();
        return !store.HasPendingChanges() && store.FindString("gold0") == std::to_string(LoginResult::gold) &&
               store.FindInt("win0") == LoginResult::win && store.FindInt("lose0") == LoginResult::lose &&
               Seat(0)->Gold() == LoginResult::gold;
    }
    void ExpectStoreMatchesProfile(const std::string& when) {
        engine::PrefsStore& store = h->Store();
        EXPECT_FALSE(store.HasPendingChanges()) << when;
        EXPECT_EQ(store.FindString("gold0"), std::to_string(LoginResult::gold)) << when;
        EXPECT_EQ(store.FindInt("win0"), LoginResult::win) << when;
        EXPECT_EQ(store.FindInt("lose0"), LoginResult::lose) << when;
        EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold) << when;
    }
};
