/*
 * Turns finished simulation tallies into reports, either an aligned table for reading or indented
 * JSON for other programs. Betting tallies are set door by door against the exact returns from
 * DoorOdds, while Tiến lên tallies get one row of results and one of thinking times per seat. Both
 * forms take their figures from the same tally and shared helpers, so they agree apart from
 * rounding and percentages in the tables. Nothing is simulated or printed here: the caller gets a
 * string, and the seed is only echoed so that a run can be repeated.
 */
#include "sim/SimReport.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "rules/ComputerLevel.h"
#include "rules/DoorOdds.h"
#include "rules/DoorUtil.h"

namespace {

// The callers index the result by door id with no bounds check, so it must hold an entry for each
// door in the tally's paid list, in the same order.
std::vector<DoorOdds::Fraction> Exact(BettingSim::Game game) {
    return game == BettingSim::Game::TaiXiu ? DoorOdds::TaiXiuReturns() : DoorOdds::XocDiaReturns();
}

// Reports what StoredRatio returns for the door, not the table entry itself.
int32_t Ratio(BettingSim::Game game, size_t door) {
    return DoorUtil::StoredRatio(game == BettingSim::Game::TaiXiu ? DoorUtil::RatioAt(DoorUtil::arrRatio, door)
                                                                  : DoorUtil::RatioAt(DoorUtil::arrRatioXocDia, door));
}

// Arguments go straight to C varargs, so strings must be passed as c_str() and 64-bit counts cast
// to match %lld or %llu. A result over 255 bytes is cut off silently, and accented letters take
// more than one byte each.
std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

}  // namespace

std::string SimReport::DoorName(BettingSim::Game game, size_t door) {
    if (game == BettingSim::Game::XocDia) {
        static const char* names[] = {"chẵn (even)", "lẻ (odd)",   "four face 0",
                                      "four face 1", "one face 1", "three face 1"};
        return door < std::size(names) ? names[door] : "door " + std::to_string(door);
    }
    // The single doors 0, 7 and 8 are tested before the ranges that would otherwise swallow them.
    // The rest are offsets: door 9 is sum 4, door 22 is sum 17 and door 23 is face 1.
    if (door == 0) return "tài (big)";
    if (door == 7) return "xỉu (small)";
    if (door == 8) return "any triple";
    // Must stay ahead of the sum test, where door 3 would compute 3 - 5 and wrap around, since
    // door is unsigned.
    if (door <= 6) return "triple " + std::to_string(door);
    if (door <= 22) return "sum " + std::to_string(door - 5);
    return "face " + std::to_string(door - 22);
}

std::string SimReport::Text(const BettingSim::Tally& tally, uint64_t seed) {
    const auto exact = Exact(tally.game);
    std::string out = Format("%s: %lld rounds, seed %llu, one gold on every door each round\n",
                             tally.game == BettingSim::Game::TaiXiu ? "Tài Xỉu" : "Xóc Đĩa",
                             static_cast<long long>(tally.rounds), static_cast<unsigned long long>(seed));
    // These widths mirror the row format below, so change both together.
    out += Format("%-4s %-14s %5s %10s %10s %-9s %9s\n", "door", "name", "ratio", "measured", "exact", "(fraction)",
                  "diff");
    for (size_t door = 0; door < tally.paid.size(); ++door) {
        const double measured = tally.Measured(door);
        // Pad by characters on screen, not bytes: the Vietnamese names carry accents.
        std::string name = DoorName(tally.game, door);
        // Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx).
        // With à stored as two bytes, "tài (big)" is 10 bytes but 9 characters, so it gets 5
        // spaces.
        size_t shown = 0;
        for (unsigned char c : name) shown += (c & 0xC0) != 0x80;
        // The test also guards the unsigned subtraction: a name longer than 14 would wrap it to a
        // huge count. Such a name is left whole and pushes its row to the right.
        if (shown < 14) name.append(14 - shown, ' ');
        // The last column is signed: measured 0.97 against exact 0.95 prints +0.020000, meaning
        // the door paid more than its exact return.
        out += Format("%-4zu %s %5d %10.6f %10.6f %-10s %+9.6f\n", door, name.c_str(), Ratio(tally.game, door),
                      measured, exact[door].Value(), exact[door].Text().c_str(), measured - exact[door].Value());
    }
    return out;
}

std::string SimReport::Json(const BettingSim::Tally& tally, uint64_t seed) {
    const auto exact = Exact(tally.game);
    // Created explicitly as an array so that a tally without doors gives [] and not null.
    nlohmann::json doors = nlohmann::json::array();
    for (size_t door = 0; door < tally.paid.size(); ++door)
        doors.push_back({{"door", door},
                         {"name", DoorName(tally.game, door)},
                         {"ratio", Ratio(tally.game, door)},
                         {"paid", tally.paid[door]},
                         {"measured", tally.Measured(door)},
                         {"exact", exact[door].Value()},
                         {"exact_fraction", exact[door].Text()}});
    const nlohmann::json out{{"game", tally.game == BettingSim::Game::TaiXiu ? "taixiu" : "xocdia"},
                             {"rounds", tally.rounds},
                             {"seed", seed},
                             {"doors", doors}};
    return out.dump(2) + "\n";
}

