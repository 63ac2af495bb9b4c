/*
 * Turns each call into a named method of the current host activity. Create hands over the callback
 * object, so it comes before show.
 */
#include "rewards/VungleControl.h"

#include <memory>

#include "rewards/HostActivity.h"
#include "rewards/VungleResult.h"

void VungleControl::Create() {
    HostActivity::CallCurrent("vungleInit", {HostActivity::Current(), std::make_shared<VungleResult>()});
}

void VungleControl::show() { HostActivity::CallCurrent("showVungle"); }

bool VungleControl::IsReady() {
    const NativeArg ready = HostActivity::CallCurrent("isVungleReady");
    // An answer that holds no bool counts as not ready.
    const bool* value = std::get_if<bool>(&ready);
    return value && *value;
}
