/*
 * Checks CalendarYears, which lists the years holding races, and BuildCalendarYear, which lays one
 * year's days into week columns and weekday rows and counts, shades and times each day's races.
 * Each test builds races through test::RaceView and reads the CalendarYear through its days, at()
 * and monthColumns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calendar.h"
#include "CalendarYear.h"
#include "Cp1251.h"
#include "RaceView.h"

namespace dovin {
namespace {

TEST(CalendarYears, TheYearsThatHoldRacesAscending) {
    // The races are out of order, with 2013 three times and a race in the last second of 2011, yet
    // each year comes back once, ascending.
    test::RaceView races(
        {{"05.05.2013"}, {"31.12.2011 23:59:59"}, {"01.01.2013"}, {"06.05.2013"}, {"02.02.2011"}});
    EXPECT_EQ(CalendarYears(races.view()), (std::vector<int>{2011, 2013}));
    EXPECT_TRUE(CalendarYears(test::RaceView({}).view()).empty());
}

// 2012 is a leap year that begins on a Sunday and ends on a Monday: 54 week columns.
TEST(CalendarYear, CellsFollowTheWeeksFromTheOneHolding1January) {
    test::RaceView races({{"01.01.2012"}, {"31.12.2012"}});
    const CalendarYear calendar = BuildCalendarYear(races.view(), 2012);
    ASSERT_EQ(calendar.days.size(), 366u);
    // Column 0 holds the week of 1 January and column 53 the week of 31 December.
    EXPECT_EQ(calendar.columns, 54);
    struct Cell {
        int column, row;
        const char* date;  // nullptr outside the year
    };
    // Rows run Monday 0 to Sunday 6, so Sunday 1 January sits at row 6 of column 0 and the cells
    // above it lie before the year. Cells after 31 December give no day, and neither do
    // coordinates off the grid (column −1 or 54, row 7).
    const Cell cells[] = {{0, 0, nullptr},       {0, 5, nullptr},      {0, 6, "01.01.2012"},
                          {1, 0, "02.01.2012"},  {9, 3, "01.03.2012"}, {9, 2, "29.02.2012"},
                          {53, 0, "31.12.2012"}, {53, 1, nullptr},     {54, 0, nullptr},
                          {-1, 6, nullptr},      {1, 7, nullptr}};
    for (const Cell& c : cells) {
        const CalendarDay* day = calendar.at(c.column, c.row);
        if (c.date == nullptr) {
            EXPECT_EQ(day, nullptr) << c.column << "," << c.row;
            continue;
        }
        // ASSERT ends the test before a missing day could be dereferenced.
        ASSERT_NE(day, nullptr) << c.date;
        EXPECT_EQ(day->dateText, c.date);
        EXPECT_EQ(day->column, c.column) << c.date;
        EXPECT_EQ(day->row, c.row) << c.date;
    }
    EXPECT_EQ(calendar.monthColumns[0], 0);
    EXPECT_EQ(calendar.monthColumns[2], 9);    // 1 March, a Thursday
    EXPECT_EQ(calendar.monthColumns[11], 48);  // 1 December, a Saturday
    // days[59] is 29 February, 31 + 28 days after 1 January, and months count from 1.
    EXPECT_EQ(calendar.days[59].month, 2);
}

TEST(CalendarYear, DaysCountTheirRacesAndShadeByQuartersOfTheBusiestDay) {
    // n races on the n-th of March 2011 for n = 1 … 8, the races of the days interleaved.
    std::vector<test::RaceSpec> specs;
    // Round r adds one race to every day from r + 1 to 8, so day n gets n races, each of round r
    // at speed 300 + r and 60 + r seconds.
    for (int round = 0; round < 8; ++round)
        for (int n = round + 1; n <= 8; ++n)
            specs.push_back({"0" + std::to_string(n) + ".03.2011 1" + std::to_string(round) + ":00",
                             300 + round, 0, 60 + round});
    specs.push_back({"31.12.2010 10:00", 999});  // other years do not count
    specs.push_back({"01.01.2012 10:00", 999});
    // Given 5, each race's row is its table position plus 5, so the race at position n − 1 has row
    // n + 4.
    test::RaceView races(specs, 5);
    const CalendarYear calendar = BuildCalendarYear(races.view(), 2011);
    EXPECT_EQ(calendar.busiest, 8);
    // A shade is the day's races in quarters of the busiest day, rounded up: 3 races of 8 are 1.5
    // quarters and so shade 2.
    const int shades[] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int n = 1; n <= 8; ++n) {
        const CalendarDay& day =
            calendar.days[static_cast<std::size_t>(DayNumber({2011, 3, n}) - DayNumber({2011, 1, 1}))];
        EXPECT_EQ(day.races, n) << n;
        EXPECT_EQ(day.shade, shades[n - 1]) << n;
        // Its first race in table order is the first of round 0.
        EXPECT_EQ(day.firstRacePosition, n - 1) << n;
        EXPECT_EQ(day.firstRaceRow, n + 4) << n;
    }
    const CalendarDay& two = calendar.days[DayNumber({2011, 3, 2}) - DayNumber({2011, 1, 1})];
    // 2 March holds rounds 0 and 1: 60 + 61 = 121 seconds, and speeds 300 and 301 average 300.5,
    // written with a comma.
    EXPECT_EQ(two.timeSeconds, 121);
    EXPECT_EQ(two.time, Cp1251FromUtf8("2 м 1 с"));
    EXPECT_EQ(two.meanSpeedText, "300,50");
    EXPECT_EQ(two.meanSpeed, 300.5);

    const CalendarDay& empty = calendar.days[0];
    EXPECT_EQ(empty.races, 0);
    EXPECT_EQ(empty.shade, 0);
    EXPECT_EQ(empty.firstRacePosition, -1);
    EXPECT_EQ(empty.time, "");
    EXPECT_EQ(empty.meanSpeedText, "");

    // A year without races still lists all 365 days, with busiest 0 and every shade 0.
    const CalendarYear without = BuildCalendarYear(races.view(), 2009);
    EXPECT_EQ(without.busiest, 0);
    EXPECT_EQ(without.days.size(), 365u);
    for (const CalendarDay& day : without.days)
        ASSERT_EQ(day.shade, 0);
}

}  // namespace
}  // namespace dovin
