#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AccuracyTable.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceSpec;
using test::RaceView;

TEST(AccuracyBandOf, ABandHoldsItsUpperEndAndNotItsLowerEnd) {
    const struct {
        double percent;
        std::size_t band;
    } cases[] = {
        {-1e300, 0}, {-0.5, 0}, {-0.0, 0}, {0, 0},      {1e-300, 1},    {0.5, 1},  {1, 1},    {1.0000001, 2},
        {2, 2},      {2.01, 3}, {3, 3},    {3.0001, 4}, {5, 4},         {5.5, 5},  {10, 5},   {10.0000001, 6},
        {10.5, 6},   {1e300, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccuracyBandOf(c.percent), c.band) << c.percent;
}

// Nine races at 300, 310 … 380 (3060 in all): each race's form is the mean of the other eight,
// so its deviation is (9 · speed − 3060) ⁄ 8: −45, −33.75, −22.5, −11.25, 0, 11.25, 22.5, 33.75, 45.
const RaceView& Bands() {
    auto at = [](const char* dateTime, int speed, double percent) {
        return RaceSpec{dateTime, speed, percent, 60, 1};
    };
    static const RaceView races({
        at("01.03.2011 10:00", 300, -0.5), at("01.03.2011 10:05", 310, 0),  // "0": one day, no interval
        at("02.03.2011 10:00", 320, 1),                                     // "0–1" holds 1
        at("02.03.2011 10:05", 330, 1.0000001),                             // just past 1: "1–2"
        at("03.03.2011 10:00", 340, 10),                                    // "5–10" holds 10
        at("04.03.2011 10:00", 350, 10.5), at("04.03.2011 10:05", 360, 3),
        at("05.03.2011 10:00", 370, 5), at("05.03.2011 10:05", 380, 2),
    });
    return races;
}

// "1–2" holds −11.25 and 45 on two days: 16.875 ∓ 1.96 · 28.125, a group of two lying half
// their difference from its mean. 3, 5 and 10 fall in the bands they end.
TEST(BuildAccuracyTable, HandWorkedBandsWithValuesOnTheirEdges) {
    EXPECT_EQ(TableText(BuildAccuracyTable(Bands().view())),
              Cp("Ошибок, %;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до\r\n"
                 "0;2;305,00;-0,25;-39,38;;\r\n"
                 "0–1;1;320,00;1,00;-22,50;;\r\n"
                 "1–2;2;355,00;1,50;16,88;-38,25;72,00\r\n"
                 "2–3;1;360,00;3,00;22,50;;\r\n"
                 "3–5;1;370,00;5,00;33,75;;\r\n"
                 "5–10;1;340,00;10,00;0,00;;\r\n"
                 "более 10;1;350,00;10,50;11,25;;\r\n"));
}

TEST(BuildAccuracyTable, TheEnDashIsWrittenInWindows1251) {
    const Table table = BuildAccuracyTable(Bands().view());
    EXPECT_EQ(table.cell(0, 2), "0\x96" "1");
}

TEST(FindAccuracyBands, CountsAddUpToTheRacesAndEmptyBandsHaveOnlyTheirName) {
    const AccuracyBands bands = FindAccuracyBands(Bands().view());
    std::int64_t races = 0;
    for (const RhythmBucket& band : bands)
        races += band.count;
    EXPECT_EQ(races, 9);

    const RaceView none({});
    const Table empty = BuildAccuracyTable(none.view());
    ASSERT_EQ(empty.rowCount(), 8);
    EXPECT_EQ(test::RowLine(empty, 6), Cp("5–10;0;;;;;"));

    // A single race has no others to be measured against: its means stand, its deviation does not.
    const RaceView one({RaceSpec{"01.03.2011 10:00", 300, 12, 60, 9}});
    EXPECT_EQ(test::RowLine(BuildAccuracyTable(one.view()), 7), Cp("более 10;1;300,00;12,00;;;"));
}

}  // namespace
}  // namespace dovin
