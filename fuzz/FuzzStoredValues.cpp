// The readers of stored values. The first byte picks one:
//  0: the bytes are a save file on disk: SqlitePrefs opens it (moving it aside when it is no
//     store of ours) and the profile is loaded from it and saved back;
//  1: the bytes, split at the first '\n', are the day's missions row and a road as stored
//     beside the profile, read by the profile's load and by both tables' roads;
//  otherwise: the bytes, split at '\n', are the five profile keys as texts, read by LoginResult,
//     then the statistics rows ("tienlen", "taixiu", "xocdia", "chart").
// Either way the loaded profile then plays a hand and a round, so the counters read from the
// store are counted on, and the statistics are shown as the popup shows them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/SqlitePrefs.h"
#include "frame/DayMissions.h"
#include "frame/LoginResult.h"
#include "frame/PlayerStats.h"
#include "rules/TaiXiuRoad.h"
#include "rules/XocDiaRoad.h"

namespace {

void LoadAndSave(std::unique_ptr<engine::PrefsStore> store) {
    engine::EngineOptions o;
    o.headless = true;
    o.prefs = std::move(store);
    engine::Engine e(std::move(o));
    LoginResult::Reset();
    LoginResult::Load(0);
    PlayerStats::RecordHand(LoginResult::gold, true, LoginResult::gold);
    PlayerStats::RecordHand(-LoginResult::gold / 2, false, LoginResult::gold);
    PlayerStats::RecordFine(LoginResult::gold);
    PlayerStats::RecordRound("taixiu", {{0, LoginResult::gold}, {3, 10}}, LoginResult::gold, LoginResult::gold);
    PlayerStats::RecordRound("xocdia", {{1, 100}}, 0, LoginResult::gold);
    volatile int64_t shown = PlayerStats::tienLen.WinRatePerMille() + PlayerStats::taiXiu.FavouriteDoor() +
                             PlayerStats::xocDia.FavouriteDoor();
    (void)shown;
    LoginResult::Save(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 0) {
        static const std::string dir = [] {
            std::string pattern = std::filesystem::temp_directory_path().string() + "/dade-fuzz-XXXXXX";
            return std::string(mkdtemp(pattern.data()));
        }();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            std::filesystem::remove(entry.path(), ec);
        const std::string path = dir + "/dade.db";
        std::ofstream(path, std::ios::binary) << bytes;
        LoadAndSave(engine::SqlitePrefs::Open(path));
        return 0;
    }
    if (data[0] == 1) {
        const size_t cut = bytes.find('\n');
        auto store = std::make_unique<engine::MemoryPrefs>();
        store->SetRecord(DayMissions::GROUP, DayMissions::KEY, bytes.substr(0, cut));
        store->Flush();
        LoadAndSave(std::move(store));
        const std::string roadText = cut == std::string::npos ? "" : bytes.substr(cut + 1);
        if (const auto road = TaiXiuRoad::FromText(roadText))
            if (road->Throws().size() > TaiXiuRoad::CELLS) __builtin_trap();
        if (const auto road = XocDiaRoad::FromText(roadText))
            if (road->Results().size() > XocDiaRoad::CELLS) __builtin_trap();
        return 0;
    }
    std::vector<std::string> values(1);
    for (char c : bytes) {
        if (c == '\n') values.emplace_back();
        else values.back() += c;
    }
    auto store = std::make_unique<engine::MemoryPrefs>();
    const char* const keys[] = {"gold0", "username0", "avatar0", "win0", "lose0"};
    for (size_t k = 0; k < values.size() && k < 5; ++k) {
        // The second byte of the text decides its stored type, so both readers of each key run.
        if (!values[k].empty() && values[k][0] == '#') store->SetInt(keys[k], static_cast<int32_t>(values[k].size()));
        else store->SetString(keys[k], values[k]);
    }
    const char* const rows[] = {"tienlen", "taixiu", "xocdia", "chart"};
    for (size_t k = 5; k < values.size() && k < 9; ++k) store->SetRecord(PlayerStats::GROUP, rows[k - 5], values[k]);
    store->Flush();
    LoadAndSave(std::move(store));
    return 0;
}
