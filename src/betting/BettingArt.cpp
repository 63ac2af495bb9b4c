/*
 * Maps the names the tables ask for to picture names, so that "1000" leads to "chip_1k" and "3" to
 * "dice_3"; a new chip value needs an entry here to be found by its digits.
 */
#include "betting/BettingArt.h"

#include <string>

#include "engine/Resources.h"

void BettingArt::Register(engine::Resources& resources) {
    const std::pair<const char*, const char*> chips[] = {{"10", "chip_10"},       {"100", "chip_100"},
                                                         {"1000", "chip_1k"},     {"5000", "chip_5k"},
                                                         {"500000", "chip_500k"}, {"1000000", "chip_1m"}};
    for (const auto& [name, art] : chips) resources.RegisterAlias(name, art);
    for (int face = 1; face <= 6; ++face) resources.RegisterAlias(std::to_string(face), "dice_" + std::to_string(face));
}
