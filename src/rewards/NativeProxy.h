#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class HostActivity;
class NativeProxy;

// A value passed across the bridge to the native side: nothing, a bool, a 32-bit integer, a
// text, a callback object of ours, or the host activity itself.
using NativeArg = std::variant<std::monostate, bool, int32_t, std::string, std::shared_ptr<NativeProxy>, HostActivity*>;
using NativeArgs = std::vector<NativeArg>;

// An object of ours that the native side holds and calls back, the way a Java interface is
// implemented for the host activity: it names the interface it implements, and the native side
// calls its methods by name, from whatever thread it runs on. Implementations only queue work
// for the main thread.
class NativeProxy {
public:
    virtual ~NativeProxy() = default;
    virtual const char* InterfaceName() const = 0;
    // Runs the named method; a name the interface does not have is logged and ignored.
    virtual void Invoke(const std::string& method, const NativeArgs& args) = 0;

protected:
    void UnknownMethod(const std::string& method) const;
    // The argument at `index` if it has type T, else T's default.
    template <class T>
    static T Arg(const NativeArgs& args, size_t index) {
        if (index < args.size())
            if (const T* value = std::get_if<T>(&args[index])) return *value;
        return T{};
    }
};
