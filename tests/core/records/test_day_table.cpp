/*
 * Tests for BuildDayTable, which turns a table of races into one summary row per day. Each test
 * builds the source rows with the RaceTable helper and On, then reads cells back as cell(column,
 * row), with row 0 as the header. Consecutive races are grouped by date text. A range text picks
 * either every race or only the last N. The tests cover the summary figures (count, time,
 * extremes, means), the range parsing and its errors, rejection of non-integer number cells, and
 * rebuilding into an already used table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayTable.h"
#include "GridOps.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::Race;
using test::RaceTable;
using test::RowLine;

// Moves each text into the Race, so one call fills all four fields a test cares about.
Race On(std::string date, std::string time, std::string speed, std::string errors) {
    Race race;
    race.date = std::move(date);
    race.time = std::move(time);
    race.speedText = std::move(speed);
    race.errors = std::move(errors);
    return race;
}

// The eleven columns are indexed 0 to 10 in the cell() checks below: 0 day number, 1 date, 2 race
// count, 3 time as text, 4 and 5 max and min speed, 6 mean speed, 7 and 8 max and min errors, 9
// mean errors, 10 total seconds.
const std::string kHeader =
    "Дней;Дата;Заездов;Чистое время;Max Скорости;Min Скорости;Ср Скорость;Max Ошибок;"
    "Min Ошибок;Ср Ошибок;Время в сек\r\n";

// Builds into a fresh table, so the result holds only what one BuildDayTable call writes.
Table Days(const Table& source, const std::string& range) {
    Table out;
    BuildDayTable(source, range, out);
    return out;
}

// The range text that selects every race; only this exact text is accepted as a word, and a
// capitalised variant is refused further down.
const std::string kAll = Cp("все");

TEST(BuildDayTable, GroupsRunsOfEqualDatesIntoNumberedDayRows) {
    // The first two dates differ only after the tenth character and merge into one day. The fourth
    // race repeats the first day but follows a different day, so it gets its own row 3. Time: 3600
    // + 61 = 3661 s is 1 h 1 m 1 s, and 90000 s is 86400 + 3600, one day and one hour.
    Table source = RaceTable(
        {On("01.03.2011 10:00:00", "3600", "300", "1"), On("01.03.2011 23:59:59", "61", "301", "2"),
         On("02.03.2011 00:00:01", "59", "412", "0"), On("01.03.2011 08:00:00", "90000", "280", "5")});
    Table days = Days(source, kAll);
    EXPECT_EQ(TableText(days),
              Cp(kHeader + "1;01.03.2011;2;1 ч 1 м 1 с;301;300;300,50;2;1;1,50;3661\r\n"
                           "2;02.03.2011;1;59 с;412;412;412,00;0;0;0,00;59\r\n"
                           "3;01.03.2011;1;1 д 1 ч 0 м 0 с;280;280;280,00;5;5;5,00;90000\r\n"));
}

TEST(BuildDayTable, MeansAreRealQuotientsWithTwoDecimals) {
    Table source = RaceTable({On("05.05.2012 1", "10", "300", "1"), On("05.05.2012 2", "10", "301", "2"),
                              On("05.05.2012 3", "10", "301", "2")});
    Table days = Days(source, kAll);
    // Two rows means the header plus one day, because all three dates share their first ten
    // characters.
    ASSERT_EQ(days.rowCount(), 2);
    // Speeds 300 + 301 + 301 = 902, and 902 / 3 = 300.666…, rounded to two decimals with a comma.
    EXPECT_EQ(days.cell(6, 1), "300,67");
    // Errors 1 + 2 + 2 = 5, and 5 / 3 = 1.666…, shown as 1,67.
    EXPECT_EQ(days.cell(9, 1), "1,67");

    Table two = Days(RaceTable({On("05.05.2012", "1", "300", "0"), On("05.05.2012", "1", "301", "0")}), kAll);
    EXPECT_EQ(two.cell(6, 1), "300,50");
}

TEST(BuildDayTable, ExtremesStartFromTheirStartValues) {
    struct Case {
        std::vector<std::string> speeds, errors;
        std::string maxSpeed, minSpeed, maxErrors, minErrors;
    };
    // Maxima start from 0 and minima from 2000, so values above 2000 never lower the minimum and
    // negative values never raise the maximum.
    const Case cases[] = {
        {{"2500", "2600"}, {"2000", "2100"}, "2600", "2000", "2100", "2000"},  // 2000 is the ceiling of
                                                                               // minima
        {{"-5", "-7"}, {"-1", "-3"}, "0", "-7", "0", "-3"},                    // 0 the floor of maxima
        {{"412"}, {"3"}, "412", "412", "3", "3"},
    };
    for (const Case& c : cases) {
        std::vector<Race> races;
        for (std::size_t i = 0; i < c.speeds.size(); ++i)
            races.push_back(On("07.07.2017", "5", c.speeds[i], c.errors[i]));
        Table days = Days(RaceTable(races), kAll);
        // The first speed is streamed only to tell the cases apart in a failure message.
        EXPECT_EQ(days.cell(4, 1), c.maxSpeed) << c.speeds[0];
        EXPECT_EQ(days.cell(5, 1), c.minSpeed) << c.speeds[0];
        EXPECT_EQ(days.cell(7, 1), c.maxErrors) << c.speeds[0];
        EXPECT_EQ(days.cell(8, 1), c.minErrors) << c.speeds[0];
    }
}

TEST(BuildDayTable, TheLastNRacesMayBeginInTheMiddleOfADay) {
    Table source = RaceTable({On("01.03.2011 1", "1", "100", "9"), On("02.03.2011 1", "1", "200", "1"),
                              On("02.03.2011 2", "1", "210", "2"), On("02.03.2011 3", "1", "220", "3"),
                              On("03.03.2011 1", "1", "230", "4")});
    // The last three races are 02.03 #2, 02.03 #3 and 03.03 #1. The first race of 02.03 is left
    // out, so that day counts 2 races, speeds 210 and 220 (mean 215), errors 2 and 3 (mean 2,5)
    // and 2 s.
    Table days = Days(source, "3");
    ASSERT_EQ(days.rowCount(), 3);
    EXPECT_EQ(RowLine(days, 1), "1;02.03.2011;2;2 " + Cp("с") + ";220;210;215,00;3;2;2,50;2");
    EXPECT_EQ(days.cell(1, 2), "03.03.2011");

    // Five is exactly the number of races, so it yields the same three days as kAll, plus the
    // header.
    EXPECT_EQ(Days(source, "5").rowCount(), 4);
    EXPECT_EQ(Days(source, kAll).rowCount(), 4);
}

TEST(BuildDayTable, ComparesAndShowsShortDateTextsWhole) {
    Table source =
        RaceTable({On("1.3.2011", "1", "100", "0"), On("1.3.2011", "1", "100", "0"),
                   On("1.3.2011 9", "1", "100", "0"), On("", "1", "100", "0"), On("", "1", "100", "0")});
    Table days = Days(source, kAll);
    // Five races give three days: "1.3.2011" twice, "1.3.2011 9" once, and the two empty dates
    // together as one day.
    ASSERT_EQ(days.rowCount(), 4);
    EXPECT_EQ(days.cell(1, 1), "1.3.2011");
    EXPECT_EQ(days.cell(2, 1), "2");
    EXPECT_EQ(days.cell(1, 2), "1.3.2011 9");
    EXPECT_EQ(days.cell(1, 3), "");
    EXPECT_EQ(days.cell(2, 3), "2");
}

TEST(BuildDayTable, SumsTimeBeyondThe32BitRange) {
    Table source =
        RaceTable({On("09.09.2019", "2000000000", "100", "0"), On("09.09.2019", "2000000000", "100", "0")});
    Table days = Days(source, kAll);
    // 4000000000 exceeds the signed 32-bit maximum of 2147483647, so the sum must use a wider
    // type.
    EXPECT_EQ(days.cell(10, 1), "4000000000");
    // 4000000000 / 86400 = 46296 days, remainder 25600 s; that is 7 h (25200 s) plus 400 s, which
    // is 6 m 40 s.
    EXPECT_EQ(days.cell(3, 1), Cp("46296 д 7 ч 6 м 40 с"));
}

TEST(BuildDayTable, RefusesRangesThatCannotBeFormed) {
    Table source = RaceTable({On("01.01.2020", "1", "1", "1"), On("02.01.2020", "1", "1", "1")});
    struct Case {
        std::string range;
        std::string message;  // empty: no error
        int rows;
    };
    // The source holds two races. Asking for more than that, or giving text that is not an
    // integer, throws TableBuildError. "2" gives the header plus two days, while "0" and negative
    // counts give the header alone.
    const Case cases[] = {
        {"3", Cp("Нельзя взять последние 3 заездов: в таблице их только 2"), 0},
        {"abc", Cp("'abc' не является допустимым целым числом"), 0},
        {Cp("Все"), Cp("'Все' не является допустимым целым числом"), 0},
        {"", Cp("'' не является допустимым целым числом"), 0},
        {"2", "", 3},
        {"0", "", 1},
        {"-4", "", 1},
    };
    for (const Case& c : cases) {
        Table out;
        if (c.message.empty()) {
            BuildDayTable(source, c.range, out);
            EXPECT_EQ(out.rowCount(), c.rows) << c.range;
            // Even with no day rows, the header is written.
            EXPECT_EQ(out.cell(0, 0), Cp("Дней"));
            continue;
        }
        try {
            BuildDayTable(source, c.range, out);
            ADD_FAILURE() << "no error for " << c.range;
        } catch (const TableBuildError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(BuildDayTable, FailsOnANumberCellOfTheRangeThatIsNoInteger) {
    for (int col : {2, 3, 4}) {
        std::vector<Race> races = {On("01.01.2020", "1", "1", "1"), On("01.01.2020", "1", "1", "1"),
                                   On("01.01.2020", "1", "1", "1")};
        Table source = RaceTable(races);
        // Row 2 lies inside the full range, so a non-integer in any of columns 2 to 4 there must
        // throw.
        source.setCell(col, 2, "1.5");
        EXPECT_THROW(Days(source, kAll), TableBuildError) << col;
        // Above the range it is never read.
        source.setCell(col, 2, "1");
        source.setCell(col, 1, "x");
        // With range "2" only rows 2 and 3 are read, so the "x" in row 1 does no harm. The single
        // day has a count of 2.
        EXPECT_EQ(Days(source, "2").cell(2, 1), "2") << col;
    }
}

TEST(BuildDayTable, ARebuildDropsTheDaysOfThePreviousBuild) {
    Table out;
    BuildDayTable(RaceTable({On("01.01.2020", "1", "1", "1"), On("02.01.2020", "1", "1", "1"),
                             On("03.01.2020", "1", "1", "1")}),
                  kAll, out);
    ASSERT_EQ(out.rowCount(), 4);
    // The second build must replace the three earlier days, not write over the first and keep the
    // rest.
    BuildDayTable(RaceTable({On("04.01.2020", "1", "1", "1")}), kAll, out);
    EXPECT_EQ(TableText(out), Cp(kHeader + "1;04.01.2020;1;1 с;1;1;1,00;1;1;1,00;1\r\n"));
}

}  // namespace
}  // namespace dovin
