#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Calendar.h"
#include "Dashboard.h"
#include "DashboardTrend.h"
#include "RaceView.h"

namespace dovin {
namespace {

// The latest date is Tuesday 01.03.2011, so its week begins on Monday 28.02.2011. The
// races are out of date order, as a table may hold them.
test::RaceView WeekFixture() {
    return test::RaceView({
        {"01.03.2011 10:00:00", 340, 0, 90},
        {"27.02.2011 23:59:59", 300, 0, 40},  // Sunday: the week before
        {"28.02.2011 00:00:00", 320, 0, 60},
        {"27.02.2011 08:00:00", 310, 0, 50},
        {"08.03.2010 12:00:00", 280, 0, 70},  // Monday, 51 weeks before 28.02.2011: the first week
        {"07.03.2010 12:00:00", 500, 0, 70},  // the day before: outside the year
    });
}

TEST(DashboardWeek, CountsTheRacesAndTimeFromTheMondayOfTheLatestDate) {
    const test::RaceView races = WeekFixture();
    const Dashboard board = BuildDashboard(races.view());
    EXPECT_EQ(board.weekRaces, 2);
    EXPECT_EQ(board.weekSeconds, 150);
}

TEST(WeeklyMeans, OneMeanPerWeekOfTheYearAndGapsForEmptyWeeks) {
    const test::RaceView races = WeekFixture();
    const WeeklyMeans weekly = BuildWeeklyMeans(races.view());
    ASSERT_EQ(weekly.means.size(), 52u);
    EXPECT_EQ(weekly.firstDay, DayNumber({2010, 3, 8}));
    EXPECT_EQ(weekly.means[51], 330);
    EXPECT_EQ(weekly.means[50], 305);
    EXPECT_EQ(weekly.means[0], 280);  // 500 on the Sunday before is not in the year
    for (std::size_t week = 1; week < 50; ++week)
        EXPECT_FALSE(weekly.means[week]) << week;

    const WeeklyMeans two = BuildWeeklyMeans(races.view(), 2);
    EXPECT_EQ(two.firstDay, DayNumber({2011, 2, 21}));
    EXPECT_EQ(two.means, (std::vector<std::optional<double>>{305.0, 330.0}));
}

TEST(BestAverageOf100, TheFormTablesBestWindowDatedByItsLastRace) {
    std::vector<int> speeds(99, 300);
    EXPECT_FALSE(BestAverageOf100(test::RaceView(test::RaceSpecsAt(speeds)).view()));

    // 150 races, one a day from 01.01.2011; 400 at positions 20 and 130: the windows ending
    // at 119 … 129 hold one of them and so does every window from 20 … 119. The earliest,
    // positions 0 … 99, ends on 10.04.2011 (day 99).
    speeds.assign(150, 300);
    speeds[20] = speeds[130] = 400;
    std::vector<test::RaceSpec> specs = test::RaceSpecsAt(speeds);
    for (std::size_t i = 0; i < specs.size(); ++i)
        specs[i].dateTime =
            DateText(DateOfDay(DayNumber({2011, 1, 1}) + static_cast<std::int64_t>(i))) + " 10:00:00";
    const test::RaceView races(specs);
    const std::optional<BestAverage> best = BestAverageOf100(races.view());
    ASSERT_TRUE(best);
    EXPECT_EQ(best->mean, 301);
    EXPECT_EQ(best->lastPosition, 99);
    EXPECT_EQ(best->day, DayNumber({2011, 4, 10}));
}

TEST(ProjectMilestoneDates, DaysFromTheLatestDateAtTheLast30DaysPace) {
    const test::RaceView races = WeekFixture();
    const std::int64_t latest = DayNumber({2011, 3, 1});
    struct Case {
        std::optional<std::int64_t> raceCountDays, averageRaces;
        std::int64_t pace;
        std::optional<std::int64_t> raceCountDay, averageDay;
    };
    const Case cases[] = {
        {5, 10, 60, latest + 5, latest + 5},                           // 2 races a day: 10 races in 5 days
        {5, 11, 60, latest + 5, latest + 6},                           // 5,5 days round up
        {std::nullopt, std::nullopt, 60, std::nullopt, std::nullopt},  // no end in sight
        {kDateHorizonDays + 1, 1'000'000'000'000'000'000, 1, std::nullopt, std::nullopt},  // beyond a century
        {kDateHorizonDays, 10, 0, latest + kDateHorizonDays, std::nullopt},  // no pace to count days by
    };
    for (const Case& c : cases) {
        RaceCountProjection raceCount;
        raceCount.days = c.raceCountDays;
        raceCount.racesInLast30Days = c.pace;
        AverageProjection average;
        average.races = c.averageRaces;
        const MilestoneDates dates = ProjectMilestoneDates(races.view(), raceCount, average);
        EXPECT_EQ(dates.raceCountDay, c.raceCountDay);
        EXPECT_EQ(dates.averageDay, c.averageDay);
    }
}

}  // namespace
}  // namespace dovin
