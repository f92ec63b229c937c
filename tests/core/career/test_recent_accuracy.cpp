#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "RaceView.h"
#include "RecentAccuracy.h"

namespace dovin {
namespace {

using test::RaceSpec;
using test::RaceView;

// Fifty races on day `day` of March 2011, each at `percent` with one error, or none at 0 %.
void AddDay(std::vector<RaceSpec>& races, int day, double percent) {
    for (int i = 0; i < 50; ++i) {
        char dateTime[32];
        std::snprintf(dateTime, sizeof dateTime, "%02d.03.2011 10:%02d", day, i);
        races.push_back(RaceSpec{dateTime, 300, percent, 60, percent == 0 ? 0 : 1});
    }
}

// The 100 before: 3 % and 2 % on two days, a mean of 2.5 whose days lie 25 from it in sum:
// SE = √(2 · (25² + 25²)) ⁄ 100 = 0.5. The last 100: 0.5 % and 0 %, mean 0.25, SE 0.25, half of
// them without errors. The difference −2.25 ∓ 1.96 · √(0.5² + 0.25²).
TEST(FindRecentAccuracy, TheLast100AgainstThe100BeforeWithDaysAsClusters) {
    std::vector<RaceSpec> races;
    AddDay(races, 1, 3);
    AddDay(races, 2, 2);
    AddDay(races, 3, 0.5);
    AddDay(races, 4, 0);
    const RaceView view(races);
    const RecentAccuracy recent = FindRecentAccuracy(view.view());
    EXPECT_EQ(recent.last.races, 100);
    EXPECT_DOUBLE_EQ(*recent.last.errorPercent.mean, 0.25);
    EXPECT_DOUBLE_EQ(*recent.last.errorPercent.standardError, 0.25);
    EXPECT_EQ(recent.last.errorFree, 50);
    EXPECT_DOUBLE_EQ(recent.last.errorFreeShare(), 50);
    ASSERT_TRUE(recent.previous.has_value());
    EXPECT_DOUBLE_EQ(*recent.previous->errorPercent.mean, 2.5);
    EXPECT_DOUBLE_EQ(*recent.previous->errorPercent.standardError, 0.5);
    EXPECT_EQ(recent.previous->errorFree, 0);
    EXPECT_DOUBLE_EQ(*recent.difference, -2.25);
    const double half = 1.96 * std::sqrt(0.3125);
    ASSERT_TRUE(recent.interval.has_value());
    EXPECT_NEAR(recent.interval->first, -2.25 - half, 1e-12);
    EXPECT_NEAR(recent.interval->second, -2.25 + half, 1e-12);
}

// Below 200 races only the last 100 (or all) stand; the 100 before them on one day have no
// standard error, and then the difference has no interval.
TEST(FindRecentAccuracy, FewerThan200RacesOrOneDayGiveWhatThereIs) {
    std::vector<RaceSpec> races;
    AddDay(races, 1, 3);
    AddDay(races, 2, 2);
    AddDay(races, 3, 0);
    const RaceView three(races);
    RecentAccuracy recent = FindRecentAccuracy(three.view());
    EXPECT_EQ(recent.last.races, 100);
    EXPECT_DOUBLE_EQ(*recent.last.errorPercent.mean, 1);
    EXPECT_FALSE(recent.previous || recent.difference || recent.interval);

    races.resize(30);
    const RaceView thirty(races);
    recent = FindRecentAccuracy(thirty.view());
    EXPECT_EQ(recent.last.races, 30);
    EXPECT_DOUBLE_EQ(*recent.last.errorPercent.mean, 3);
    EXPECT_FALSE(recent.last.errorPercent.standardError.has_value());

    // The 100 before all on 07.03: a mean of 1.5 without a standard error.
    std::vector<RaceSpec> oneDayFirst;
    AddDay(oneDayFirst, 7, 1);
    AddDay(oneDayFirst, 7, 2);
    AddDay(oneDayFirst, 8, 0);
    AddDay(oneDayFirst, 9, 0);
    const RaceView split(oneDayFirst);
    recent = FindRecentAccuracy(split.view());
    ASSERT_TRUE(recent.difference.has_value());
    EXPECT_DOUBLE_EQ(*recent.difference, -1.5);
    EXPECT_FALSE(recent.interval.has_value());
}

TEST(RollingErrorPercentMeans, EachWindowOfTheLastNRaces) {
    const RaceView view({RaceSpec{"01.03.2011 10:00", 300, 1e300}, RaceSpec{"01.03.2011 10:01", 300, 0.5},
                         RaceSpec{"01.03.2011 10:02", 300, 0.25}, RaceSpec{"01.03.2011 10:03", 300, 1},
                         RaceSpec{"01.03.2011 10:04", 300, 0}});
    const LargeVector<double> means = RollingErrorPercentMeans(view.view(), 3);
    ASSERT_EQ(means.size(), 5u);
    EXPECT_TRUE(std::isnan(means[0]) && std::isnan(means[1]));
    EXPECT_DOUBLE_EQ(means[2], 1e300 / 3);
    // The huge value gone, its neighbours' sum comes back exactly.
    EXPECT_EQ(means[3], 1.75 / 3);
    EXPECT_EQ(means[4], 1.25 / 3);
    EXPECT_EQ(RollingErrorPercentMeans(view.view(), 6).size(), 5u);
}

}  // namespace
}  // namespace dovin
