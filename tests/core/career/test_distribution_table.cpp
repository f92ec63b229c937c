/*
 * Checks the speed distribution. BuildDistributionTable renders DistributionBins as text rows,
 * with each bin covering width speeds from floor(speed / width) · width. Empty bins are kept
 * between the lowest and highest speed, and shares are given in percent of all races. The tests
 * also cover the limits on bin count and width, RollingSpeedDeviation over the last 100 races, and
 * the nearest-rank speed markers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DistributionTable.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpecsAt;

// The columns are from, to, race count, share and cumulative share in percent; cells are split by
// semicolons, rows end in CRLF and decimals use a comma.
const std::string kHeader = "От;До;Заездов;Доля, %;Накопленная доля, %\r\n";

TEST(BuildDistributionTable, BinsByFloorDivisionFromTheLowestToTheHighestSpeed) {
    struct Case {
        std::vector<int> speeds;
        int width;
        std::string rows;
    };
    // Floor division puts −15 in −20…−11 and −1 in −10…−1, where truncation would give −10…−1 and
    // 0…9. The empty bin 20…29 still appears, and no speeds give the header alone.
    const Case cases[] = {
        {{35, -15, -10, -1, 0, 9, 10},
         10,
         "-20;-11;1;14,29;14,29\r\n"
         "-10;-1;2;28,57;42,86\r\n"
         "0;9;2;28,57;71,43\r\n"
         "10;19;1;14,29;85,71\r\n"
         "20;29;0;0,00;85,71\r\n"
         "30;39;1;14,29;100,00\r\n"},
        {{5, 3, 3}, 1, "3;3;2;66,67;66,67\r\n4;4;0;0,00;66,67\r\n5;5;1;33,33;100,00\r\n"},
        {{-1, 0}, 1000, "-1000;-1;1;50,00;50,00\r\n0;999;1;50,00;100,00\r\n"},
        {{412}, 10, "410;419;1;100,00;100,00\r\n"},
        {{}, 10, ""},
    };
    for (const Case& c : cases) {
        RaceView races(RaceSpecsAt(c.speeds));
        EXPECT_EQ(TableText(BuildDistributionTable(races.view(), c.width)), Cp((kHeader + c.rows).c_str()))
            << c.width;
    }
}

// Six races fall 3, 2 and 1 per bin. Exact equality shows that each share is count · 100 / total,
// and that the cumulative share 5/6 · 100 comes from the running count, not from adding rounded
// shares.
TEST(DistributionBins, SharesAreTheExactQuotientsRoundedOnce) {
    std::vector<int> speeds(3, 100);
    speeds.push_back(200);
    speeds.push_back(200);
    speeds.push_back(300);
    RaceView races(RaceSpecsAt(speeds));
    std::vector<DistributionBin> bins = DistributionBins(races.view(), 100);
    ASSERT_EQ(bins.size(), 3u);
    EXPECT_EQ(bins[0].share, 50.0);
    EXPECT_EQ(bins[1].share, 100.0 / 3.0);
    EXPECT_EQ(bins[1].cumulativeShare, 500.0 / 6.0);
    EXPECT_EQ(bins[2].cumulativeShare, 100.0);
}

TEST(DistributionBins, RefusesMoreThanTenMillionBinsAndBadWidths) {
    // Speeds 0 and 10,000,000 at width 1 need 10,000,001 bins, one over the limit; width 2 halves
    // that to 5,000,001.
    RaceView wide(RaceSpecsAt({0, 10'000'000}));
    try {
        DistributionBins(wide.view(), 1);
        ADD_FAILURE() << "10000001 bins accepted";
    } catch (const TableBuildError& e) {
        EXPECT_EQ(std::string(e.what()),
                  Cp("Слишком широкий диапазон скоростей для распределения: 10000001 интервалов "
                     "(допускается не более 10000000)."));
    }
    EXPECT_EQ(DistributionBins(wide.view(), 2).size(), 5'000'001u);
    // The full int range at width 1 needs 2³² bins and is refused. At width 1000 the last bin runs
    // from 2147483000 to 2147483999, past INT_MAX, so a bin's upper bound must hold values beyond
    // int.
    RaceView extreme(RaceSpecsAt({-2147483647 - 1, 2147483647}));
    EXPECT_THROW(DistributionBins(extreme.view(), 1), TableBuildError);
    EXPECT_EQ(DistributionBins(extreme.view(), 1000).back().to, 2147483999);

    // Only whole numbers from 1 to 1000 are accepted as text, and the message ends with the
    // rejected text as given.
    EXPECT_EQ(BinWidthFromText("1"), 1);
    EXPECT_EQ(BinWidthFromText("1000"), 1000);
    for (const char* bad : {"0", "1001", "-10", "", "ten", "10,5"}) {
        try {
            BinWidthFromText(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const TableBuildError& e) {
            EXPECT_EQ(std::string(e.what()),
                      Cp("Ширина интервала задается целым числом от 1 до 1000: ") + bad);
        }
    }
    // A zero width passed directly is refused too.
    EXPECT_THROW(DistributionBins(wide.view(), 0), TableBuildError);
}

// The first 99 entries are NaN, and entry 99 spans races 0…99. Entry 100 drops the first 300 and
// adds a 310: the mean is 305.1 and the variance 0.49 · 0.51 · 10² = 24.99, divided by N, not N −
// 1.
TEST(RollingSpeedDeviation, IsThePopulationDeviationOfTheLastHundredRacesFromTheHundredthOn) {
    std::vector<int> speeds;
    for (int i = 0; i < 100; ++i)
        speeds.push_back(i % 2 == 0 ? 300 : 310);
    speeds.push_back(310);
    RaceView races(RaceSpecsAt(speeds));
    LargeVector<double> deviation = RollingSpeedDeviation(races.view());
    ASSERT_EQ(deviation.size(), 101u);
    for (int i = 0; i < 99; ++i)
        EXPECT_TRUE(std::isnan(deviation[i])) << i;
    EXPECT_EQ(deviation[99], 5.0);                // 50 at 300, 50 at 310
    EXPECT_EQ(deviation[100], std::sqrt(24.99));  // 49 at 300, 51 at 310
}

// Near 2·10⁹ the same pattern, with a spread of 2, must still give exactly 1 and √(0.49 · 0.51 ·
// 4). Fewer than 100 races give only NaN.
TEST(RollingSpeedDeviation, StaysExactForHugeSpeeds) {
    std::vector<int> speeds;
    for (int i = 0; i < 100; ++i)
        speeds.push_back(i % 2 == 0 ? 2'000'000'000 : 2'000'000'002);
    speeds.push_back(2'000'000'002);
    RaceView races(RaceSpecsAt(speeds));
    LargeVector<double> deviation = RollingSpeedDeviation(races.view());
    EXPECT_EQ(deviation[99], 1.0);
    EXPECT_EQ(deviation[100], std::sqrt(0.9996));

    RaceView short99(RaceSpecsAt(std::vector<int>(99, 300)));
    for (double d : RollingSpeedDeviation(short99.view()))
        EXPECT_TRUE(std::isnan(d));
}

// The marker at fraction p is the speed at rank ⌈p · n⌉ of the sorted list, so with the 11 speeds
// 1…11 the ranks are 2, 6 and 10; no races give no markers.
TEST(DistributionMarkers, AreTheNearestRanksOfTheSpeeds) {
    RaceView eleven(RaceSpecsAt({11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6}));
    std::optional<SpeedMarkers> markers = DistributionMarkers(eleven.view());
    ASSERT_TRUE(markers);
    EXPECT_EQ(markers->p10, 2);     // rank ⌈1.1⌉
    EXPECT_EQ(markers->median, 6);  // rank ⌈5.5⌉
    EXPECT_EQ(markers->p90, 10);    // rank ⌈9.9⌉
    RaceView none({});
    EXPECT_FALSE(DistributionMarkers(none.view()));
}

}  // namespace
}  // namespace dovin
