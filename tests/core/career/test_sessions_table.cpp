/*
 * Checks how races are cut into sessions and written as a table. A new session starts when a
 * race's date-time is earlier than the one before, or lies more than the gap in minutes after it.
 * Each row gives the session's start, end, count, summed race time, mean and best speed, the means
 * of its first and last five races, and its mean error percent. The warm-up compares the two fives
 * over sessions of ten races or more.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Analysis.h"
#include "GridOps.h"
#include "Loader.h"
#include "RaceView.h"
#include "SessionsTable.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpec;

const std::string kHeader =
    "Сессия;Начало;Конец;Заездов;Чистое время;Ср Скорость;Max Скорости;Первые 5;Последние 5;Ср % ошибок\r\n";

// Fills a race with a date-time, and defaults to a speed of 300, 60 s and 0,5 %.
RaceSpec At(std::string dateTime, int speed = 300, int raceTime = 60, double percent = 0.5) {
    return RaceSpec{std::move(dateTime), speed, percent, raceTime, 1};
}

TEST(BuildSessionsTable, SplitsAtABackwardsDateTimeAndAtAPauseLongerThanTheGap) {
    // The gap is measured between date-times, not from a race's end: the second race ends at
    // 10:30:50, yet 11:00:01 still starts a new session. The first session sums 60 + 50 = 110 s
    // and averages errors 1,5 and 0,5 to 1,00.
    RaceView races({
        At("01.03.2011 10:00:00", 300, 60, 1.5),
        At("01.03.2011 10:30:00", 310, 50, 0.5),    // exactly 30 minutes later: the session goes on
        At("01.03.2011 11:00:01", 320, 3700, 2.0),  // one second more: a new one
        At("01.03.2011 10:59:00", 330, 60, 0.0),    // earlier than the race before: a new one
        At("01.03.2011 10:59:00", 341, 60, 1.0),    // the same moment is not earlier
    });
    EXPECT_EQ(TableText(BuildSessionsTable(races.view())),
              Cp((kHeader +
                  "1;01.03.2011 10:00:00;01.03.2011 10:30:00;2;1 м 50 с;305,00;310;305,00;305,00;1,00\r\n"
                  "2;01.03.2011 11:00:01;01.03.2011 11:00:01;1;1 ч 1 м 40 с;320,00;320;320,00;320,00;2,00\r\n"
                  "3;01.03.2011 10:59:00;01.03.2011 10:59:00;2;2 м 0 с;335,50;341;335,50;335,50;0,50\r\n")
                     .c_str()));
}

TEST(FindSessions, TheGapIsInclusiveWhateverItsLength) {
    struct Case {
        int gap;
        std::vector<std::string> dates;
        std::size_t sessions;
    };
    // A pause equal to the gap keeps the session, and one second more splits it. In the fifth case
    // 00:29:59 is earlier than 00:30:00, a backwards step.
    const Case cases[] = {
        {1, {"01.03.2011 10:00:00", "01.03.2011 10:01:00", "01.03.2011 10:02:00"}, 1},
        {1, {"01.03.2011 10:00:00", "01.03.2011 10:01:01"}, 2},
        {1440, {"01.03.2011 10:00:00", "02.03.2011 10:00:00"}, 1},
        {1440, {"01.03.2011 10:00:00", "02.03.2011 10:00:01"}, 2},
        {30, {"01.03.2011", "01.03.2011 00:30:00", "01.03.2011 00:29:59"}, 2},  // a bare date is midnight
        {30, {"31.12.2011 23:50:00", "01.01.2012 00:10:00"}, 1},                // across a year
    };
    for (const Case& c : cases) {
        std::vector<RaceSpec> list;
        for (const std::string& date : c.dates)
            list.push_back(At(date));
        RaceView races(list);
        EXPECT_EQ(FindSessions(races.view(), c.gap).sessions.size(), c.sessions)
            << c.gap << " " << c.dates.back();
    }
}

TEST(FindSessions, FirstAndLastFiveAndTheWarmUpOfLongSessions) {
    std::vector<RaceSpec> list;
    // Each call adds one session on its own day, at 10:00, 10:01 and so on; a day apart is far
    // above the default gap.
    auto session = [&](const std::string& day, const std::vector<int>& speeds) {
        for (std::size_t i = 0; i < speeds.size(); ++i)
            list.push_back(At(day + " 10:" + (i < 10 ? "0" : "") + std::to_string(i) + ":00", speeds[i]));
    };
    session("01.03.2011", {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});  // 12 races: +7
    session("02.03.2011", {200, 210, 220});                                     // 3 races: all in both fives
    session("03.03.2011", {300, 300, 300, 300, 600, 900, 900, 900, 900});       // 9 races: too short
    session("04.03.2011", {400, 400, 400, 400, 401, 400, 400, 401, 401, 402});  // 10 races: +0.6
    RaceView races(list);
    Sessions found = FindSessions(races.view());
    ASSERT_EQ(found.sessions.size(), 4u);

    const Session& three = found.sessions[1];
    EXPECT_EQ(three.first, 12);
    EXPECT_EQ(three.last, 14);
    EXPECT_EQ(three.firstFiveMean(), 210.0);
    EXPECT_EQ(three.lastFiveMean(), 210.0);
    Table table = SessionsTable(races.view(), found);
    // cell takes the column first: column 7 holds the first five, column 8 the last five, and row
    // 1 is the first session. 100…104 give 102 and 107…111 give 109, a change of +7. The nine
    // races share 600 and give 1800 / 5 and 4200 / 5.
    EXPECT_EQ(table.cell(7, 1), "102,00");
    EXPECT_EQ(table.cell(8, 1), "109,00");
    EXPECT_EQ(table.cell(7, 3), "360,00");  // the fives share the middle race
    EXPECT_EQ(table.cell(8, 3), "840,00");
    EXPECT_EQ(table.cell(7, 4), "400,20");
    EXPECT_EQ(table.cell(8, 4), "400,80");

    // Only sessions of 10 races or more count, here the first and the fourth; their changes of 7
    // and 0,6 average to 3,8.
    EXPECT_EQ(found.warmUp.sessions, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(found.warmUp.change, (std::vector<double>{7.0, 0.6}));
    EXPECT_EQ(found.warmUp.mean, 3.8);
}

TEST(FindSessions, NoLongSessionLeavesTheWarmUpEmpty) {
    RaceView races({At("01.03.2011 10:00:00"), At("01.03.2011 10:01:00")});
    Sessions found = FindSessions(races.view());
    EXPECT_TRUE(found.warmUp.change.empty());
    EXPECT_TRUE(std::isnan(found.warmUp.mean));

    RaceView none({});
    EXPECT_TRUE(FindSessions(none.view()).sessions.empty());
    EXPECT_EQ(TableText(BuildSessionsTable(none.view())), Cp(kHeader.c_str()));
}

TEST(SessionGapFromText, AcceptsWholeMinutesFromOneToADay) {
    EXPECT_EQ(SessionGapFromText("1"), 1);
    EXPECT_EQ(SessionGapFromText("1440"), 1440);
    // Only whole minutes from 1 to 1440 inclusive are accepted. A trailing space, a fraction or a
    // number far above the range fails with the same message, which quotes the text.
    for (const char* bad : {"0", "1441", "-30", "", "30 ", "abc", "2.5", "99999999999"}) {
        try {
            SessionGapFromText(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const TableBuildError& e) {
            EXPECT_EQ(std::string(e.what()),
                      Cp("Перерыв между сессиями задается целым числом минут от 1 до 1440: ") + bad);
        }
    }
    RaceView races({At("01.03.2011 10:00:00")});
    // FindSessions checks the gap itself as well, not only the text parser.
    EXPECT_THROW(FindSessions(races.view(), 0), TableBuildError);
    EXPECT_THROW(FindSessions(races.view(), 1441), TableBuildError);
}

TEST(BuildSessionsTable, ShowsTheDateTimeCellsOfTheAnalysedRangeAsTheyStand) {
    std::vector<test::Race> list =
        test::RacesAt({300, 280, 310, 290, 300, 300, 300, 300, 300, 300, 300, 300, 300});
    // The range "12" leaves out the first of the 13 races, and the dates keep the forms they were
    // written in.
    list[0].date = "01.03.2011 9:00";  // outside the range
    list[1].date = "01.03.2011 9:05";
    list[2].date = "1.3.2011 9:20";
    list[2].percent = "1,25";
    Workspace ws;
    LoadStatisticsBytes(ws.source, test::StatsText(list));
    DeleteGridRowsWithEmptyCell(ws.source, 1);
    AnalysisOptions options;
    options.rangeText = "12";
    RunAnalysis(ws, options);
    // Error percent 1,25 is read with its decimal comma, and (0,5 + 1,25) / 2 = 0,875 is shown as
    // 0,88. The 40 minutes from 9:20 to 10:00:00 put the ten races after it into a session of
    // their own.
    EXPECT_EQ(TableText(BuildSessionsTable(ReadAnalysedRaces(ws))),
              Cp((kHeader +
                  "1;01.03.2011 9:05;1.3.2011 9:20;2;2 м 0 с;295,00;310;295,00;295,00;0,88\r\n"
                  "2;01.03.2011 10:00:00;01.03.2011 10:00:00;10;10 м 0 с;299,00;300;298,00;300,00;0,50\r\n")
                     .c_str()));
}

}  // namespace
}  // namespace dovin
