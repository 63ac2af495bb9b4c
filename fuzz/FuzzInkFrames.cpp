// The card frames file: any bytes after a header that matches its sheet are read as frames,
// or the file is not believed, never a crash and never a frame that is not a real rectangle.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/InkCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() / "dade_fuzz_ink";
        std::filesystem::create_directories(d);
        std::ofstream(d / "sheet.svg") << "<svg/>";
        return d;
    }();
    const std::string sheet = (dir / "sheet.svg").string(), ink = (dir / "sheet.svg.ink").string();
    // A header made for this sheet, so the fuzzer's bytes reach the lines.
    static const std::string header = [&] {
        engine::InkCache::Write(ink, sheet, {});
        std::ifstream in(ink);
        std::string line;
        std::getline(in, line);
        return line + "\n";
    }();
    std::ofstream(ink, std::ios::binary | std::ios::trunc)
        << header << std::string(reinterpret_cast<const char*>(data), size);
    if (auto frames = engine::InkCache::Read(ink, sheet))
        for (const auto& [id, r] : *frames)
            if (!(r.w > 0 && r.h > 0 && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) &&
                  std::isfinite(r.h)))
                std::abort();
    return 0;
}
