#pragma once
#include <string>

namespace engine {
class Resources;
}

// The card faces and back, taken from the free SVG theme installed on the system: "Card" is the
// back, "Card8" … "Card59" the faces by card id.
class CardTheme {
public:
    static constexpr const char* THEME_FILE = "/usr/share/aisleriot/cards/anglo.svgz";
    static constexpr const char* BACK = "Card";

    // The element that proves the theme drawable.
    static constexpr const char* PROOF_ELEMENT = "back";

    // Registers the 53 sprites; a theme that cannot be drawn only logs (the cards then show nothing).
    static void Register(engine::Resources& resources, const std::string& themeFile = THEME_FILE);
    // The theme's element for a card id: "spade_1" for the ace of spades, "heart_2" for 2♥.
    static std::string ElementId(int id);
    // "Card" followed by the id.
    static std::string SpriteName(int id);
};
