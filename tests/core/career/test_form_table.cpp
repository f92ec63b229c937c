/*
 * Checks the form table built from analysed races. It has one row for each race window of 10, 100,
 * … races that the range can fill, then windows of 7, 30 and 365 days ending on the latest date,
 * then all races. Each row gives the count, mean speed and mean error percent of its races. Race
 * windows also give the best mean over any run of that length, its first and last source rows, and
 * a date. BuildFormRows exposes the best window's range positions, and BuildFormSeries the rolling
 * means and personal best for each race.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FormTable.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::RaceSpec;
using test::RaceView;

// Converts UTF-8 literals to Windows-1251 so they compare with the table text.
std::string Cp(const std::string& utf8) {
    return Cp1251FromUtf8(utf8);
}

// The columns are window, races, arithmetic mean, mean error %, best mean, best's first race,
// best's last race and best's date.
const std::string kHeader =
    "Окно;Заездов;Среднее (арифметическое);Средний % ошибок;Лучшее среднее;Лучшее: первый заезд;Лучшее: последний заезд;"
    "Лучшее: дата\r\n";

// Twelve races at source rows 5 to 16 of a file of sixteen: the range of the last 12
// begins in the middle of 01.03.2011. The windows of the first ten and of the last
// ten races have equal sums; the faster races before the range must not count.
std::string TwelveOfSixteen() {
    // Range positions 0…11 carry the speeds 201, 100 × 9, 0, 301. The four 999s before them are
    // faster than any window and would win if they were counted.
    std::vector<test::Race> races = test::RacesAt({999, 999, 999, 999,  // rows 1-4, outside the range
                                                   201, 100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 301});
    for (std::size_t i = 0; i < races.size(); ++i) {
        // The four leading rows take position 0, so they share the first range race's date and
        // percent; each percent equals the position.
        const std::size_t position = i < 4 ? 0 : i - 4;
        races[i].date = position < 5 || i < 4 ? "01.03.2011 10:00:00"
                        : position < 10       ? "02.03.2011 11:00:00"
                                              : "03.03.2011 12:00:00";
        races[i].percent = std::to_string(position);
    }
    return test::StatsText(races);
}

TEST(FormTable, RaceWindowsTakeTheEarliestOfEqualBestSums) {
    // Analysing with "12" keeps the last 12 races, source rows 5 to 16.
    test::AnalysedText analysed = test::Analyse(TwelveOfSixteen(), "12");
    ASSERT_EQ(analysed.view.races.size(), 12u);
    // Positions 0…9 and 2…11 both sum to 1101, and the earlier run wins, giving source rows 5 and
    // 14 and the date of its last race. The window's own mean is that of the last ten: 1101 / 10,
    // with percents 2…11 averaging 6.5. All twelve give 1402 / 12 = 116.83 and 5.5.
    EXPECT_EQ(TableText(BuildFormTable(analysed.view)),
              Cp(kHeader + "10 заездов;10;110,10;6,50;110,10;5;14;02.03.2011\r\n"
                           "7 дней;12;116,83;5,50;;;;\r\n"
                           "30 дней;12;116,83;5,50;;;;\r\n"
                           "365 дней;12;116,83;5,50;;;;\r\n"
                           "Все заезды;12;116,83;5,50;;;;\r\n"));

    // The chart zooms to the best window by its range positions.
    const std::vector<FormRow> rows = BuildFormRows(analysed.view);
    // Positions count from the start of the range, not by source row.
    ASSERT_TRUE(rows[0].hasBest);
    EXPECT_EQ(rows[0].bestFirstPosition, 0);
    EXPECT_EQ(rows[0].bestLastPosition, 9);
}

TEST(FormTable, AWindowOfTheWholeRangeIsItsOwnBest) {
    std::vector<RaceSpec> specs;
    for (int speed : {100, 100, 100, 100, 100, 100, 100, 100, 0, 301})
        specs.push_back({"03.03.2011 12:00", speed, 1.25});
    // The best-window columns 7 and 16 show that the second argument starts the races at source
    // row 7.
    RaceView races(specs, 7);
    EXPECT_EQ(TableText(BuildFormTable(races.view())),
              Cp(kHeader + "10 заездов;10;110,10;1,25;110,10;7;16;03.03.2011\r\n"
                           "7 дней;10;110,10;1,25;;;;\r\n"
                           "30 дней;10;110,10;1,25;;;;\r\n"
                           "365 дней;10;110,10;1,25;;;;\r\n"
                           "Все заезды;10;110,10;1,25;;;;\r\n"));
}

TEST(FormTable, DayWindowsEndOnTheLatestDateWhereverItStands) {
    // The latest date, 20.01.2012, is the second race; older dates come back after it.
    // The windows start on 14.01.2012, 22.12.2011 and 21.01.2011 at 00:00:00.
    RaceView races({
        {"10.01.2012 10:00:00", 300, 1.0},
        {"20.01.2012 09:00:00", 400, 2.0},
        {"05.01.2012 12:00:00", 200, 0.5},
        {"14.01.2012 00:00:00", 301, 1.5},
        {"13.01.2012 23:59:59", 500, 3.0},
        {"20.01.2011 23:00:00", 100, 4.0},
        {"21.01.2011 00:00:00", 150, 0.0},
    });
    // The 7-day window holds 400 and 301, with the race at 14.01 00:00:00 inside and the one at
    // 13.01 23:59:59 out: (400 + 301) / 2 = 350.5. The 30-day window adds 300, 200 and 500: 1701 /
    // 5 = 340.2. The 365-day window adds the 150 at 21.01.2011 00:00:00 but not the race an hour
    // earlier: 1851 / 6 = 308.5.
    EXPECT_EQ(TableText(BuildFormTable(races.view())), Cp(kHeader + "7 дней;2;350,50;1,75;;;;\r\n"
                                                                    "30 дней;5;340,20;1,60;;;;\r\n"
                                                                    "365 дней;6;308,50;1,33;;;;\r\n"
                                                                    "Все заезды;7;278,71;1,71;;;;\r\n"));
}

// A row for 10^k races appears only once the range holds at least 10^k races. With no races only
// the all-races row remains, with empty cells after its count of 0.
TEST(FormTable, ARaceWindowIsListedOnlyWhenTheRangeHoldsThatManyRaces) {
    struct Case {
        int races;
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {0, {"Все заезды"}},
        {9, {"7 дней", "30 дней", "365 дней", "Все заезды"}},
        {10, {"10 заездов", "7 дней", "30 дней", "365 дней", "Все заезды"}},
        {99, {"10 заездов", "7 дней", "30 дней", "365 дней", "Все заезды"}},
        {100, {"10 заездов", "100 заездов", "7 дней", "30 дней", "365 дней", "Все заезды"}},
        {100000,
         {"10 заездов", "100 заездов", "1000 заездов", "10000 заездов", "100000 заездов", "7 дней", "30 дней",
          "365 дней", "Все заезды"}},
    };
    for (const Case& c : cases) {
        RaceView races(std::vector<RaceSpec>(static_cast<std::size_t>(c.races), {"01.03.2011", 250, 1.0}));
        const Table table = BuildFormTable(races.view());
        ASSERT_EQ(table.rowCount(), static_cast<int>(c.windows.size()) + 1) << c.races;
        for (std::size_t i = 0; i < c.windows.size(); ++i)
            EXPECT_EQ(table.cell(0, static_cast<int>(i) + 1), Cp(c.windows[i])) << c.races;
        const std::string all = test::RowLine(table, table.rowCount() - 1);
        EXPECT_EQ(all, c.races == 0 ? Cp("Все заезды;0;;;;;;")
                                    : Cp("Все заезды;") + std::to_string(c.races) + ";250,00;1,00;;;;");
    }
}

// Rolling means stay NaN until a full window exists. mean10 starts at index 9 with 55 / 10, then
// gives 52 / 10 as the 5 leaves and a 2 enters, then 63 / 10; twelve races never fill a window of
// 100 or 1000. personalBest is the running maximum of the speeds.
TEST(FormSeries, RollingMeansStartAtTheNthRaceAndTheBestOnlyRises) {
    std::vector<RaceSpec> specs;
    for (int speed : {5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 2, 12})
        specs.push_back({"01.03.2011", speed});
    RaceView races(specs);
    const FormSeries series = BuildFormSeries(races.view());
    ASSERT_EQ(series.speeds.size(), 12u);
    EXPECT_EQ(series.speeds[1], 1.0);
    EXPECT_TRUE(std::isnan(series.mean10[8]));
    EXPECT_EQ(series.mean10[9], 5.5);   // 5 + 1 + … + 10 = 55
    EXPECT_EQ(series.mean10[10], 5.2);  // the 5 leaves, the 2 comes
    EXPECT_EQ(series.mean10[11], 6.3);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(std::isnan(series.mean100[i]));
        EXPECT_TRUE(std::isnan(series.mean1000[i]));
    }
    EXPECT_EQ(std::vector<double>(series.personalBest.begin(), series.personalBest.end()),
              (std::vector<double>{5, 5, 5, 5, 5, 6, 7, 8, 9, 10, 10, 12}));
}

}  // namespace
}  // namespace dovin
