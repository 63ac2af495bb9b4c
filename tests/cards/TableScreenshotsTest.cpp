// The table for the eye (test-out/table_*.png): the deal, a turn with two cards raised, and a
// settled hand with the computers' cards shown and the amounts floating over the seats.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableFixture.h"

namespace {

class TableScreenshots : public TableFixture {
protected:
    void Shot(const std::string& what) {
        const std::string path = h->Screenshot("table_" + what);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

TEST_F(TableScreenshots, DealTurnAndSettledHand) {
    Open(false, 5);
    MakeEveryoneRich(250'000);
    Deal({"4s 9s 10s Js Qs Ks As 2s 2c 2h 4c 5c 5d", "3s 5s 7s 8s 2d 4d 4h 5h 6c 7c 8c 9c 10c", "",
          "3c 6s 7d 7h 8d 8h 9d 9h 10d 10h Jc Jd Jh"});
    h->Advance(6.0);
    Shot("deal");
    h->Advance(OPENING_SECONDS - 6.0);
    ASSERT_GE(SecondsUntil([&] { return Seat(0)->IsTurnRunning(); }, 30), 0);
    h->Advance(4.0);  // the ring has started to run down
    Raise("9s 10s");
    EXPECT_EQ(Seat(0)->listCardPlay.size(), 2u);
    Shot("turn");

    // Let the player play by itself to the end of the hand.
    table->OnUnSelectClick();
    GameStatic::autoplay = true;
    table->Turns().StartTurn(0);
    ASSERT_GE(SecondsUntil([&] { return table->IsSettled(); }, 1800), 0);
    h->Advance(1.2);
    Shot("settled");
}

}  // namespace
