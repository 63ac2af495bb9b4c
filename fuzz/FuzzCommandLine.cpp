// The command line: any arguments (the bytes split at '\0') are parsed into options or one
// error naming the bad one, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    std::string error;
    Options o = Options::Parse(args, error);
    if (error.empty() && o.seconds) {
        for (const Options::Shot& shot : o.screenshots) {
            if (shot.time > *o.seconds + 1e-9) __builtin_trap();  // a late shot must be refused
        }
    }
    return 0;
}
