/*
 * Plays out every equally likely throw or fall once, adds to each winning door what one staked
 * gold brings back, and reduces the totals over 216 or 16 to exact fractions. The ratios pass
 * through the same StoredRatio step as a settlement, so both treat a ratio below 2 alike.
 */
#include "rules/DoorOdds.h"

#include <numeric>

#include "rules/DoorUtil.h"
#include "rules/TaiXiuRule.h"
#include "rules/XocDiaDoors.h"

std::string DoorOdds::Fraction::Text() const {
    if (den == 1) return std::to_string(num);
    return std::to_string(num) + "/" + std::to_string(den);
}

DoorOdds::Fraction DoorOdds::Reduced(int64_t num, int64_t den) {
    // The gcd of 0 and 216 is 216, so a door that never wins comes out as 0/1; g is 0 only for
    // 0/0.
    const int64_t g = std::gcd(num, den);
    return g == 0 ? Fraction{} : Fraction{num / g, den / g};
}

std::vector<DoorOdds::Fraction> DoorOdds::TaiXiuReturns() {
    // Paid units over all 216 throws, each winning door paying its stake back plus its ratio.
    std::vector<int64_t> paid(DoorUtil::TAI_XIU_DOORS, 0);
    for (int32_t a = 1; a <= 6; ++a)
        for (int32_t b = 1; b <= 6; ++b)
            for (int32_t c = 1; c <= 6; ++c)
                for (int32_t door : TaiXiuRule::WinningDoors(a, b, c))
                    paid[static_cast<size_t>(door)] +=
                        1 + DoorUtil::StoredRatio(DoorUtil::RatioAt(DoorUtil::arrRatio, static_cast<size_t>(door)));
    std::vector<Fraction> out;
    for (int64_t p : paid) out.push_back(Reduced(p, 216));
    return out;
}

std::vector<DoorOdds::Fraction> DoorOdds::XocDiaReturns() {
    std::vector<int64_t> paid(DoorUtil::XOC_DIA_DOORS, 0);
    for (int32_t fall = 0; fall < 16; ++fall) {
        // Each bit of the fall is one coin: fall 5, binary 0101, gives the coins 1, 0, 1, 0.
        const std::array<int32_t, XocDiaDoors::COINS> coins{fall & 1, (fall >> 1) & 1, (fall >> 2) & 1,
                                                            (fall >> 3) & 1};
        for (int32_t door : XocDiaDoors::WinningDoors(XocDiaDoors::CountFace1(coins)))
            paid[static_cast<size_t>(door)] +=
                1 + DoorUtil::StoredRatio(DoorUtil::RatioAt(DoorUtil::arrRatioXocDia, static_cast<size_t>(door)));
    }
    std::vector<Fraction> out;
    for (int64_t p : paid) out.push_back(Reduced(p, 16));
    return out;
}
