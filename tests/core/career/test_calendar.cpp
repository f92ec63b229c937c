/*
 * Tests the calendar arithmetic: day numbers counted from 1 January 1970, weekdays with Monday as
 * 0, and ISO weeks. Also tests how ReadAnalysedRaces builds races from a workspace after
 * RunAnalysis, either from the races the analysis kept or by reading the cells again. The two ways
 * must agree field by field. A failed analysis must clear what an earlier one kept.
 */
#include <gtest/gtest.h>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "Calendar.h"
#include "Loader.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

TEST(Calendar, DayNumbersRoundTripAndKnowTheirWeekdays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    // Worked: 41 years from 1970 to 2010 give 41 × 365 + 10 leap days = 14975 days, and January
    // plus February 2011 add 59, giving 15034.
    EXPECT_EQ(DayNumber({2011, 3, 1}), 15034);
    EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
    EXPECT_EQ(Weekday(DayNumber({2011, 3, 1})), 1);    // a Tuesday
    // 1969-12-29 is day −3, and 1970-01-01 has weekday 3. This checks that the weekday comes out
    // right for days before day 0.
    EXPECT_EQ(Weekday(DayNumber({1969, 12, 29})), 0);  // a Monday before day 0
    // Steps of 97 days from year 1 to year 9999 check the round trip at many positions in the
    // month and the year.
    for (std::int64_t day = DayNumber({1, 1, 1}); day <= DayNumber({9999, 12, 31}); day += 97) {
        CivilDate date = DateOfDay(day);
        ASSERT_EQ(DayNumber(date), day);
    }
    EXPECT_EQ(DateText(DateOfDay(DayNumber({2012, 2, 29}) + 1)), "01.03.2012");
}

TEST(Calendar, IsoWeeksBelongToTheYearOfTheirThursday) {
    struct Case {
        CivilDate date;
        int weekYear, week;
    };
    // 2012-12-31 falls in week 1 of 2013, and 2011-01-01 falls in week 52 of 2010. 2015 has a week
    // 53, which runs from 28 December to 3 January.
    const Case cases[] = {
        {{2012, 12, 31}, 2013, 1}, {{2011, 1, 1}, 2010, 52}, {{2011, 3, 1}, 2011, 9},
        {{2015, 12, 31}, 2015, 53}, {{2016, 1, 3}, 2015, 53}, {{2016, 1, 4}, 2016, 1},
    };
    for (const Case& c : cases) {
        const IsoWeek week = IsoWeekOf(DayNumber(c.date));
        EXPECT_EQ(week.year, c.weekYear) << DateText(c.date);
        EXPECT_EQ(week.week, c.week) << DateText(c.date);
        // Each week starts on a Monday and holds the date: its first day is at most the date and
        // less than the date plus 7.
        EXPECT_EQ(Weekday(FirstDayOfIsoWeek(week.year, week.week)), 0);
        EXPECT_LE(FirstDayOfIsoWeek(week.year, week.week), DayNumber(c.date));
        EXPECT_GT(FirstDayOfIsoWeek(week.year, week.week) + 7, DayNumber(c.date));
    }
}

