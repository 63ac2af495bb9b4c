#pragma once
#include <cstdint>

// The free-gold arithmetic of the online-time gift and the lucky wheel, apart from any screen.
class RewardMath {
public:
    // A moment kept as the UTC day of month and time of day only.
    struct DayTime {
        int day = 1, hour = 0, minute = 0, second = 0;
    };

    // Seconds from `start` to `now`. A start on a later day of month than now lies in the
    // month before, which has `daysInPreviousMonth` days (a gift begun on the 31st and shown
    // on the 1st counts the one night between). The result may be negative (the clock was set
    // back); the caller decides what that means.
    static int64_t ElapsedSeconds(DayTime start, DayTime now, int daysInPreviousMonth);

    // What a reopened gift pays for time counted: 10 gold per whole minute. Never negative.
    static int32_t GiftGold(int64_t hour, int64_t minute, int64_t second);

    // One spin's result: the product of the two pointers' values as the message shows it, and
    // the gold it pays (the product truncated toward zero). A product that is not a finite
    // positive number is no prize and pays nothing.
    struct WheelPrize {
        float figure = 0;
        int64_t gold = 0;
        bool isPrize = false;
    };
    static WheelPrize Wheel(float outerValue, float innerValue);
};
