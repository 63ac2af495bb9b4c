#pragma once
#include <cstdint>
#include <string>

class Player;
class PopupPersional;

// What every kind of table does when the player's profile changes or is asked for: the seat
// and the profile popup follow the stored name, avatar and gold.
class TableProfile {
public:
    // The player's own seat takes the stored name, avatar and gold.
    static void RefreshSeat(Player* me);
    // A new avatar reaches the seat and, when it is open, the profile popup.
    static void RefreshAvatar(Player* me, PopupPersional* popup);
    static void Show(PopupPersional* popup, const std::string& userName, const std::string& pathAvatar, int64_t gold,
                     int32_t level, int32_t win, int32_t lose, bool isEditName);
};
