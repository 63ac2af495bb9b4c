#include "lobby/LobbyTableConfig.h"

#include "engine/Random.h"

template <class Tier>
LobbyTableConfig::TierValues LobbyTableConfig::Redraw(int low, int highExclusive) {
    TierValues tables = Values<Tier>();
    for (TableValues& table : tables) table.countPlayer = engine::Random::Range(low, highExclusive);
    return tables;
}

// The upper bound is left out of the draw, so the three cheap tiers always come out at 2
// and the two dear ones at 2 or 3. No lobby calls these; the tiles show the defaults.
LobbyTableConfig::TierValues LobbyTableConfig::BinhDan::Config() { return Redraw<BinhDan>(2, 3); }
LobbyTableConfig::TierValues LobbyTableConfig::ThieuGia::Config() { return Redraw<ThieuGia>(2, 3); }
LobbyTableConfig::TierValues LobbyTableConfig::DaiGia::Config() { return Redraw<DaiGia>(2, 3); }
LobbyTableConfig::TierValues LobbyTableConfig::TaDien::Config() { return Redraw<TaDien>(2, 4); }
LobbyTableConfig::TierValues LobbyTableConfig::DiaChu::Config() { return Redraw<DiaChu>(2, 4); }
