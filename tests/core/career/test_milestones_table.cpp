/*
 * Checks how milestones are found in a range of races and laid out as a table: speed steps above
 * the best so far, steps of total race time, steps of the mean of the last 100 races, and the
 * 1000th race. FindMilestones returns each milestone with a race index into the view.
 * BuildMilestonesTable and MilestonesTable turn them into rows of name, source row and date. The
 * tests also cover the refusal of too many steps and the steps in each speed unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridOps.h"
#include "MilestonesTable.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpec;
using test::RaceSpecsAt;

// The first race only sets where the steps start, so 420 yields nothing. Then 449 reaches no step,
// 450 reaches one at race 7, and 560 passes 500 and 550 at race 8. Rows sort by race, and at race
// 1000 the race count comes before the speed step and the time step.
TEST(BuildMilestonesTable, OrdersByRaceThenKindThenThreshold) {
    std::vector<RaceSpec> list(1000);
    list[0].speed = 420;  // already above the steps up to 400
    list[5].speed = 449;
    list[6].speed = 450;
    list[7].speed = 560;        // two steps at once
    list[10].raceTime = 36000;  // crosses 1 and 10 hours at once
    for (int i = 900; i < 1000; ++i)
        list[i].speed = 360;
    list[999].speed = 600;
    list[999].raceTime = 150000;
    list[999].dateTime = "02.03.2011 7:05";
    RaceView races(list);
    EXPECT_EQ(TableText(BuildMilestonesTable(races.view())), Cp("Веха;Номер заезда;Дата\r\n"
                                                                "Скорость 450;7;01.03.2011\r\n"
                                                                "Скорость 500;8;01.03.2011\r\n"
                                                                "Скорость 550;8;01.03.2011\r\n"
                                                                "1 ч в заездах;11;01.03.2011\r\n"
                                                                "10 ч в заездах;11;01.03.2011\r\n"
                                                                "Среднее 100 заездов 350;984;01.03.2011\r\n"
                                                                "1000-й заезд;1000;02.03.2011\r\n"
                                                                "Скорость 600;1000;02.03.2011\r\n"
                                                                "50 ч в заездах;1000;02.03.2011\r\n"));
}

// Keeps the milestones of one kind as names tagged with the source row of their race, so m.race,
// an index into view.races, shows as the row a reader sees; a RaceView made without a second
// argument puts the first race at row 1.
std::vector<std::string> Named(const AnalysedRaces& view, MilestoneKind kind) {
    std::vector<std::string> names;
    for (const Milestone& m : FindMilestones(view))
        if (m.kind == kind)
            names.push_back(MilestoneName(m) + " @" + std::to_string(view.races[m.race].row));
    return names;
}

TEST(FindMilestones, AverageStepsNeedAHundredRacesAndCompareExactSums) {
    struct Case {
        int races;
        int lastSpeed;  // of the last race; the others run at 349
        std::vector<std::string> expected;
    };
    // The first 100 races set a starting mean of 349, so 100 races give nothing. With 101 races
    // the window is races 2 to 101, and 99 · 349 = 34551. Adding 450 gives 35001, 449 gives
    // exactly 35000 and still counts, and 448 gives only 34999. Adding 5449 gives 40000, which
    // reaches both 350 and 400.
    const Case cases[] = {
        {99, 1000, {}},
        {100, 1000, {}},  // A_99 alone cannot rise above itself
        {101, 450, {"Среднее 100 заездов 350 @101"}},
        {101, 449, {"Среднее 100 заездов 350 @101"}},  // the sum is exactly 35000
        {101, 448, {}},
        {101, 5449, {"Среднее 100 заездов 350 @101", "Среднее 100 заездов 400 @101"}},
    };
    for (const Case& c : cases) {
        std::vector<int> speeds(static_cast<std::size_t>(c.races), 349);
        speeds.back() = c.lastSpeed;
        RaceView races(RaceSpecsAt(speeds));
        std::vector<std::string> expected;
        for (const std::string& name : c.expected)
            expected.push_back(Cp(name.c_str()));
        EXPECT_EQ(Named(races.view(), MilestoneKind::Average), expected) << c.races << " " << c.lastSpeed;
    }
}

TEST(FindMilestones, SpeedStepsStartAboveTheFirstRaceAndMayBeNegative) {
    // The second argument puts the first race at row 5. −120 sets the start, −40 passes −100 and
    // −50 at row 6, and 10 passes 0 at row 8.
    RaceView races(RaceSpecsAt({-120, -40, -100, 10, 0}), 5);
    EXPECT_EQ(Named(races.view(), MilestoneKind::Speed),
              (std::vector<std::string>{Cp("Скорость -100 @6"), Cp("Скорость -50 @6"), Cp("Скорость 0 @8")}));

    RaceView flat(RaceSpecsAt({500, 450, 499}));
    EXPECT_TRUE(FindMilestones(flat.view()).empty());
    RaceView none({});
    EXPECT_EQ(TableText(BuildMilestonesTable(none.view())), Cp("Веха;Номер заезда;Дата\r\n"));
}

TEST(FindMilestones, RaceCountsAreCountedInTheRangeAndShowTheSourceRow) {
    std::vector<RaceSpec> list(1000);
    for (RaceSpec& race : list)
        race.raceTime = 1;
    // Each race lasts 1 s, so the 998 races before this one add 998 s and this one brings the sum
    // to exactly 3600 at index 998.
    list[998].raceTime = 3600 - 998;  // the hour is reached at the 999th race
    RaceView races(list, 41);
    std::vector<Milestone> found = FindMilestones(races.view());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(MilestoneName(found[0]), Cp("1 ч в заездах"));
    EXPECT_EQ(found[0].race, 998);
    EXPECT_EQ(found[1].kind, MilestoneKind::RaceCount);
    EXPECT_EQ(found[1].race, 999);
    // Row 2 holds the 1000th race, index 999, which is shown as row 1040 because the first race
    // sits at row 41.
    EXPECT_EQ(test::RowLine(MilestonesTable(races.view(), found), 2), Cp("1000-й заезд;1040;01.03.2011"));

    list.pop_back();
    RaceView short999(list);
    EXPECT_EQ(Named(short999.view(), MilestoneKind::RaceCount), std::vector<std::string>{});
}

TEST(FindMilestones, RefusesMoreThanTenMillionSteps) {
    std::vector<int> hundredThenHigh(100, 0);
    hundredThenHigh.push_back(500'000'000);  // 10000000 speed steps and 100000 average steps
    // Steps of 50 from 0 to 500000050 make 10000001 speed steps. In the second case the 100 zeros
    // set the starting mean at 0, and the last race lifts the mean of 100 to 5000000, another
    // 100000 steps. Both totals lie just over the limit.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{0, 500'000'050}, "10000001"},
        {hundredThenHigh, "10100000"},
    };
    for (const auto& [speeds, count] : cases) {
        RaceView races(RaceSpecsAt(speeds));
        try {
            FindMilestones(races.view());
            ADD_FAILURE() << count << " milestones accepted";
        } catch (const TableBuildError& e) {
            EXPECT_EQ(std::string(e.what()),
                      Cp("Слишком много вех: ") + count + Cp(" (допускается не более 10000000)."));
        }
    }
}

// The speed and average steps are the unit's round numbers: 50 characters a minute, 10 words a
// minute (the same 50 characters), 1 character a second (60 characters).
TEST(FindMilestones, SpeedStepsAreTheUnitsRoundNumbers) {
    std::vector<int> speeds = {280, 299, 300, 349, 350, 421, 480};
    struct Case {
        SpeedUnit unit;
        std::vector<std::string> speed;
    };
    // With 280 as the start, characters a minute step by 50 at races 3, 5, 6 and 7, and words a
    // minute name the same steps divided by 5. Characters a second step by 60, so 421 passes both
    // 360 and 420 at race 6, while 349 and 350 stay below 360.
    const Case cases[] = {
        {SpeedUnit::Cpm, {"Скорость 300;3", "Скорость 350;5", "Скорость 400;6", "Скорость 450;7"}},
        {SpeedUnit::Wpm, {"Скорость 60;3", "Скорость 70;5", "Скорость 80;6", "Скорость 90;7"}},
        {SpeedUnit::Cps, {"Скорость 5;3", "Скорость 6;6", "Скорость 7;6", "Скорость 8;7"}},
    };
    RaceView races(RaceSpecsAt(speeds));
    for (const Case& c : cases) {
        std::string expected = Cp("Веха;Номер заезда;Дата\r\n");
        for (const std::string& line : c.speed)
            expected += Cp(line) + ";01.03.2011\r\n";
        EXPECT_EQ(TableText(BuildMilestonesTable(races.view(), c.unit)), expected) << SpeedUnitName(c.unit);
    }
    // The averages of 100 races step alike: a race that lifts the mean from 349 to 360,01 passes one
    // step of 60 characters a minute, 6 characters a second.
    std::vector<int> steady(100, 349);
    steady.push_back(1450);
    RaceView averages(RaceSpecsAt(steady));
    std::vector<std::string> names;
    for (const Milestone& m : FindMilestones(averages.view(), SpeedUnit::Cps))
        if (m.kind == MilestoneKind::Average)
            names.push_back(MilestoneName(m, SpeedUnit::Cps));
    EXPECT_EQ(names, (std::vector<std::string>{Cp("Среднее 100 заездов 6")}));
}

}  // namespace
}  // namespace dovin
