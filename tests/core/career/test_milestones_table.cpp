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
    list[998].raceTime = 3600 - 998;  // the hour is reached at the 999th race
    RaceView races(list, 41);
    std::vector<Milestone> found = FindMilestones(races.view());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(MilestoneName(found[0]), Cp("1 ч в заездах"));
    EXPECT_EQ(found[0].race, 998);
    EXPECT_EQ(found[1].kind, MilestoneKind::RaceCount);
    EXPECT_EQ(found[1].race, 999);
    EXPECT_EQ(test::RowLine(MilestonesTable(races.view(), found), 2), Cp("1000-й заезд;1040;01.03.2011"));

    list.pop_back();
    RaceView short999(list);
    EXPECT_EQ(Named(short999.view(), MilestoneKind::RaceCount), std::vector<std::string>{});
}

TEST(FindMilestones, RefusesMoreThanTenMillionSteps) {
    std::vector<int> hundredThenHigh(100, 0);
    hundredThenHigh.push_back(500'000'000);  // 10000000 speed steps and 100000 average steps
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

}  // namespace
}  // namespace dovin
