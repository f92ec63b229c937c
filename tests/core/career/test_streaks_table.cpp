/*
 * Tests the streaks table and the daily goal. BuildStreaksTable reduces races to calendar days. It
 * reports days with races, the current and longest runs of consecutive race days and the longest
 * break, each with a count, first date and last date. Given a DailyGoal, it appends three rows for
 * the days that met the goal and their runs. The DailyGoal tests cover ProgressOfDay, which scores
 * a day's race count or seconds; LatestDayProgress for the newest day; and DailyGoalFromTexts,
 * which parses the goal options. Expected text is written in UTF-8 and converted with
 * Cp1251FromUtf8 before comparing with TableText.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CareerTables.h"
#include "Cp1251.h"
#include "DailyGoal.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"
#include "StreaksTable.h"
#include "TableBuildError.h"

namespace dovin {
namespace {

// The header of every streaks table. Tests join it with the expected rows before the conversion to
// CP1251.
const std::string kHeader = "Показатель;Дней;С;По\r\n";

// Builds races from date texts alone; the braces set only the first field of each RaceSpec.
test::RaceView OnDates(const std::vector<std::string>& dates) {
    std::vector<test::RaceSpec> specs;
    for (const std::string& date : dates)
        specs.push_back({date});
    return test::RaceView(specs);
}

TEST(StreaksTable, RunsAndBreaksInCalendarOrderWhateverTheOrderOfTheRaces) {
    // The what text names a case in failure messages; rows holds the four rows that follow the
    // header.
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        std::string rows;
    };
    // In the first case, race days 1–3, 6–8, 12 and 13 of the month give eight days, runs of 3, 3
    // and 2, and breaks of 2 and 3. The earlier of the two three-day runs is reported, and
    // repeated days count once. A time of 23:59:59 still belongs to its own day. In the second
    // case, the two-day breaks tie and the earlier one wins.
    const Case cases[] = {
        {"two longest runs of three days; dates out of order and repeated",
         {"03.03.2011 10:00", "13.03.2011 09:00", "01.03.2011 23:59:59", "02.03.2011", "08.03.2011",
          "06.03.2011", "07.03.2011", "07.03.2011 12:00", "12.03.2011 22:00", "03.03.2011 11:00"},
         "Дней с заездами;8;01.03.2011;13.03.2011\r\n"
         "Текущая серия;2;12.03.2011;13.03.2011\r\n"
         "Самая длинная серия;3;01.03.2011;03.03.2011\r\n"
         "Самый длинный перерыв;3;09.03.2011;11.03.2011\r\n"},
        {"two longest breaks of two days; the current run of one day",
         {"01.03.2011", "04.03.2011", "05.03.2011", "08.03.2011"},
         "Дней с заездами;4;01.03.2011;08.03.2011\r\n"
         "Текущая серия;1;08.03.2011;08.03.2011\r\n"
         "Самая длинная серия;2;04.03.2011;05.03.2011\r\n"
         "Самый длинный перерыв;2;02.03.2011;03.03.2011\r\n"},
        {"no break: one run over the year end, the latest date not last",
         {"31.12.2012 10:00", "01.01.2013 08:00", "30.12.2012 18:00", "31.12.2012 11:00"},
         "Дней с заездами;3;30.12.2012;01.01.2013\r\n"
         "Текущая серия;3;30.12.2012;01.01.2013\r\n"
         "Самая длинная серия;3;30.12.2012;01.01.2013\r\n"
         "Самый длинный перерыв;0;;\r\n"},
        {"one day",
         {"29.02.2012 10:00", "29.02.2012 11:00"},
         "Дней с заездами;1;29.02.2012;29.02.2012\r\n"
         "Текущая серия;1;29.02.2012;29.02.2012\r\n"
         "Самая длинная серия;1;29.02.2012;29.02.2012\r\n"
         "Самый длинный перерыв;0;;\r\n"},
        {"no race at all",
         {},
         "Дней с заездами;0;;\r\n"
         "Текущая серия;0;;\r\n"
         "Самая длинная серия;0;;\r\n"
         "Самый длинный перерыв;0;;\r\n"},
    };
    // The third case crosses a year end, so days are counted on the calendar, not by a month's day
    // numbers. Where there is no gap, the break row shows 0 with empty dates, as every row does
    // with no race.
    for (const Case& c : cases) {
        test::RaceView races = OnDates(c.dates);
        EXPECT_EQ(TableText(BuildStreaksTable(races.view())), Cp1251FromUtf8(kHeader + c.rows)) << c.what;
    }
}

TEST(StreaksTable, CountsOnlyTheRacesOfTheRangeWhenItStartsMidDay) {
    // Rows 1-2 on 26.02.2011 and row 3 on 28.02.2011 lie before the last twelve races.
    std::vector<test::Race> races = test::RacesAt(std::vector<int>(15, 300));
    for (std::size_t i = 0; i < races.size(); ++i)
        races[i].date = i < 2 ? "26.02.2011 10:00:00" : i < 5 ? "28.02.2011 10:00:00" : "01.03.2011 10:00:00";
    // A range of 12 keeps the last twelve of fifteen races, so the view starts at row 4. Row 4
    // shares its day with row 3, which lies outside the range.
    test::AnalysedText analysed = test::Analyse(test::StatsText(races), "12");
    ASSERT_EQ(analysed.view.races.front().row, 4);
    // Only days in the view count. The first day vanishes, and the partly included day still
    // counts, giving two days in one run and no break.
    EXPECT_EQ(TableText(BuildStreaksTable(analysed.view)),
              Cp1251FromUtf8(kHeader + "Дней с заездами;2;28.02.2011;01.03.2011\r\n"
                                       "Текущая серия;2;28.02.2011;01.03.2011\r\n"
                                       "Самая длинная серия;2;28.02.2011;01.03.2011\r\n"
                                       "Самый длинный перерыв;0;;\r\n"));
}


// A day's races given by their date-times and race times in seconds.
struct TimedRace {
    const char* dateTime;
    // One minute, unless a case gives another race time.
    int seconds = 60;
};

// Sets the date-time and race time through designated initializers, leaving the other RaceSpec
// fields at their defaults.
test::RaceView OnTimedDates(const std::vector<TimedRace>& list) {
    std::vector<test::RaceSpec> specs;
    for (const TimedRace& race : list)
        specs.push_back({.dateTime = race.dateTime, .raceTime = race.seconds});
    return test::RaceView(specs);
}

// The rows after the first four, which the goal adds.
std::string GoalRows(const Table& table) {
    // Skips five CRLF-ended lines, the header and the four plain rows. Each find moves past one
    // line end, so at lands on the first goal row.
    const std::string text = TableText(table);
    std::size_t at = 0;
    for (int line = 0; line < 5; ++line)
        at = text.find("\r\n", at) + 2;
    return text.substr(at);
}

TEST(StreaksTable, GoalDaysAndTheirRuns) {
    // A day meets this goal when its race seconds sum to at least 120.
    const DailyGoal twoMinutes{GoalKind::Minutes, 2};
    struct Case {
        const char* what;
        DailyGoal goal;
        std::vector<TimedRace> races;
        std::string rows;
    };
    // In the first case, days 1, 3 and 4 meet the goal (60 + 60, 120, 200) while day 2 misses with
    // 119, so the run 3–4 is both current and longest. A current run counts only if it reaches the
    // last race day. A day without races breaks a run as a missed day does. Of equal runs, the
    // earliest is reported.
    const Case cases[] = {
        {"a run across a missed day: the missed day ends it",
         twoMinutes,
         {{"01.03.2011 10:00", 60}, {"01.03.2011 11:00", 60}, {"02.03.2011 10:00", 119},
          {"03.03.2011 10:00", 120}, {"04.03.2011 10:00", 200}},
         "Дней с выполненной целью;3;01.03.2011;04.03.2011\r\n"
         "Текущая серия целей;2;03.03.2011;04.03.2011\r\n"
         "Самая длинная серия целей;2;03.03.2011;04.03.2011\r\n"},
        {"the run ends the day before the last race day, which missed",
         twoMinutes,
         {{"01.03.2011 10:00", 120}, {"02.03.2011 10:00", 130}, {"03.03.2011 10:00", 60}},
         "Дней с выполненной целью;2;01.03.2011;02.03.2011\r\n"
         "Текущая серия целей;0;;\r\n"
         "Самая длинная серия целей;2;01.03.2011;02.03.2011\r\n"},
        {"a day without races ends a run",
         twoMinutes,
         {{"01.03.2011 10:00", 120}, {"03.03.2011 10:00", 120}},
         "Дней с выполненной целью;2;01.03.2011;03.03.2011\r\n"
         "Текущая серия целей;1;03.03.2011;03.03.2011\r\n"
         "Самая длинная серия целей;1;01.03.2011;01.03.2011\r\n"},
        {"the earliest of two equal longest runs; races out of calendar order",
         twoMinutes,
         {{"05.03.2011 10:00", 120}, {"01.03.2011 10:00", 120}, {"02.03.2011 10:00", 120},
          {"04.03.2011 10:00", 120}, {"03.03.2011 10:00", 30}, {"07.03.2011 10:00", 120}},
         "Дней с выполненной целью;5;01.03.2011;07.03.2011\r\n"
         "Текущая серия целей;1;07.03.2011;07.03.2011\r\n"
         "Самая длинная серия целей;2;01.03.2011;02.03.2011\r\n"},
        {"minutes summed to exactly the goal meet it; a second short do not",
         twoMinutes,
         {{"01.03.2011 10:00", 59}, {"01.03.2011 23:59:59", 61}, {"02.03.2011 00:00", 60},
          {"02.03.2011 10:00", 59}},
         "Дней с выполненной целью;1;01.03.2011;01.03.2011\r\n"
         "Текущая серия целей;0;;\r\n"
         "Самая длинная серия целей;1;01.03.2011;01.03.2011\r\n"},
        {"no day meets the goal",
         {GoalKind::Minutes, 1440},
         {{"01.03.2011 10:00", 3600}, {"02.03.2011 10:00", 3600}},
         "Дней с выполненной целью;0;;\r\n"
         "Текущая серия целей;0;;\r\n"
         "Самая длинная серия целей;0;;\r\n"},
        {"races a day: three races meet a goal of three, however short",
         {GoalKind::Races, 3},
         {{"01.03.2011 10:00", 1}, {"01.03.2011 10:01", 1}, {"01.03.2011 10:02", 1},
          {"02.03.2011 10:00", 600}, {"02.03.2011 10:10", 600}},
         "Дней с выполненной целью;1;01.03.2011;01.03.2011\r\n"
         "Текущая серия целей;0;;\r\n"
         "Самая длинная серия целей;1;01.03.2011;01.03.2011\r\n"},
    };
    // In the fifth case, 59 + 61 seconds on one day reach 120, but 60 + 59 on the next do not. A
    // goal of 1440 minutes asks for a whole day of race time, so one hour a day never meets it. A
    // races goal counts races, however short they are.
    for (const Case& c : cases) {
        test::RaceView races = OnTimedDates(c.races);
        const Table withGoal = BuildStreaksTable(races.view(), c.goal);
        EXPECT_EQ(GoalRows(withGoal), Cp1251FromUtf8(c.rows)) << c.what;
        // The goal adds its rows and changes none of the four before them.
        const std::string plain = TableText(BuildStreaksTable(races.view()));
        EXPECT_EQ(TableText(withGoal).substr(0, plain.size()), plain) << c.what;
    }
}

// The table of the list takes the goal as the command line gives it.
TEST(StreaksTable, TheListsOptionsGiveTheGoal) {
    test::RaceView races = OnTimedDates({{"01.03.2011 10:00", 120}, {"02.03.2011 10:00", 60}});
    // The registry entry named streaks builds the header plus four rows. With an option that sets
    // a goal, it builds eight rows. Cell (1, 5) is the days column of the first goal row: day
    // one's 120 seconds meet two minutes, while day two's 60 do not.
    const CareerTable& streaks = CareerTableNamed("streaks");
    EXPECT_EQ(streaks.build(races.view()).rowCount(), 5);
    const Table minutes = streaks.build(races.view(), {{"goal-minutes", "2"}});
    EXPECT_EQ(minutes.rowCount(), 8);
    EXPECT_EQ(minutes.cell(1, 5), "1");
    EXPECT_EQ(TableText(streaks.build(races.view(), {{"goal-races", "1"}})),
              TableText(BuildStreaksTable(races.view(), DailyGoal{GoalKind::Races, 1})));
}

TEST(DailyGoal, ProgressOfADay) {
    struct Case {
        DailyGoal goal;
        std::int64_t races, seconds;
        std::int64_t done, percent;
        bool met;
        GoalMark mark;
    };
    const DailyGoal twenty{GoalKind::Minutes, 20};
    // A minutes goal measures done in seconds against amount × 60, while target stays the amount
    // in minutes. For example, 1199 / 1200 floors to 99 %, and the percent is not capped, so 2700
    // s gives 225 %. The cases place Partly from 50 % up to below met, and Missed under that.
    // Negative seconds count as 0. A races goal takes the race count and ignores the seconds.
    const Case cases[] = {
        {twenty, 3, 1200, 1200, 100, true, GoalMark::Met},
        {twenty, 3, 1199, 1199, 99, false, GoalMark::Partly},
        {twenty, 1, 600, 600, 50, false, GoalMark::Partly},
        {twenty, 1, 599, 599, 49, false, GoalMark::Missed},
        {twenty, 9, 2700, 2700, 225, true, GoalMark::Met},
        {{GoalKind::Minutes, 1}, 1, -30, 0, 0, false, GoalMark::Missed},
        {{GoalKind::Races, 10}, 7, 99999, 7, 70, false, GoalMark::Partly},
        {{GoalKind::Races, 10}, 10, 0, 10, 100, true, GoalMark::Met},
    };
    for (const Case& c : cases) {
        const GoalProgress progress = ProgressOfDay(c.goal, c.races, c.seconds);
        SCOPED_TRACE(std::to_string(c.goal.amount) + " " + std::to_string(c.races) + " " + std::to_string(c.seconds));
        EXPECT_EQ(progress.done, c.done);
        EXPECT_EQ(progress.target, c.goal.amount);
        EXPECT_EQ(progress.percent, c.percent);
        EXPECT_EQ(progress.met, c.met);
        EXPECT_EQ(MarkOf(progress), c.mark);
    }
}

TEST(DailyGoal, TheLatestDayCountsItsOwnRacesWhereverTheyStand) {
    test::RaceView races = OnTimedDates({{"02.03.2011 10:00", 300}, {"01.03.2011 10:00", 900},
                                         {"02.03.2011 11:00", 420}, {"01.03.2011 12:00", 900}});
    // Only the newest day counts, though its races are interleaved with the earlier day's. Its 300
    // + 420 = 720 s of 15 × 60 = 900 s make 80 %, not met, while its two races meet a goal of two.
    const GoalProgress minutes = LatestDayProgress(races.view(), {GoalKind::Minutes, 15});
    EXPECT_EQ(minutes.done, 720);
    EXPECT_EQ(minutes.percent, 80);
    EXPECT_FALSE(minutes.met);
    const GoalProgress count = LatestDayProgress(races.view(), {GoalKind::Races, 2});
    EXPECT_EQ(count.done, 2);
    EXPECT_TRUE(count.met);
}

TEST(DailyGoal, OptionTextsOutOfRangeOrBothAreRefused) {
    // Both texts empty means no goal rather than an error. Minutes must lie in 1–1440 and races in
    // 1–100000, bounds included. Zero, values past a bound, non-digits, exponent notation and both
    // options at once throw TableBuildError.
    EXPECT_FALSE(DailyGoalFromTexts("", ""));
    const std::optional<DailyGoal> minutes = DailyGoalFromTexts("1440", "");
    ASSERT_TRUE(minutes);
    EXPECT_EQ(minutes->kind, GoalKind::Minutes);
    EXPECT_EQ(minutes->amount, 1440);
    const std::optional<DailyGoal> races = DailyGoalFromTexts("", "100000");
    ASSERT_TRUE(races);
    EXPECT_EQ(races->kind, GoalKind::Races);
    EXPECT_EQ(races->amount, 100000);
    for (const auto& [m, n] : {std::pair{"0", ""}, std::pair{"1441", ""}, std::pair{"", "0"},
                               std::pair{"", "100001"}, std::pair{"x", ""}, std::pair{"", "1e3"},
                               std::pair{"5", "5"}})
        EXPECT_THROW(DailyGoalFromTexts(m, n), TableBuildError) << m << "/" << n;
}

}  // namespace
}  // namespace dovin
