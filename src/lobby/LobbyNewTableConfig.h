#pragma once
#include <cstdint>

// The prices of the second lobby layout ("Lobby"): four tiers, each with one amount that is
// both the stake and the gold needed to sit down. Vip is the top tier here. countPlayer is
// the seats a table has; the tiles show "3/4" whatever it says.
struct LobbyNewTableConfig {
    struct BinhDan {
        static constexpr int32_t goldPlay = 50;
        static constexpr int32_t countPlayer = 4;
    };
    struct ThieuGia {
        static constexpr int32_t goldPlay = 200;
        static constexpr int32_t countPlayer = 4;
    };
    struct DaiGia {
        static constexpr int32_t goldPlay = 500;
        static constexpr int32_t countPlayer = 4;
    };
    struct Vip {
        static constexpr int32_t goldPlay = 2'000'000;
        static constexpr int32_t countPlayer = 4;
    };
};
