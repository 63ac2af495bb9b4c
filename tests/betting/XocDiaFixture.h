#pragma once
// The Xóc Đĩa table booted the way the player meets it (splash, then the table), on the virtual
// clock, with coins that can be fixed round by round.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "betting/DoorBet.h"
#include "betting/GameXocDia.h"
#include "betting/HomeDesk.h"
#include "betting/PlayerXocDia.h"
#include "betting/XocDiaResult.h"
#include "core/GameStatic.h"
#include "core/SceneBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "frame/LoginResult.h"
#include "support/Harness.h"

class XocDiaFixture : public ::testing::Test {
protected:
    static constexpr double STEP = engine::Engine::STEP;

    std::unique_ptr<Harness> h;
    GameXocDia* table = nullptr;

    void Open(uint64_t seed = 1, const std::string& lang = "en", bool autoplay = false, int width = 1280,
              int height = 720) {
        Harness::Config c;
        c.scene = "DiscShock";
        c.seed = seed;
        c.lang = lang;
        c.autoplay = autoplay;
        c.width = width;
        c.height = height;
        h = std::make_unique<Harness>(c);
        ASSERT_TRUE(h->AdvanceUntil([] { return dynamic_cast<GameXocDia*>(SceneBase::Instance) != nullptr; }, 30));
        table = dynamic_cast<GameXocDia*>(SceneBase::Instance);
        // The table's first frame: it has taken its strip and started the first round.
        ASSERT_TRUE(h->AdvanceUntil([&] { return table->xocdiaResult != nullptr; }, 1));
    }

    PlayerXocDia* Seat(size_t i) const { return dynamic_cast<PlayerXocDia*>(table->Seat(i)); }
    DoorBet* Door(int id) const { return table->Door(id); }
    XocDiaResult* Strip() const { return table->xocdiaResult; }

    void SetMyGold(int64_t gold) {
        LoginResult::gold = gold;
        table->PlayerInfoUpdate();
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

    // Runs to the moment betting opens; false if it never does.
    bool UntilBettingOpens(double maxSeconds = 60) {
        if (GameStatic::isStartGame) {
            EXPECT_GE(SecondsUntil([] { return !GameStatic::isStartGame; }, 60), 0);
        }
        return SecondsUntil([] { return GameStatic::isStartGame; }, maxSeconds) >= 0;
    }

    // Runs to the end of the next settlement; false if none comes.
    bool UntilSettled(double maxSeconds = 90) {
        const int64_t before = table->Settlements();
        return SecondsUntil([&] { return table->Settlements() > before; }, maxSeconds) >= 0;
    }

    std::string Banner() const {
        const HomeDesk* desk = HomeDesk::Of(table->gameObject);
        return desk && desk->IsShowing() ? h->Label("XocDia/HomeDesk/Bg/Text") : "";
    }

    // The store says what memory says, with nothing waiting to be written.
    void ExpectStoreMatchesProfile(const std::string& when) {
        engine::PrefsStore& store = h->Store();
        EXPECT_FALSE(store.HasPendingChanges()) << when;
        EXPECT_EQ(store.FindString("gold0"), std::to_string(LoginResult::gold)) << when;
        EXPECT_EQ(Seat(0)->Gold(), LoginResult::gold) << when;
    }
};
