/*
 * Checks calendar arithmetic, the text forms of dates and times, and a trigger probe limited to
 * one group of areas. The date tests run tables of cases through CivilDate alone and need no
 * engine. The probe test builds a small scene on the EngineTest fixture and calls Check by hand,
 * so what it reads is the result of that call and not of a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/CivilDate.h"
#include "engine/GameObject.h"
#include "engine/TriggerArea.h"

using engine::CivilDate;

TEST(CivilDate, MonthLengthsAndTheDaysBeforeAndAfter) {
    // The February rows hold the century rule: 1900 divides by 100 but not by 400 and has 28 days,
    // while 2000 divides by 400 and has 29. Months 0 and 13 give 0 days.
    const struct {
        int year, month, days;
    } months[] = {{2024, 2, 29},  {2025, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2026, 4, 30},
                  {2026, 12, 31}, {2026, 1, 31}, {2026, 0, 0},  {2026, 13, 0}};
    for (const auto& m : months) EXPECT_EQ(CivilDate::DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;

    // Each pair is walked both ways, so Yesterday and Tomorrow must undo each other over a leap
    // day, a month's end and a year's end.
    const struct {
        CivilDate day, before;
    } days[] = {{{2024, 3, 1}, {2024, 2, 29}},
                {{2025, 3, 1}, {2025, 2, 28}},
                {{2026, 1, 1}, {2025, 12, 31}},
                {{2026, 5, 10}, {2026, 5, 9}},
                {{2026, 8, 1}, {2026, 7, 31}}};
    for (const auto& d : days) {
        EXPECT_EQ(d.day.Yesterday(), d.before) << d.day.Text();
        EXPECT_EQ(d.before.Tomorrow(), d.day) << d.before.Text();
    }
    EXPECT_EQ((CivilDate{2024, 7, 15}).Text(), "07/15/2024");
    // January has to borrow from the year: month 1 of 2026 becomes month 12 of 2025.
    EXPECT_EQ((CivilDate{2026, 1, 1}).PreviousMonth(), (CivilDate{2025, 12, 1}));
}

TEST(CivilDate, TimesOfDayAsText) {
    EXPECT_EQ(CivilDate::JoinTime({15, 9, 5, 0}), "15:9:5:0");
    // The number of parts must match exactly: "0:0:0" is read when three are asked for and refused
    // for four. Leading zeros are plain decimal, so "007" is 7. An empty part, a trailing colon, a
    // sign, a space or a ten-digit number refuses the whole text, not just that part.
    const struct {
        const char* text;
        size_t count;
        std::optional<std::vector<int>> parts;
    } cases[] = {
        {"15:9:5:0", 4, std::vector<int>{15, 9, 5, 0}},
        {"0:0:0", 3, std::vector<int>{0, 0, 0}},
        {"007:1:2", 3, std::vector<int>{7, 1, 2}},
        {"0:0:0", 4, std::nullopt},
        {"", 3, std::nullopt},
        {"1::2", 3, std::nullopt},
        {"1:2:3:", 3, std::nullopt},
        {"-1:0:0", 3, std::nullopt},
        {" 1:0:0", 3, std::nullopt},
        {"a:b:c", 3, std::nullopt},
        {"1234567890:0:0", 3, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CivilDate::SplitTime(c.text, c.count), c.parts) << '"' << c.text << '"';
}

// A probe given its areas reads only those, even where another area lies under it too.
TEST_F(EngineTest, AProbeReadsOnlyTheAreasItIsGiven) {
    engine::GameObject* mine = Root()->CreateChild("Mine");
    engine::GameObject* other = Root()->CreateChild("Other");
    for (engine::GameObject* group : {mine, other}) {
        engine::GameObject* area = group->CreateChild(group->name + "Area");
        // Neither area is moved from its place, so both cover the same spot and only the probe's
        // own list can decide between them.
        area->sizeDelta = {100, 100};
        area->AddComponent<engine::TriggerArea>();
    }
    engine::GameObject* tip = Root()->CreateChild("Tip");
    auto* probe = tip->AddComponent<engine::TriggerProbe>();
    probe->areas = mine;
    probe->Check();
    EXPECT_EQ(probe->lastEntered, "MineArea");
    EXPECT_TRUE(probe->Touching());
    // An area reaches 50 units from its centre, so the tip is now well outside. Check has to run
    // again before Touching is read.
    tip->anchoredPosition = {500, 500};
    probe->Check();
    EXPECT_FALSE(probe->Touching());
}
