/*
 * Translates card ids into sprite names and into the element names of an SVG card theme, then
 * registers the back and one face per id. Register probes the file first, but a problem is only
 * logged and the registrations run all the same.
 */
#include "cards/CardTheme.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/CardId.h"

std::string CardTheme::ElementId(int id) {
    static const char* const SUITS[4] = {"spade", "club", "diamond", "heart"};
    const int rank = CardId::Rank(static_cast<uint8_t>(id));
    std::string face;
    switch (rank) {
        case 10:
            face = "jack";
            break;
        case 11:
            face = "queen";
            break;
        case 12:
            face = "king";
            break;
        case 13:
            face = "1";
            break;  // the theme numbers the ace 1
        case 14:
            face = "2";
            break;
        default:
            // Ranks 2 to 9 come here and give "3" to "10"; the ranks above are named one by one.
            face = std::to_string(rank + 1);
            break;  // rank 2 is the card "3"
    }
    return std::string(SUITS[CardId::Suit(static_cast<uint8_t>(id))]) + "_" + face;
}

std::string CardTheme::SpriteName(int id) { return std::string(BACK) + std::to_string(id); }

void CardTheme::Register(engine::Resources& resources, const std::string& themeFile) {
    if (const std::string problem = resources.SheetProblem(themeFile, PROOF_ELEMENT); !problem.empty())
        engine::Log("Card theme '" + themeFile + "' cannot be drawn (" + problem +
                    "); install gnome-cards-data for the card faces");
    resources.RegisterSvgElement(BACK, themeFile, PROOF_ELEMENT);
    // Both ends of the id range are included, and SpriteName builds the same key that Card::Init
    // later asks for.
    for (int id = CardId::FIRST; id <= CardId::LAST; ++id)
        resources.RegisterSvgElement(SpriteName(id), themeFile, ElementId(id));
}
