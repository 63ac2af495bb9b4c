#pragma once
#include <cstdint>
#include <string>

// Game settings the lobby writes and the tables read; they live for the run, never stored.
struct GameStatic {
    static inline std::string gameId;
    static inline std::string tableId;
    static inline int64_t goldBet = 0;
    static inline int64_t goldEnterTable = 0;
    // Betting is open at the table on screen: the doors, the simulated bettors and the
    // navigator's leave (which stops them at once) share it across the table's layers.
    static inline bool isStartGame = false;
    // Read by the betting doors; nothing in the game sets it today.
    static inline bool isPause = false;

    // Beside the settings: what the command line asked of this run.
    static inline std::string sceneAfterStartup;  // --scene: shown instead of the lobby
    static inline bool autoplay = false;          // --autoplay

    static void Reset();
};
