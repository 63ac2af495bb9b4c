/*
 * Only the surviving instance sets up the native service; a duplicate does nothing in Start.
 */
#include "rewards/Vungle.h"

#include "rewards/VungleControl.h"

void Vungle::Start() {
    if (IsTheOne()) VungleControl::Create();
}

void Vungle::Show() { VungleControl::show(); }
