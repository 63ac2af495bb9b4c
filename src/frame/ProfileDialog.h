#pragma once
#include <cstdint>
#include <string>

#include "core/DialogHandler.h"

// The profile popup as a table knows it: filled with a player's figures when a seat's face is
// tapped, and told when the player's avatar changes. The popup itself lives with the popups.
class ProfileDialog : public DialogHandler {
public:
    virtual void SetInfo(const std::string& userName, const std::string& pathAvatar, int64_t gold, int32_t level,
                         int32_t win, int32_t lose) = 0;
    // Whether renaming and the avatar choice are allowed.
    virtual void SetEditName(bool isEditName) = 0;
    // The picture of the stored profile.
    virtual void LoadAvatar() = 0;
};
