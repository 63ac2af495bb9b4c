/*
 * Puts the run-wide table settings and command-line choices back to their defaults.
 */
#include "core/GameStatic.h"

void GameStatic::Reset() {
    gameId.clear();
    tableId.clear();
    goldBet = 0;
    goldEnterTable = 0;
    isStartGame = false;
    isPause = false;
    sceneAfterStartup.clear();
    autoplay = false;
}
