/*
 * Passes profile data on to the seat and the profile popup, keeping no state of its own. A null
 * seat or popup is skipped.
 */
#include "popups/TableProfile.h"

#include "frame/LoginResult.h"
#include "frame/Player.h"
#include "popups/PopupPersional.h"

void TableProfile::RefreshSeat(Player* me) {
    if (me) me->SetInfo(0, 0, LoginResult::userName, LoginResult::pathAvatar, LoginResult::gold, 0, 0, 0);
}

void TableProfile::RefreshAvatar(Player* me, PopupPersional* popup) {
    if (me) me->LoadAvatar();
    // A hidden popup is left alone; Show hands it the avatar path when it is next asked for.
    if (popup && popup->IsShown()) popup->LoadAvatar();
}

void TableProfile::Show(PopupPersional* popup, const std::string& userName, const std::string& pathAvatar, int64_t gold,
                        int32_t level, int32_t win, int32_t lose, bool isEditName) {
    if (!popup) return;
    popup->Show();
    popup->SetInfo(userName, pathAvatar, gold, level, win, lose);
    popup->SetEditName(isEditName);
}
