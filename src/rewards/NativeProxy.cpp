/*
 * Logs a method name that the proxy's interface lacks, and does nothing more.
 */
#include "rewards/NativeProxy.h"

#include "engine/Log.h"

void NativeProxy::UnknownMethod(const std::string& method) const {
    engine::LogOnce(std::string("The native side called '") + method + "', which " + InterfaceName() +
                    " does not have.");
}
