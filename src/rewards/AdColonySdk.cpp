/*
 * Holds the run's SDK pointer without owning it; uninstalling a different one changes nothing.
 */
#include "rewards/AdColonySdk.h"

namespace {
AdColonySdk* current = nullptr;
}

AdColonySdk* AdColonySdk::Current() { return current; }

void AdColonySdk::Install(AdColonySdk* sdk) { current = sdk; }

void AdColonySdk::Uninstall(AdColonySdk* sdk) {
    if (current == sdk) current = nullptr;
}
