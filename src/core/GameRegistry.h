#pragma once
#include <string>
#include <vector>

// One scene as the program registers it.
struct GameScene {
    std::string name;                    // what it is loaded by (and what --scene takes)
    std::vector<std::string> layouts;    // built into it, in this order
    std::vector<std::string> templates;  // copied by its code from fields that name them; the
                                         // "prefab" nodes the start-up check follows itself
    std::string lobbyEntry;              // the lobby control that opens it; "" for none
};

// Every scene of the game, stated once by the program (app/Boot.cpp) and read by whatever must
// know the games: the scene registration, the start-up asset check and the lobby, whose
// controls find here the table each one opens. The layers below the program cannot see its
// table, so the program hands it over as it starts.
class GameRegistry {
public:
    // Keeps `scenes` (which outlives the run) as the registry.
    static void Install(const std::vector<GameScene>& scenes);
    static const std::vector<GameScene>& Scenes();
    // The scene the lobby control `entry` opens; nullptr when none does.
    static const GameScene* OpenedBy(const std::string& entry);

private:
    // Set once at start-up, to the same table every run; the only state the registry has.
    static inline const std::vector<GameScene>* installed = nullptr;
};
