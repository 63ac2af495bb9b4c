// Many seeded hands with the player on autoplay, every rule of the table checked after every
// step of the clock. A failure names its seed, so the run can be replayed hand for hand.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cmath>
#include <string>

#include "TableFixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int HANDS_PER_SEED = 10;  // the sanitizer run checks the same rules over fewer hands
#else
constexpr int HANDS_PER_SEED = 30;
#endif
constexpr uint64_t SEEDS[] = {7, 21, 1001, 4242, 77777, 123456, 9, 65535};
constexpr double HAND_LIMIT = 30 * 60;

class TableSoak : public TableFixture {
protected:
    struct Totals {
        int hands = 0;
        int computerPlays = 0;
        int askedAgain = 0;
    } totals;

    // The 52 cards are all somewhere, once: in the deck, in a hand or played this hand.
    std::string CardsProblem() const {
        std::bitset<64> seen;
        size_t count = 0;
        auto add = [&](uint8_t id) -> bool {
            ++count;
            if (!CardId::IsInDeck(id) || seen.test(id)) return false;
            seen.set(id);
            return true;
        };
        for (uint8_t id : table->listId)
            if (!add(id)) return "deck repeats or strays: " + std::to_string(id);
        for (int s = 0; s < 4; ++s) {
            for (uint8_t id : Seat(s)->HeldIds())
                if (!add(id)) return "seat " + std::to_string(s) + " hand repeats " + Notation({id});
            for (class Card* card : Seat(s)->listCardPlayed)
                if (!add(card->id)) return "seat " + std::to_string(s) + " played repeats " + Notation({card->id});
        }
        // After a hand, a computer that walks out takes its cards off its books (they stay on
        // the felt until the table is cleared).
        bool someoneLeft = false;
        for (int s = 1; s < 4; ++s) someoneLeft |= Seat(s)->HeldCount() == 0 && Seat(s)->listCardPlayed.empty();
        if (count != 0 && count != 52 && !(table->IsSettled() && someoneLeft))
            return std::to_string(count) + " cards in play";
        return "";
    }

    void PlaySeed(uint64_t seed) {
        Open(/*autoplay=*/true, seed);
        std::array<int, 4> turnStart{-1, -1, -1, -1};
        std::array<size_t, 4> held{};
        std::array<bool, 4> running{};
        bool settled = false;
        int handStartStep = 0;
        int started = table->HandsStarted();
        int hands = 0;
        for (int step = 0; hands < HANDS_PER_SEED; ++step) {
            h->Steps(1);
            ASSERT_LT(step, HANDS_PER_SEED * static_cast<int>(HAND_LIMIT * 60)) << "the table is stuck";
            if (table->HandsStarted() != started) {
                started = table->HandsStarted();
                handStartStep = step;
            }
            const std::string cards = CardsProblem();
            ASSERT_EQ(cards, "") << "step " << step;
            for (int s = 0; s < 4; ++s) {
                PlayerSourthCard* seat = Seat(s);
                ASSERT_GE(seat->Gold(), 0) << "seat " << s;
                const bool nowRunning = seat->IsTurnRunning();
                if (nowRunning && !running[s]) turnStart[s] = step;
                running[s] = nowRunning;
                const size_t size = seat->HeldCount();
                if (s != 0 && size < held[s] && !seat->isFastWin && turnStart[s] >= 0) {
                    const double delay = (step - turnStart[s]) / 60.0;
                    ASSERT_TRUE(delay >= 2 && delay <= 9 && std::fabs(delay - std::round(delay)) < 1e-9)
                        << "seat " << s << " played after " << delay << " s";
                    ++totals.computerPlays;
                    turnStart[s] = -1;
                }
                held[s] = size;
                const auto& passed = table->listPlayerQuitInnings;
                if (table->Turns().IsSending(s) && std::find(passed.begin(), passed.end(), s) != passed.end())
                    ++totals.askedAgain;
            }
            ASSERT_EQ(static_cast<size_t>(table->countPlayerQuitInnings), table->listPlayerQuitInnings.size());
            if (table->IsSettled() && !settled) {
                ++hands;
                ASSERT_LE((step - handStartStep) / 60.0, HAND_LIMIT) << "hand " << hands;
                ASSERT_EQ(LoginResult::win + LoginResult::lose, table->HandsStarted());
                ExpectStoreMatchesProfile("after hand " + std::to_string(hands));
                if (HasFailure()) return;
            }
            settled = table->IsSettled();
            // After every fine and payment, and between them, what is stored is what the player has.
            if (!StoreMatchesProfile()) {
                ExpectStoreMatchesProfile("step " + std::to_string(step));
                return;
            }
        }
        totals.hands += hands;
    }
};

TEST_F(TableSoak, HundredsOfSeededHandsKeepEveryRule) {
    for (uint64_t seed : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlaySeed(seed);
        if (HasFailure()) return;
    }
    EXPECT_EQ(totals.hands, HANDS_PER_SEED * static_cast<int>(std::size(SEEDS)));
    EXPECT_GT(totals.computerPlays, 1000);
    EXPECT_GT(totals.askedAgain, 0) << "a seat that passed is asked again within its round";
}

// What `dade --headless --scene NorthCardScene --autoplay --seconds 3600 --seed 7` leaves behind:
// one win or loss stored for every hand played, and the player's gold as the seat holds it.
TEST_F(TableSoak, AnHourOnAutoplayStoresEveryHand) {
    Open(/*autoplay=*/true, /*seed=*/7);
    int settledHands = 0;
    bool settled = false;
    while (engine::Engine::Time() < 3600.0) {
        h->Steps(1);
        if (table->IsSettled() && !settled) ++settledHands;
        settled = table->IsSettled();
    }
    EXPECT_GT(settledHands, 5);
    EXPECT_EQ(h->Store().GetInt("win0") + h->Store().GetInt("lose0"), settledHands);
    EXPECT_EQ(h->Store().FindString("gold0"), std::to_string(Seat(0)->Gold()));
    EXPECT_FALSE(h->Store().HasPendingChanges());
}

}  // namespace
