/*
 * Checks how races are grouped into periods and eras and written as a table. Each row counts the
 * races, sums race time, averages speed and error percent, takes the best speed, and counts
 * records and days with races. YearEnd gives five races around a new year out of date order, and
 * every grouping test uses them. ParseEraBoundaries turns the era option into sorted boundaries
 * for BuildEraRows, and rejects what it cannot read with an error in the shown language.
 */
#include <gtest/gtest.h>

#include <string>

#include "Calendar.h"
#include "Cp1251.h"
#include "GridOps.h"
#include "Language.h"
#include "PeriodsTable.h"
#include "RaceView.h"

namespace dovin {
namespace {

// Written as UTF-8 and turned to Windows-1251 by Cp1251FromUtf8 before comparing, like the
// expected rows.
const std::string kHeader =
    "Период;Начало;Заездов;Чистое время;Ср Скорость;Max Скорости;Ср % ошибок;Рекордов;Дней с заездами;"
    "Время в сек\r\n";

// Races around a year end, their dates out of order: 30.12.2012 (a Sunday) comes after
// 31.12.2012, and 31.12.2012 comes back last. The first and the fourth race are records.
test::RaceView YearEnd() {
    // Each race is a date-time, speed, error percent and race time in seconds.
    test::RaceView races({
        {"31.12.2012 10:00:00", 300, 1.0, 60},
        {"30.12.2012 09:00:00", 200, 2.0, 30},
        {"06.01.2013 23:00:00", 401, 0.5, 3600},
        {"07.01.2013 00:00:00", 500, 3.0, 90000},
        {"31.12.2012 20:00:00", 350, 1.5, 61},
    });
    // Records are set on the view by race index, not read from the races.
    races.view().records = {0, 3};
    return races;
}

TEST(PeriodsTable, OneRowPerPeriodInCalendarOrder) {
    struct Case {
        PeriodKind kind;
        std::string rows;
    };
    // For 31.12.2012, speeds 300 and 350 give 325,00, times 60 + 61 give 121 s, and errors 1,0 and
    // 1,5 give 1,25; race 0 is its one record. The week 2013-W01 adds 06.01.2013: 1051 / 3 =
    // 350,33 over 3721 s on 2 days.
    const Case cases[] = {
        {PeriodKind::Day,
         "30.12.2012;30.12.2012;1;30 с;200,00;200;2,00;0;1;30\r\n"
         "31.12.2012;31.12.2012;2;2 м 1 с;325,00;350;1,25;1;1;121\r\n"
         "06.01.2013;06.01.2013;1;1 ч 0 м 0 с;401,00;401;0,50;0;1;3600\r\n"
         "07.01.2013;07.01.2013;1;1 д 1 ч 0 м 0 с;500,00;500;3,00;1;1;90000\r\n"},
        // 31.12.2012 is a Monday and belongs to the week of 3 January 2013.
        {PeriodKind::Week,
         "2012-W52;24.12.2012;1;30 с;200,00;200;2,00;0;1;30\r\n"
         "2013-W01;31.12.2012;3;1 ч 2 м 1 с;350,33;401;1,00;1;2;3721\r\n"
         "2013-W02;07.01.2013;1;1 д 1 ч 0 м 0 с;500,00;500;3,00;1;1;90000\r\n"},
        {PeriodKind::Month,
         "12.2012;01.12.2012;3;2 м 31 с;283,33;350;1,50;1;2;151\r\n"
         "01.2013;01.01.2013;2;1 д 2 ч 0 м 0 с;450,50;500;1,75;1;2;93600\r\n"},
        {PeriodKind::Year,
         "2012;01.01.2012;3;2 м 31 с;283,33;350;1,50;1;2;151\r\n"
         "2013;01.01.2013;2;1 д 2 ч 0 м 0 с;450,50;500;1,75;1;2;93600\r\n"},
    };
    test::RaceView races = YearEnd();
    for (const Case& c : cases)
        EXPECT_EQ(TableText(BuildPeriodsTable(races.view(), c.kind)), Cp1251FromUtf8(kHeader + c.rows))
            << static_cast<int>(c.kind);
}

TEST(PeriodsTable, MonthsByDefaultAndTheWindowGetsTypedRows) {
    test::RaceView races = YearEnd();
    EXPECT_EQ(TableText(BuildPeriodsTable(races.view())),
              TableText(BuildPeriodsTable(races.view(), PeriodKind::Month)));
    // Typed rows hold unrounded values, so the mean is compared exactly with 1051.0 / 3, and
    // firstDay of the week is its Monday.
    const std::vector<PeriodRow> rows = BuildPeriodRows(races.view(), PeriodKind::Week);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].firstDay, DayNumber({2012, 12, 31}));
    EXPECT_EQ(rows[1].races, 3);
    EXPECT_EQ(rows[1].meanSpeed, 1051.0 / 3);
    EXPECT_EQ(BuildPeriodRows(test::RaceView({}).view(), PeriodKind::Day).size(), 0u);
}

