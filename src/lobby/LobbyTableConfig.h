#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The pieces the tier tables are made of.
namespace lobbytier {

// The table id as a template argument, so every table is a class with its own fields.
template <size_t N>
struct Id {
    char text[N]{};
    constexpr Id(const char (&s)[N]) {
        for (size_t k = 0; k < N; ++k) text[k] = s[k];
    }
};

template <Id ID, int64_t CUOC, int64_t INTO_TABLE>
struct Table {
    static inline const std::string id = ID.text;
    static inline const int64_t goldCuoc = CUOC;
    // Seats shown as taken, out of 4. A tier's Config() draws other counts for a caller to show.
    static constexpr int32_t countPlayer = 3;
    static inline const int64_t goldIntoTable = INTO_TABLE;
};

}  // namespace lobbytier

// The Tiến lên tables of the lobby, tier by tier, from the common folk's tables to the
// landlord's. Bình Dân (common folk), Thiếu Gia (young master), Đại Gia (tycoon), Tá Điền
// (tenant farmer) and Địa Chủ (landlord) are the tiers in the order of their tabs; cược is the
// stake. Every table of a tier costs the same; only the id that the table's caption shows
// differs. The stake jumps from 500 to 100K between Đại Gia and Tá Điền, and a landlord's
// table asks two hundred million to sit down, two hundred stakes where the others ask four to
// twenty: these are the prices, not slips.
//
// Values only: the tier bar copies them onto the tiles and the tile clicked copies them into
// the game settings.
struct LobbyTableConfig {
    // One table's values, read at run time (the tiles, the tests).
    struct TableValues {
        std::string id;
        int64_t goldCuoc = 0;
        int32_t countPlayer = 0;
        int64_t goldIntoTable = 0;
    };
    using TierValues = std::array<TableValues, 4>;

    struct BinhDan {
        using Table1 = lobbytier::Table<"A001", 50, 200>;
        using Table2 = lobbytier::Table<"A002", 50, 200>;
        using Table3 = lobbytier::Table<"A003", 50, 200>;
        using Table4 = lobbytier::Table<"A004", 50, 200>;
        static TierValues Config();
    };
    struct ThieuGia {
        using Table1 = lobbytier::Table<"Y001", 200, 2'000>;
        using Table2 = lobbytier::Table<"Y002", 200, 2'000>;
        using Table3 = lobbytier::Table<"Y003", 200, 2'000>;
        using Table4 = lobbytier::Table<"Y004", 200, 2'000>;
        static TierValues Config();
    };
    struct DaiGia {
        using Table1 = lobbytier::Table<"R001", 500, 5'000>;
        using Table2 = lobbytier::Table<"R002", 500, 5'000>;
        using Table3 = lobbytier::Table<"R003", 500, 5'000>;
        using Table4 = lobbytier::Table<"R004", 500, 5'000>;
        static TierValues Config();
    };
    struct TaDien {
        using Table1 = lobbytier::Table<"T001", 100'000, 2'000'000>;
        using Table2 = lobbytier::Table<"T002", 100'000, 2'000'000>;
        using Table3 = lobbytier::Table<"T003", 100'000, 2'000'000>;
        using Table4 = lobbytier::Table<"T004", 100'000, 2'000'000>;
        static TierValues Config();
    };
    struct DiaChu {
        using Table1 = lobbytier::Table<"L001", 1'000'000, 200'000'000>;
        using Table2 = lobbytier::Table<"L002", 1'000'000, 200'000'000>;
        using Table3 = lobbytier::Table<"L003", 1'000'000, 200'000'000>;
        using Table4 = lobbytier::Table<"L004", 1'000'000, 200'000'000>;
        static TierValues Config();
    };

    // The four tables of a tier, Table1 first.
    template <class Tier>
    static TierValues Values() {
        return {Of<typename Tier::Table1>(), Of<typename Tier::Table2>(), Of<typename Tier::Table3>(),
                Of<typename Tier::Table4>()};
    }

private:
    template <class T>
    static TableValues Of() {
        return {T::id, T::goldCuoc, T::countPlayer, T::goldIntoTable};
    }
    // Config()'s draw for the four tables of a tier, in the integer range [low, highExclusive).
    template <class Tier>
    static TierValues Redraw(int low, int highExclusive);
};
