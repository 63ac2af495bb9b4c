#include "rules/RewardMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/GoldMath.h"

int64_t RewardMath::ElapsedSeconds(DayTime start, DayTime now, int daysInPreviousMonth) {
    int64_t days = static_cast<int64_t>(now.day) - start.day;
    if (days < 0) days += daysInPreviousMonth;
    return days * 86400 + (static_cast<int64_t>(now.hour) - start.hour) * 3600 +
           (static_cast<int64_t>(now.minute) - start.minute) * 60 + (static_cast<int64_t>(now.second) - start.second);
}

int32_t RewardMath::GiftGold(int64_t hour, int64_t minute, int64_t second) {
    const int64_t seconds = GoldMath::Add(GoldMath::Add(GoldMath::Mul(hour, 3600), GoldMath::Mul(minute, 60)), second);
    if (seconds <= 0) return 0;
    const int64_t gold = GoldMath::Mul(seconds / 60, 10);
    return static_cast<int32_t>(std::min<int64_t>(gold, std::numeric_limits<int32_t>::max()));
}

RewardMath::WheelPrize RewardMath::Wheel(float outerValue, float innerValue) {
    WheelPrize prize;
    // Multiplied as the 32-bit figures the message shows, so the amount paid is the figure's
    // whole part and never one more or one less than what the player reads.
    prize.figure = innerValue * outerValue;
    if (!std::isfinite(prize.figure) || prize.figure <= 0) return prize;
    prize.isPrize = true;
    prize.gold = GoldMath::MulTruncate(prize.figure, 1.0);
    return prize;
}
