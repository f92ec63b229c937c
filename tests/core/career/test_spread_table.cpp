/*
 * Tests the spread statistics of race speeds and error percents. FindSpread ranks each column into
 * minimum, P10, P25, median, P75, P90 and maximum, and adds a mean and a deviation.
 * BuildSpreadTable writes these as semicolon rows ended by CRLF, with decimal commas. Every case
 * builds a RaceView from RaceSpecs that differ only in speed and error percent.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GridOps.h"
#include "NearestRank.h"
#include "RaceView.h"
#include "SpreadTable.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpec;
using test::RaceSpecsAt;

// Pairs speeds and percents by index; percents needs at least as many entries as speeds, since it
// is read without a size check.
std::vector<RaceSpec> WithPercents(const std::vector<int>& speeds, const std::vector<double>& percents) {
    std::vector<RaceSpec> races = RaceSpecsAt(speeds);
    for (std::size_t i = 0; i < races.size(); ++i)
        races[i].errorPercent = percents[i];
    return races;
}

TEST(BuildSpreadTable, WritesRankedSpeedsAsIntegersAndEverythingElseWithTwoDecimals) {
    RaceView races(WithPercents({320, 300, 330, 310}, {0.0, 0.5, 2.0, 1.5}));
    // Speeds 300 to 330 have mean 315 and deviation √((225 + 25 + 25 + 225) / 4) = 11,18, so the
    // deviation divides by the count. The coefficient is 11,18 / 315 = 3,55 %. Percents 0, 0.5,
    // 1.5 and 2 give mean 1 and √0.625 = 0,79. With four races, P90 takes rank ⌈3.6⌉ = 4.
    EXPECT_EQ(TableText(BuildSpreadTable(races.view())), Cp("Показатель;Скорость;% ошибок\r\n"
                                                            "Минимум;300;0,00\r\n"
                                                            "P10;300;0,00\r\n"
                                                            "P25;300;0,00\r\n"
                                                            "Медиана;310;0,50\r\n"
                                                            "P75;320;1,50\r\n"
                                                            "P90;330;2,00\r\n"
                                                            "Максимум;330;2,00\r\n"
                                                            "Среднее;315,00;1,00\r\n"
                                                            "Стандартное отклонение;11,18;0,79\r\n"
                                                            "Коэффициент вариации, %;3,55;79,06\r\n"));
}

TEST(FindSpread, PercentilesTakeTheNearestRankRoundedUp) {
    struct Case {
        std::vector<int> speeds;
        std::array<std::int32_t, 7> ranked;  // Минимум, P10, P25, Медиана, P75, P90, Максимум
    };
    const Case cases[] = {
        {{412}, {412, 412, 412, 412, 412, 412, 412}},
        {{10, 3, 7, 1, 9, 5, 2, 4, 8, 6}, {1, 1, 3, 5, 8, 9, 10}},       // ranks 1, 3, 5, 8, 9
        {{11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6}, {1, 2, 3, 6, 9, 10, 11}},  // ranks 2, 3, 6, 9, 10
        {{5, 5, 5, 4, 6, 5, 5, 5, 5, 5}, {4, 4, 5, 5, 5, 5, 6}},
        // A span too wide to count: the speeds are selected instead.
        {{2'000'000'000, 5, -2'000'000'000, 7, 1},
         {-2'000'000'000, -2'000'000'000, 1, 5, 7, 2'000'000'000, 2'000'000'000}},
    };
    for (const Case& c : cases) {
        std::vector<double> percents;
        // Each percent is a quarter of its speed, and quarters of these integers are exact
        // doubles. The error column, ranked on its own, must therefore give the ranked speeds
        // divided by four.
        for (int speed : c.speeds)
            percents.push_back(speed / 4.0);
        RaceView races(WithPercents(c.speeds, percents));
        Spread spread = FindSpread(races.view());
        EXPECT_EQ(spread.speed.ranked, c.ranked) << c.speeds.size();
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(spread.errorPercent.ranked[i], c.ranked[i] / 4.0) << c.speeds.size() << " " << i;
    }
    // No race gives rank 0. The product 90 × 1 000 000 001 lies beyond 32 bits, and its 900 000
    // 000.9 must round up to 900 000 001.
    EXPECT_EQ(NearestRank(50, 0), 0);
    EXPECT_EQ(NearestRank(90, 1'000'000'000), 900'000'000);
    EXPECT_EQ(NearestRank(90, 1'000'000'001), 900'000'001);
}

TEST(FindSpread, DeviationsStayExactWhereOnePassSumsWouldCancel) {
    // The speeds sit ±1 from their mean, but their squares near 4·10¹⁸ are beyond a double's exact
    // range. Only deviations taken from the mean give exactly 1. The percents deviate by −0.1, 0,
    // 0.1 and 0, giving √(0.02 / 4), within a tolerance because 10⁸ + 0.1 is not an exact double.
    RaceView races(WithPercents({2'000'000'000, 2'000'000'002, 2'000'000'000, 2'000'000'002},
                                {1e8 + 0.1, 1e8 + 0.2, 1e8 + 0.3, 1e8 + 0.2}));
    Spread spread = FindSpread(races.view());
    EXPECT_EQ(spread.speed.mean, 2'000'000'001.0);
    EXPECT_EQ(spread.speed.deviation, 1.0);
    EXPECT_NEAR(spread.errorPercent.deviation, std::sqrt(0.005), 1e-7);
}

TEST(BuildSpreadTable, LeavesTheVariationEmptyForAZeroMeanAndEveryValueForNoRace) {
    RaceView zero(WithPercents({-5, 5}, {0.0, 0.0}));
    Table table = BuildSpreadTable(zero.view());
    // Row 0 is the header and rows 1 to 7 the ranked values, so row 8 is the mean. Speeds −5 and 5
    // have mean 0, which the variation coefficient would divide by, so its cells stay empty.
    EXPECT_EQ(test::RowLine(table, 8), Cp("Среднее;0,00;0,00"));
    EXPECT_EQ(test::RowLine(table, 9), Cp("Стандартное отклонение;5,00;0,00"));
    EXPECT_EQ(test::RowLine(table, 10), Cp("Коэффициент вариации, %;;"));

    RaceView none({});
    Table empty = BuildSpreadTable(none.view());
    ASSERT_EQ(empty.rowCount(), 11);
    EXPECT_EQ(test::RowLine(empty, 1), Cp("Минимум;;"));
    EXPECT_EQ(test::RowLine(empty, 10), Cp("Коэффициент вариации, %;;"));
}

}  // namespace
}  // namespace dovin
