#pragma once
#include <string>

// The start of the gift's day, kept by the lobby: at the first lobby start on a new day (the
// UTC date every day key follows) the day's key is written and the counting moment reset, and
// the keys of the days around it go.
class GiftDay {
public:
    static inline const std::string LOBBY_PREFIX = "gift";      // "LobbyScene"
    static inline const std::string LOBBY_NEW_PREFIX = "Gift";  // the second layout, "Lobby"

    static void Start(const std::string& prefix);
};
