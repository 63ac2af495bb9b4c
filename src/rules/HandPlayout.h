#pragma once
// One whole hand of Tiến lên between four computer finders on the hand model, with nothing
// shown: the same questions the seats ask, the same answers, every play judged by the model. A
// seat whose finder has no move passes, as its turn timer would make it. Tests play thousands of
// these, the benchmarks time the finder on the positions they reach.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/ComputerLevel.h"
#include "rules/HandEvent.h"
#include "rules/NorthCardHand.h"
#include "rules/SeatView.h"
#include "rules/SourthCardComputer.h"
#include "rules/TypeCard.h"

class HandPlayout {
public:
    // A question put to a finder: an answer to the table (isLead false) or the lead of a round.
    struct Position {
        bool isLead = false;
        TYPE_CARD tableType = TYPE_CARD::Unknow;
        std::vector<uint8_t> tableCards;
        std::vector<uint8_t> hand;
        bool isLast2FromLocalSeat = false;
        bool isAIEnable = false;
        int seat = -1;  // who is asked
    };

    struct Result {
        std::string error;  // empty when every move was allowed and the hand ended
        int winner = -1;
        int steps = 0;
        bool fastWin = false;
        bool dragon = false;
        int cuts = 0;
        int fines = 0;
        int passes = 0;
        int waits = 0;
        std::array<int, 21> playsByType{};
        std::vector<HandEvent> events;  // everything that happened, the deal first
    };

    using Question = std::function<void(const Position&)>;
    // Called after every operation with the model and what it made happen.
    using Step = std::function<void(const NorthCardHand&, const std::vector<HandEvent>&)>;

    // The level of each seat and who answers for the seats that are not Normal (a simulator
    // times LevelComputer there, with seeds from its computers' stream). Every seat is asked
    // through the table's ComputerChooser, so a playout with every seat Normal is the one the
    // table plays.
    struct Seats {
        std::array<ComputerLevel::Level, NorthCardHand::SEATS> levels{ComputerLevel::Normal, ComputerLevel::Normal,
                                                                      ComputerLevel::Normal, ComputerLevel::Normal};
        std::function<ComputerMove(int seat, const SeatView& view)> choose;
    };

    static Result PlayHand(const NorthCardHand::Draw& draw, NorthCardHand::Stake stake = {50, 200},
                           const Question& onQuestion = {}, const Step& onStep = {});
    static Result PlayHand(const NorthCardHand::Draw& draw, NorthCardHand::Stake stake, const Question& onQuestion,
                           const Step& onStep, const Seats& seats);

    static constexpr int STEP_LIMIT = 4000;
};
