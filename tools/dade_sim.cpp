// dade-sim: plays the tables' rules with nothing shown and reports what they pay.
//   dade-sim taixiu|xocdia [--rounds N] [--seed S] [--json]
//   dade-sim tienlen [--hands N] [--seed S] [--bet B] [--seats L,L,L,L] [--json]
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "rules/ComputerLevel.h"
#include "sim/BettingSim.h"
#include "sim/ProgressBar.h"
#include "sim/SimReport.h"
#include "sim/TienLenSim.h"

namespace {

// The defaults named here are set separately in main, so a change to one needs the other.
constexpr const char* USAGE =
    "usage: dade-sim taixiu|xocdia [--rounds N] [--seed S] [--json]\n"
    "       dade-sim tienlen [--hands N] [--seed S] [--bet B] [--seats L,L,L,L] [--json]\n"
    "  taixiu, xocdia  measure each door's return over N rounds (default 1000000) beside the exact one\n"
    "  tienlen         play N hands (default 10000); seat 0 is the local player's seat, played by a\n"
    "                  computer under the local player's rules; fines are counted in 4 x bet\n"
    "  --seats L,L,L,L the computer level of seats 0 to 3: easy, normal or hard (default all normal)\n"
    "  --seed S        the random stream's seed (default 1); the same seed gives the same report\n"
    "  --json          one JSON object instead of the table\n";

// The whole text must be digits: "10k" stops before the end, "-5" and an empty text don't parse,
// and a number beyond 64 bits reports an error instead of wrapping.
bool ParseCount(std::string_view text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "hard,normal,normal,normal": one level per seat, in seat order.
bool ParseSeats(std::string_view text, TienLenSim::Levels& out) {
    // Takes one level off the front of the text per turn, and the loop's bound keeps writes inside
    // the array. Too few levels leave `seat` short of its size. Levels read before a bad name stay
    // in `out`, so a caller must not use it after false.
    size_t seat = 0;
    while (seat < out.size()) {
        const size_t comma = text.find(',');
        const auto level = ComputerLevel::FromName(text.substr(0, comma));
        if (!level) return false;
        out[seat++] = *level;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return seat == out.size() && text.find(',') == std::string_view::npos;
}

// Returns the exit status so that main can refuse in one statement; 2 marks a bad command line.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "dade-sim: %s\n%s", why.c_str(), USAGE);
    return 2;
}

}  // namespace

// Reads the game first, because it decides the defaults and which options are known, then checks
// the ranges, runs the simulation and prints one report. Nothing is played until the whole command
// line has been accepted.
int main(int argc, char** argv) {
    if (argc < 2) return Refuse("which game?");
    const std::string_view game = argv[1];
    if (game == "--help" || game == "-h") {
        std::fputs(USAGE, stdout);
        return 0;
    }
    const bool betting = game == "taixiu" || game == "xocdia";
    if (!betting && game != "tienlen") return Refuse("unknown game '" + std::string(game) + "'");

    // `count` holds rounds or hands, depending on the game.
    uint64_t count = betting ? 1000000 : 10000, seed = 1, bet = 50;
    bool json = false;
    TienLenSim::Levels levels = TienLenSim::ALL_NORMAL;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            json = true;
            continue;
        }
        if (!betting && arg == "--seats") {
            if (i + 1 >= argc || !ParseSeats(argv[i + 1], levels))
                return Refuse("--seats needs four levels (easy, normal, hard) joined by commas");
            ++i;
            continue;
        }
        // An option of the other game is refused rather than ignored: `--bet` with taixiu is
        // unknown, while `--seed` suits both. A repeated option keeps its last value.
        const bool known =
            (betting && arg == "--rounds") || (!betting && (arg == "--hands" || arg == "--bet")) || arg == "--seed";
        if (!known) return Refuse("unknown option '" + std::string(arg) + "'");
        if (i + 1 >= argc) return Refuse(std::string(arg) + " needs a number");
        uint64_t value = 0;
        // The index moves on inside the call, so the message below quotes the value and not the
        // option.
        if (!ParseCount(argv[++i], value))
            return Refuse(std::string(arg) + " needs a whole number, not '" + argv[i] + "'");
        if (arg == "--seed") seed = value;
        else if (arg == "--bet") bet = value;
        else count = value;
    }
    // These bounds let the unsigned values be cast to int64_t below unchanged, and even the
    // largest bet times 4, 4 x 10^12, fits. The seed needs no bound.
    constexpr uint64_t MAX_COUNT = uint64_t{1} << 40;
    if (count == 0 || count > MAX_COUNT) return Refuse("the count must be between 1 and 2^40");
    if (bet == 0 || bet > 1000000000000ull) return Refuse("the bet must be between 1 and 10^12");

    ProgressBar bar(isatty(STDERR_FILENO) != 0);
    // Holds the bar by reference, so the bar must outlive the run it is passed to.
    const auto show = [&bar](int64_t done, int64_t total) { bar.Show(done, total); };
    std::string report;
    if (betting) {
        const auto which = game == "taixiu" ? BettingSim::Game::TaiXiu : BettingSim::Game::XocDia;
        const auto tally = BettingSim::Run(which, static_cast<int64_t>(count), seed, show);
        report = json ? SimReport::Json(tally, seed) : SimReport::Text(tally, seed);
    } else {
        // The second amount is the unit fines are counted in, as the usage text says: a bet of 50
        // gives 200.
        const NorthCardHand::Stake stake{static_cast<int64_t>(bet), static_cast<int64_t>(bet) * 4};
        const auto tally = TienLenSim::Run(static_cast<int64_t>(count), seed, stake, show, levels);
        report = json ? SimReport::Json(tally, seed) : SimReport::Text(tally, seed);
    }
    // The bar is ended before the report is printed, as both may share one terminal. The report
    // goes to stdout and refusals to stderr, so redirected output holds no error text.
    bar.Finish();
    std::fputs(report.c_str(), stdout);
    return 0;
}
