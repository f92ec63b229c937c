/*
 * Checks DayClusteredMean, which averages values and estimates the mean's standard error by
 * treating all races with one day number as one cluster, and DifferenceInterval, which turns two
 * such errors into an interval for a difference. The worked case shows the clustered error as
 * √(G/(G − 1) · Σ daySum²) / n, where daySum is the sum of x − mean over a day and G is the number
 * of days. Each interval is the estimate ± 1.96 · SE.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "DayClusteredMean.h"

namespace dovin {
namespace {

TEST(DayClusteredMean, ManyRacesOnFewDaysWidenTheInterval) {
    // Day 1: 10, 12, 14; day 2: −4, −6; day 3: 0, 2, 4. n = 8, m = 4; the days' sums of
    // x − m are 24, −18, −6, so SE = √(3/2 · (576 + 324 + 36)) / 8 = √1404 / 8 = 4.68375.
    const std::vector<double> values = {10, 12, 14, -4, -6, 0, 2, 4};
    // Races are grouped by equal day number, not by adjacency, as the shuffled call below shows.
    const std::vector<std::int64_t> days = {1, 1, 1, 2, 2, 3, 3, 3};
    const ClusteredMean group = DayClusteredMean(values, days);
    EXPECT_EQ(group.count, 8);
    EXPECT_EQ(group.days, 3);
    EXPECT_EQ(group.mean, 4);
    ASSERT_TRUE(group.standardError);
    EXPECT_NEAR(*group.standardError, 4.683748, 1e-6);
    ASSERT_TRUE(group.interval);
    // The half-width 9.180147 is 1.96 · 4.683748.
    EXPECT_NEAR(group.interval->first, 4 - 9.180147, 1e-6);
    EXPECT_NEAR(group.interval->second, 4 + 9.180147, 1e-6);
    // Taken as independent races the error would be s / √n = √(384 / 7 / 8) = 2.619: far too narrow.
    EXPECT_GT(*group.standardError, 1.7 * std::sqrt(384.0 / 7 / 8));

    // The same races in another order, days interleaved, give the same interval.
    const ClusteredMean shuffled = DayClusteredMean({2, -4, 10, 0, 14, -6, 4, 12}, {3, 2, 1, 3, 1, 2, 3, 1});
    ASSERT_TRUE(shuffled.standardError);
    EXPECT_NEAR(*shuffled.standardError, *group.standardError, 1e-12);
}

// With each race on its own day, every daySum is x − m, so the clustered formula reduces to n/(n −
// 1) · Σ(x − m)² / n², which is s / √n.
TEST(DayClusteredMean, OneRaceADayIsTheClassicInterval) {
    const std::vector<std::vector<double>> groups = {
        {-5, 5}, {1, 2, 3, 4, 10}, {300.5, 287, 412, 355, 298, 301, 333}, {-0.25, 0.75, 0.5}};
    for (const std::vector<double>& values : groups) {
        std::vector<std::int64_t> days;
        // Days 15000, 15002, … are all distinct, so each race is its own cluster; the gaps of two
        // show that days need not be consecutive.
        for (std::size_t i = 0; i < values.size(); ++i)
            days.push_back(15000 + 2 * static_cast<std::int64_t>(i));
        const double n = static_cast<double>(values.size());
        double mean = 0, squares = 0;
        for (double x : values)
            mean += x / n;
        for (double x : values)
            squares += (x - mean) * (x - mean);
        const double classic = std::sqrt(squares / (n - 1) / n);
        const ClusteredMean group = DayClusteredMean(values, days);
        ASSERT_TRUE(group.standardError);
        EXPECT_NEAR(*group.standardError, classic, 1e-9 * classic);
        EXPECT_NEAR(group.interval->second - *group.mean, 1.96 * classic, 1e-9 * classic);
    }
}

// A single day still gives a mean, but with G = 1 there is no standard error or interval; no
// values give no mean at all.
TEST(DayClusteredMean, NoIntervalBelowTwoDays) {
    EXPECT_FALSE(DayClusteredMean({}, {}).mean);
    const ClusteredMean oneDay = DayClusteredMean({300, 500, 400}, {7, 7, 7});
    EXPECT_EQ(oneDay.mean, 400);
    EXPECT_EQ(oneDay.days, 1);
    EXPECT_FALSE(oneDay.standardError);
    EXPECT_FALSE(oneDay.interval);
}

TEST(DifferenceInterval, AddsTheSquaredErrorsAndNeedsBothSides) {
    // The arguments are the difference and the two standard errors, so the half-width is 1.96 · 5
    // = 9.8; a missing error on either side gives no interval.
    const auto interval = DifferenceInterval(10, 3.0, 4.0);  // √(9 + 16) = 5
    ASSERT_TRUE(interval);
    EXPECT_DOUBLE_EQ(interval->first, 10 - 9.8);
    EXPECT_DOUBLE_EQ(interval->second, 10 + 9.8);
    EXPECT_FALSE(DifferenceInterval(10, 3.0, std::nullopt));
    EXPECT_FALSE(DifferenceInterval(10, std::nullopt, 4.0));
}

}  // namespace
}  // namespace dovin