TEST(PeriodsTable, TheOptionNamesTheKind) {
    EXPECT_EQ(PeriodKindFromName("day"), PeriodKind::Day);
    EXPECT_EQ(PeriodKindFromName("week"), PeriodKind::Week);
    EXPECT_EQ(PeriodKindFromName("month"), PeriodKind::Month);
    EXPECT_EQ(PeriodKindFromName("year"), PeriodKind::Year);
    // Names match only in lower case and without spaces.
    for (const char* wrong : {"", "Month", "months", "quarter", "day "})
        EXPECT_EQ(PeriodKindFromName(wrong), std::nullopt) << wrong;
}

TEST(EraRows, SplitTheRacesAtSortedBoundariesAndNameThem) {
    std::string error;
    // Unsorted, 07.01.2013 given twice (its first name stays), a last era without races.
    const auto boundaries = ParseEraBoundaries("07.01.2013=Новая,31.12.2012,2013-01-07=Повтор,01.06.2013", error);
    ASSERT_TRUE(boundaries) << error;
    // Three boundaries remain once the repeated day is dropped, since both date forms read as the
    // same day.
    ASSERT_EQ(boundaries->size(), 3u);
    test::RaceView races = YearEnd();
    // The era before the first boundary is named with "до" and that boundary. An unnamed boundary
    // starts an era named with "с". A named boundary gives its era its name, and the era from
    // 01.06.2013 has no races and so no row.
    EXPECT_EQ(TableText(PeriodsTable(BuildEraRows(races.view(), *boundaries))),
              Cp1251FromUtf8(kHeader +
                             "до 31.12.2012;30.12.2012;1;30 с;200,00;200;2,00;0;1;30\r\n"
                             "с 31.12.2012;31.12.2012;3;1 ч 2 м 1 с;350,33;401;1,00;1;2;3721\r\n"
                             "Новая;07.01.2013;1;1 д 1 ч 0 м 0 с;500,00;500;3,00;1;1;90000\r\n"));
}

TEST(EraRows, TheFirstEraStartsOnItsEarliestRace) {
    std::string error;
    const auto boundaries = ParseEraBoundaries("01.01.2014", error);
    ASSERT_TRUE(boundaries);
    test::RaceView races = YearEnd();
    const std::vector<PeriodRow> rows = BuildEraRows(races.view(), *boundaries);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, Cp1251FromUtf8("до 01.01.2014"));
    // The first era has no start of its own, so its first day is the earliest race, 30.12.2012,
    // though that race is second in the list.
    EXPECT_EQ(rows[0].firstDay, DayNumber({2012, 12, 30}));
    EXPECT_EQ(rows[0].races, 5);
}

TEST(ParseEraBoundaries, RefusesDatesAndNamesThatDoNotFit) {
    // Empty text, an impossible date, an empty last entry, names with ";" or a second "=", and two
    // names of raw bytes all fail, each with an error.
    for (const char* wrong : {"", "31.02.2012", "01.01.2012,", "01.01.2012=a;b", "01.01.2012=a=b",
                              "01.01.2012=\xE6\x97\xA5", "01.01.2012=\xFF"}) {
        std::string error;
        EXPECT_FALSE(ParseEraBoundaries(wrong, error)) << wrong;
        EXPECT_FALSE(error.empty()) << wrong;
    }
    // The error quotes the name readably, its control bytes shown, in the shown language.
    std::string error;
    // The shown language is global state. The message keeps the language of its call even after
    // Russian is set back.
    SetShownLanguage(Language::English);
    EXPECT_FALSE(ParseEraBoundaries("01.06.2012=a\r\nb", error));
    SetShownLanguage(Language::Russian);
    EXPECT_EQ(error,
              "an era's name must be Windows-1251 text without \";\", \",\", \"=\" or control characters: "
              "\"a\\r\\nb\"");
    EXPECT_FALSE(ParseEraBoundaries("01.06.2012=a\r\nb", error));
    EXPECT_EQ(error,
              "название эпохи должно быть текстом Windows-1251 без \";\", \",\", \"=\" и управляющих "
              "символов: \"a\\r\\nb\"");
}

}  // namespace
}  // namespace dovin
