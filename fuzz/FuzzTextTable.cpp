// The text table as the game reads it: any bytes in cod_strings.json give texts or empty
// labels and log lines, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Helper::Reset();
    Helper::Load(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* key : {"notifi", "load_txt", "win", "lose", "gold", "coin", ""}) {
        Helper::GetText(key);
        Helper::GetText("vi", key);
    }
    return 0;
}
