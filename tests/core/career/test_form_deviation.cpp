#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormDeviation.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"
#include "WarmupTable.h"

namespace dovin {
namespace {

using test::Cp;

TEST(FormDeviations, TheFormIsTheMeanOfUpToFiftyRacesOnEitherSide) {
    // 103 races at 100 but race 51 at 1000: it lies within reach of races 1 to 101 only.
    std::vector<int> speeds(103, 100);
    speeds[51] = 1000;
    const test::RaceView races(test::RaceSpecsAt(speeds));
    const std::vector<double> d = FormDeviations(races.view().races);
    ASSERT_EQ(d.size(), 103u);
    EXPECT_EQ(d[0], 0);      // others: races 1 … 50
    EXPECT_DOUBLE_EQ(d[1], 100 - 6000.0 / 51);  // others: 0 and 2 … 51, 50 · 100 + 1000 in all
    EXPECT_EQ(d[51], 900);   // others: the 100 races 1 … 101 but itself
    EXPECT_DOUBLE_EQ(d[101], 100 - 6000.0 / 51);  // others: 51 … 100 and 102
    EXPECT_EQ(d[102], 0);    // others: 52 … 101
    EXPECT_TRUE(FormDeviations(test::RaceView(test::RaceSpecsAt({300})).view().races).empty());
}

TEST(GroupDeviation, MeanWithIntervalFromTwoDaysOn) {
    EXPECT_FALSE(GroupDeviation({}, {}).mean);
    const DeviationGroup one = GroupDeviation({-3.5}, {100});
    EXPECT_EQ(one.mean, -3.5);
    EXPECT_FALSE(one.interval);
    // Two races of one day are one cluster: no interval.
    EXPECT_FALSE(GroupDeviation({-5, 5}, {100, 100}).interval);
    // On two days, s = 5 · √2, so the margin is 1.96 · 5.
    const DeviationGroup two = GroupDeviation({-5, 5}, {100, 101});
    EXPECT_EQ(two.count, 2);
    ASSERT_TRUE(two.interval);
    EXPECT_DOUBLE_EQ(two.interval->first, -9.8);
    EXPECT_DOUBLE_EQ(two.interval->second, 9.8);
    EXPECT_EQ(DeviationCells(two), (std::vector<std::string>{"0,00", "-9,80", "9,80"}));
}

TEST(BuildWarmupTable, DeviationByPositionInTheSession) {
    // 100, 200 in one session, 300 fifty minutes later in the next day's: deviations −150, 0, 150.
    const test::RaceView races({{"01.03.2011 23:00:00", 100}, {"01.03.2011 23:10:00", 200},
                                {"02.03.2011 00:00:00", 300}});
    std::string expected = "Заезд в сессии;Заездов;Относительно формы;95% ДИ: от;95% ДИ: до\r\n"
                           "1;2;0,00;-294,00;294,00\r\n"
                           "2;1;0,00;;\r\n";
    for (int k = 3; k <= 20; ++k)
        expected += std::to_string(k) + ";0;;;\r\n";
    expected += "21 и далее;0;;;\r\n";
    EXPECT_EQ(TableText(BuildWarmupTable(races.view(), 30)), Cp(expected.c_str()));
    // With a gap of 60 minutes they are one session.
    const Table one = BuildWarmupTable(races.view(), 60);
    EXPECT_EQ(test::RowLine(one, 1), Cp("1;1;-150,00;;"));
    EXPECT_EQ(test::RowLine(one, 3), Cp("3;1;150,00;;"));
}

TEST(BuildWarmupTable, RacesFromTheTwentyFirstOnShareTheLastRow) {
    std::vector<test::RaceSpec> specs;
    for (int i = 0; i < 25; ++i)
        specs.push_back({"01.03.2011 09:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00",
                         i < 20 ? 300 : 400});
    const test::RaceView races(specs);
    const Table table = BuildWarmupTable(races.view());
    EXPECT_EQ(table.rowCount(), 22);
    std::int64_t counted = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        counted += std::stoll(std::string(table.cell(1, r)));
    EXPECT_EQ(counted, 25);
    const std::string last = Cp("21 и далее;5;");
    EXPECT_EQ(test::RowLine(table, 21).substr(0, last.size()), last);
    // A lone race counts, without a deviation.
    const test::RaceView lone({{"01.03.2011 09:00:00", 300}});
    EXPECT_EQ(test::RowLine(BuildWarmupTable(lone.view()), 1), Cp("1;1;;;"));
}

}  // namespace
}  // namespace dovin
