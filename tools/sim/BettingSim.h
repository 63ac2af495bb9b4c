#pragma once
// Rounds of Tài Xỉu or Xóc Đĩa with nothing shown: the dice or coins fall from a seeded stream as
// the tables throw them, the winning-door rule picks the doors and the settlement pays one gold
// staked on every door. What each door paid back, over the rounds, is its measured return.
#include <cstdint>
#include <functional>
#include <vector>

class BettingSim {
public:
    enum class Game { TaiXiu, XocDia };

    struct Tally {
        Game game = Game::TaiXiu;
        int64_t rounds = 0;
        std::vector<int64_t> paid;  // by door id: everything its one-gold stakes brought back
        double Measured(size_t door) const {
            return rounds ? static_cast<double>(paid[door]) / static_cast<double>(rounds) : 0.0;
        }
    };

    // Called now and then with the rounds done so far.
    using Progress = std::function<void(int64_t done, int64_t total)>;

    static size_t Doors(Game game);
    static Tally Run(Game game, int64_t rounds, uint64_t seed, const Progress& progress = {});
};