namespace {
const char* SeatRole(int seat) { return seat == 0 ? "local player's seat" : "computer seat"; }
}  // namespace

std::string SimReport::Text(const TienLenSim::Tally& tally, uint64_t seed) {
    std::string out = Format(
        "Tiến lên: %lld hands, seed %llu, bet %lld, fines in %lld; seat 0 is the local player's seat, "
        "played by a computer under the local player's rules\n",
        static_cast<long long>(tally.hands), static_cast<unsigned long long>(seed),
        static_cast<long long>(tally.stake.goldBet), static_cast<long long>(tally.stake.goldEnterTable));
    // "95% interval" is an argument, not part of the format, so its percent sign needs no
    // doubling.
    out += Format("%-4s %-7s %9s %17s %12s %10s %8s %8s %10s %10s\n", "seat", "level", "win rate", "95% interval",
                  "avg payment", "fast wins", "cuts", "fines", "fine gold", "plays/hand");
    // With no hands played the divisor becomes 1, so the rates come out as numbers and not NaN.
    // WinInterval still receives the real count.
    const double hands = tally.hands ? static_cast<double>(tally.hands) : 1.0;
    for (int seat = 0; seat < NorthCardHand::SEATS; ++seat) {
        const auto& s = tally.seats[static_cast<size_t>(seat)];
        const auto ci = s.WinInterval(tally.hands);
        // Rates are shown here as percentages, whereas the JSON keeps fractions: 25 wins in 100
        // hands is 25.00% here and 0.25 there. The interval fills 17 columns to match its heading.
        out += Format("%-4d %-7s %8.2f%% %7.2f%% – %5.2f%% %12.1f %10lld %8lld %8lld %10lld %10.2f\n", seat,
                      ComputerLevel::Name(tally.levels[static_cast<size_t>(seat)]),
                      100.0 * static_cast<double>(s.wins) / hands, 100.0 * ci[0], 100.0 * ci[1],
                      tally.AveragePayment(seat), static_cast<long long>(s.fastWins), static_cast<long long>(s.cuts),
                      static_cast<long long>(s.fines), static_cast<long long>(s.finesPaid),
                      static_cast<double>(s.plays) / hands);
    }
    out += Format("hand length: %.2f plays on average; hands that did not finish: %lld\n", tally.HandLength(),
                  static_cast<long long>(tally.stuck));
    out += "thinking per decision on this machine's clock (the only figures a seed does not fix):\n";
    out += Format("%-4s %-20s %10s %10s %10s %10s\n", "seat", "", "decisions", "mean ms", "p99 ms", "worst ms");
    for (int seat = 0; seat < NorthCardHand::SEATS; ++seat) {
        const auto& s = tally.seats[static_cast<size_t>(seat)];
        // Thinking times are scaled by 1000 for the millisecond columns, so 0.0025 prints as
        // 2.500.
        out += Format("%-4d %-20s %10zu %10.3f %10.3f %10.3f\n", seat, SeatRole(seat), s.thinking.size(),
                      1000.0 * s.ThinkingMean(), 1000.0 * s.ThinkingQuantile(0.99), 1000.0 * s.ThinkingWorst());
    }
    return out;
}

// The thinking fields come from the clock, so two runs with the same seed can differ there; leave
// them out when comparing outputs.
std::string SimReport::Json(const TienLenSim::Tally& tally, uint64_t seed) {
    nlohmann::json seats = nlohmann::json::array();
    const double hands = tally.hands ? static_cast<double>(tally.hands) : 1.0;
    for (int seat = 0; seat < NorthCardHand::SEATS; ++seat) {
        const auto& s = tally.seats[static_cast<size_t>(seat)];
        const auto ci = s.WinInterval(tally.hands);
        seats.push_back({{"seat", seat},
                         {"role", SeatRole(seat)},
                         {"level", ComputerLevel::Name(tally.levels[static_cast<size_t>(seat)])},
                         {"wins", s.wins},
                         {"win_rate", static_cast<double>(s.wins) / hands},
                         {"win_rate_95", {ci[0], ci[1]}},
                         {"losses", s.losses},
                         {"average_payment", tally.AveragePayment(seat)},
                         {"fast_wins", s.fastWins},
                         {"cuts", s.cuts},
                         {"fines", s.fines},
                         {"fine_gold", s.finesPaid},
                         {"plays_per_hand", static_cast<double>(s.plays) / hands},
                         {"decisions", s.thinking.size()},
                         {"thinking_mean_ms", 1000.0 * s.ThinkingMean()},
                         {"thinking_p99_ms", 1000.0 * s.ThinkingQuantile(0.99)},
                         {"thinking_worst_ms", 1000.0 * s.ThinkingWorst()}});
    }
    // Each inner pair starts with a string, which makes the library build an object and not an
    // array of arrays.
    const nlohmann::json out{{"game", "tienlen"},
                             {"hands", tally.hands},
                             {"seed", seed},
                             {"gold_bet", tally.stake.goldBet},
                             {"gold_enter_table", tally.stake.goldEnterTable},
                             {"hand_length", tally.HandLength()},
                             {"unfinished", tally.stuck},
                             {"seats", seats}};
    return out.dump(2) + "\n";
}
