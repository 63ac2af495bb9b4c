#include "lobby/LobbyTableConfig.h"

#include "engine/Random.h"

template <class Tier>
void LobbyTableConfig::Redraw(int low, int highExclusive) {
    Tier::Table1::countPlayer = engine::Random::Range(low, highExclusive);
    Tier::Table2::countPlayer = engine::Random::Range(low, highExclusive);
    Tier::Table3::countPlayer = engine::Random::Range(low, highExclusive);
    Tier::Table4::countPlayer = engine::Random::Range(low, highExclusive);
}

template <class Tier>
void LobbyTableConfig::SetCounts(int32_t count) {
    Tier::Table1::countPlayer = count;
    Tier::Table2::countPlayer = count;
    Tier::Table3::countPlayer = count;
    Tier::Table4::countPlayer = count;
}

// The upper bound is left out of the draw, so the three cheap tiers always come out at 2
// and the two dear ones at 2 or 3. No lobby calls these; the tiles show the defaults.
void LobbyTableConfig::BinhDan::Config() { Redraw<BinhDan>(2, 3); }
void LobbyTableConfig::ThieuGia::Config() { Redraw<ThieuGia>(2, 3); }
void LobbyTableConfig::DaiGia::Config() { Redraw<DaiGia>(2, 3); }
void LobbyTableConfig::TaDien::Config() { Redraw<TaDien>(2, 4); }
void LobbyTableConfig::DiaChu::Config() { Redraw<DiaChu>(2, 4); }

void LobbyTableConfig::Reset() {
    SetCounts<BinhDan>(3);
    SetCounts<ThieuGia>(3);
    SetCounts<DaiGia>(3);
    SetCounts<TaDien>(3);
    SetCounts<DiaChu>(3);
}