TEST(AnalysedRaces, ReadsTheRangeOfTheLastAnalysisWithItsRecords) {
    std::vector<test::Race> races = test::RacesAt({300, 280, 310, 290, 320, 300, 300, 300, 300, 300, 300, 300,
                                                   330, 100});
    races[13].date = "02.03.2011 7:05";
    races[13].percent = "1,25";
    Workspace ws;
    test::OpenStatsText(ws, test::StatsText(races));
    AnalysisOptions options;
    // A range of 13 over 14 races leaves out the first race, so the view starts at source row 2
    // and ends at row 14.
    options.rangeText = "13";
    RunAnalysis(ws, options);

    AnalysedRaces view = ReadAnalysedRaces(ws);
    ASSERT_EQ(view.races.size(), 13u);
    EXPECT_EQ(view.races.front().row, 2);
    EXPECT_EQ(view.races.front().speed, 280);
    const Race& last = view.races.back();
    EXPECT_EQ(last.row, 14);
    EXPECT_EQ(last.dateTime, "02.03.2011 7:05");
    EXPECT_EQ(last.dateText(), "02.03.2011");
    // A moment is counted in seconds from day 0: the day times 86400, plus 7 hours and 5 minutes.
    EXPECT_EQ(last.moment, DayNumber({2011, 3, 2}) * 86400 + 7 * 3600 + 5 * 60);
    EXPECT_EQ(last.day(), DayNumber({2011, 3, 2}));
    EXPECT_EQ(last.errorPercent, 1.25);
    EXPECT_EQ(last.raceTime, 60);
    EXPECT_EQ(last.errors, 1);
    // Records of the range: 280, 310, 320, 330 at range positions 0, 1, 3, 11.
    EXPECT_EQ(view.records, (std::vector<std::int32_t>{0, 1, 3, 11}));
}

// The window keeps what its analysis read; the export commands read the cells again. Both
// must give the same races, field by field.
TEST(AnalysedRaces, KeptValuesGiveTheRacesThatReadingTheCellsGives) {
    struct Case {
        const char* sample;
        const char* range;
    };
    const Case cases[] = {{"beginner", "все"}, {"normal", "все"}, {"veteran", "все"}, {"veteran", "777"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.range);
        Workspace kept, read;
        read.keepRaces = false;
        AnalysisOptions options;
        // The range text is passed in Windows-1251, the same form as the Russian texts in the
        // catalogue.
        options.rangeText = Cp1251FromUtf8(c.range);
        for (Workspace* ws : {&kept, &read}) {
            OpenStatistics(*ws, std::string(DOVIN_SAMPLES_DIR) + "/" + c.sample + ".csv");
            RunAnalysis(*ws, options);
        }
        ASSERT_EQ(kept.races.size(), static_cast<std::size_t>(kept.range.count));
        ASSERT_EQ(read.races.size(), 0u);
        const AnalysedRaces fromKept = ReadAnalysedRaces(kept), fromCells = ReadAnalysedRaces(read);
        ASSERT_EQ(fromKept.races.size(), fromCells.races.size());
        ASSERT_GT(fromKept.races.size(), 0u);
        for (std::size_t k = 0; k < fromKept.races.size(); ++k) {
            const Race& a = fromKept.races[k];
            const Race& b = fromCells.races[k];
            // All fields except source are compared in a single assertion, so the first race that
            // differs stops this case and names its date.
            ASSERT_TRUE(a.moment == b.moment && a.dateTime == b.dateTime && a.errorPercent == b.errorPercent &&
                        a.row == b.row && a.raceTime == b.raceTime && a.speed == b.speed && a.errors == b.errors)
                << "race " << k << ": " << b.dateTime;
        }
        EXPECT_EQ(fromKept.records, fromCells.records);
    }
}

// An analysis that fails keeps nothing of the one before: the view is read from the cells
// again and refuses the cell that does not read.
TEST(AnalysedRaces, AFailedAnalysisLeavesNoValuesOfTheOneBefore) {
    std::vector<test::Race> races = test::RacesAt({300, 280, 310, 290, 320, 300, 300, 300, 300, 300, 300, 300, 330});
    Workspace ws;
    test::OpenStatsText(ws, test::StatsText(races));
    RunAnalysis(ws, AnalysisOptions());
    ASSERT_EQ(ws.races.size(), races.size());

    // A percent that does not read as a number makes the second analysis throw.
    races.back().percent = "много";
    test::OpenStatsText(ws, test::StatsText(races));
    EXPECT_THROW(RunAnalysis(ws, AnalysisOptions()), StatisticsFileError);
    // The failed analysis leaves no races, although the one before it kept 13.
    EXPECT_EQ(ws.races.size(), 0u);
    // With nothing kept, the view falls back to the cells and throws on the same unreadable cell.
    EXPECT_THROW(ReadAnalysedRaces(ws), StatisticsFileError);
}

}  // namespace
}  // namespace dovin
