/*
 * Keeps one host pointer, not owned, and sends calls to it by method name.
 */
#include "rewards/HostActivity.h"

#include "engine/Log.h"

namespace {
HostActivity* current = nullptr;
}

HostActivity* HostActivity::Current() { return current; }

void HostActivity::Install(HostActivity* host) { current = host; }

void HostActivity::Uninstall(HostActivity* host) {
    if (current == host) current = nullptr;
}

NativeArg HostActivity::CallCurrent(const std::string& method, const NativeArgs& args) {
    if (!current) {
        engine::LogOnce("No native host in this run: '" + method + "' is not called.");
        // Empty braces build the variant's first alternative, std::monostate, which stands for no
        // result.
        return {};
    }
    return current->Call(method, args);
}
