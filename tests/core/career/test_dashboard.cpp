/*
 * Checks BuildDashboard's headline figures on a 200-race fixture and on too few races, then the
 * dashboard and selection keys that SummaryJson writes. The figures are the last 100 races against
 * the 100 before, the last 30 days against the 30 before, the record, day streaks and the current
 * week.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Dashboard.h"
#include "DateSelection.h"
#include "RaceView.h"
#include "StatsBuilder.h"
#include "SummaryJson.h"

namespace dovin {
namespace {

// 200 races on 01.03.2011 (a Tuesday), 300 then 310 a hundred each, but races 150 and 180
// at 400; races 0, 1 and 2 moved to 15.01.2011, 01.01.2011 and 31.12.2010, 45, 59 and 60
// days before the latest date.
test::RaceView TwoHundredRaces() {
    std::vector<int> speeds(200, 300);
    for (int i = 100; i < 200; ++i)
        speeds[static_cast<std::size_t>(i)] = 310;
    speeds[150] = speeds[180] = 400;
    std::vector<test::RaceSpec> specs = test::RaceSpecsAt(speeds);
    specs[0].dateTime = "15.01.2011 10:00:00";
    specs[1].dateTime = "01.01.2011 10:00:00";
    specs[2].dateTime = "31.12.2010 10:00:00";
    return test::RaceView(specs);
}

TEST(BuildDashboard, HeadlineFiguresOfTheSelection) {
    const test::RaceView races = TwoHundredRaces();
    const Dashboard board = BuildDashboard(races.view());
    ASSERT_TRUE(board.last100);
    EXPECT_EQ(board.last100->mean, 311.8);  // 98 · 310 + 2 · 400
    // The 100 before are races 0 … 99, all at 300.
    EXPECT_EQ(board.last100->previousMean, 300);
    // The last 30 days hold races 3 … 199: 97 · 300 + 31180.
    EXPECT_EQ(board.last30days.races, 197);
    EXPECT_EQ(board.last30days.mean, 60280.0 / 197);
    // The 30 days before, latest − 59 … latest − 30, hold races 0 and 1; 31.12.2010 is one day too
    // early.
    EXPECT_EQ(board.last30days.previousRaces, 2);
    EXPECT_EQ(board.last30days.previousMean, 300);
    EXPECT_EQ(board.record.speed, 400);
    EXPECT_EQ(board.record.day, DayNumber({2011, 3, 1}));
    EXPECT_EQ(board.record.racesSince, 49);  // the first race at 400 wins
    EXPECT_EQ(board.record.row, 151);  // race 150 at source row 151
    // Only 01.03.2011 is in the current run, since 28.02.2011 has no race.
    EXPECT_EQ(board.currentStreak, 1);
    EXPECT_EQ(board.longestStreak, 2);  // 31.12.2010 and 01.01.2011
    // The week from Monday 28.02.2011 holds the same 197 races, 60 seconds each.
    EXPECT_EQ(board.weekRaces, 197);
    EXPECT_EQ(board.weekSeconds, 197 * 60);
}

TEST(BuildDashboard, FewRacesLeaveOutWhatTheyCannotTell) {
    // 199 races are one short of two full windows of 100, so last100 is left out.
    const test::RaceView races(test::RaceSpecsAt(std::vector<int>(199, 300)));
    EXPECT_FALSE(BuildDashboard(races.view()).last100);
    // 01.12.2010 lies 90 days before the latest date, outside both 30-day windows, so previousMean
    // is empty.
    const test::RaceView old({{"01.12.2010 10:00:00", 300}, {"01.03.2011 10:00:00", 320}});
    const Dashboard board = BuildDashboard(old.view());
    EXPECT_EQ(board.last30days.races, 1);
    EXPECT_EQ(board.last30days.previousRaces, 0);
    EXPECT_FALSE(board.last30days.previousMean);
}

TEST(SummaryJson, DashboardAndSelectionOfTheSelectedRaces) {
    std::vector<int> speeds;
    for (int speed = 300; speed < 320; ++speed)
        speeds.push_back(speed);
    test::AnalysedText analysed = test::Analyse(test::StatsText(test::RacesAt(speeds)), test::Cp("все"));
    // Without a selection argument there is no selection key. 319 is the last of the 20 races, so
    // no race follows the record, and fewer than 200 races leave last100 out.
    const auto all = nlohmann::json::parse(SummaryJson(*analysed.ws, analysed.view));
    EXPECT_FALSE(all.contains("selection"));
    EXPECT_EQ(all["dashboard"]["record"]["speed"], 319);
    EXPECT_EQ(all["dashboard"]["record"]["racesSince"], 0);
    EXPECT_FALSE(all["dashboard"].contains("last100"));
    EXPECT_EQ(all["dashboard"]["last30days"]["mean"], 309.5);
    EXPECT_TRUE(all["dashboard"]["last30days"]["previousMean"].is_null());
    EXPECT_EQ(all["dashboard"]["streak"]["current"], 1);

    // The last day holds all 20 races, so the selection's from and to are the same date.
    const AnalysedRaces selected = SelectRaces(analysed.view, {{}, {}, 1});
    const auto some = nlohmann::json::parse(SummaryJson(*analysed.ws, analysed.view, selected, true));
    EXPECT_EQ(some["selection"]["races"], 20);
    EXPECT_EQ(some["selection"]["from"], some["selection"]["to"]);
    EXPECT_EQ(some["races"], all["races"]);  // the panel's figures stay the analysis's
}

}  // namespace
}  // namespace dovin
