#pragma once
#include <string>

// The start of the gift's day, kept by the lobby: at the first lobby start on a new local date
// the day's key is written and the counting moment reset, and the day before's key goes.
class GiftDay {
public:
    static inline const std::string LOBBY_PREFIX = "gift";      // "LobbyScene"
    static inline const std::string LOBBY_NEW_PREFIX = "Gift";  // the second layout, "Lobby"

    static void Start(const std::string& prefix);
};
