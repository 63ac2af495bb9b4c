/*
 * Asks the native host for the exit advertisement, only while isShow is set.
 */
#include "rewards/MyAdvertisement.h"

#include "rewards/HostActivity.h"

void MyAdvertisement::ShowFullWhenExit() {
    if (!isShow) return;
    HostActivity::CallCurrent("showFullAdsWhenExit");
}
