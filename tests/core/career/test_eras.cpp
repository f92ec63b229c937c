/*
 * Checks eras. ParseEraBoundaries reads comma-separated dates, each with an optional =name, into
 * boundaries sorted by day. EraOfDay returns the index of the last boundary on or before a day, or
 * −1 before the first. EraDates and EraName describe an era by that index, EraBoundariesText
 * writes the list back, IsEraName limits names, and LastDayOfPeriod finds the end of days, weeks,
 * months and years.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calendar.h"
#include "Cp1251.h"
#include "Eras.h"
#include "PeriodsTable.h"

namespace dovin {
namespace {

std::int64_t Day(int year, int month, int day) {
    return DayNumber({year, month, day});
}

// A parse failure fails the test with the parser's message and yields no boundaries.
std::vector<EraBoundary> Boundaries(const char* utf8) {
    std::string error;
    auto boundaries = ParseEraBoundaries(utf8, error);
    EXPECT_TRUE(boundaries) << error;
    return boundaries.value_or(std::vector<EraBoundary>{});
}

TEST(Eras, DayFallsInTheEraOfTheLastBoundaryNotAfterIt) {
    // Given out of order, the boundaries are sorted, so 01.01.2013 becomes era 0 and the named
    // 01.06.2013 becomes era 1.
    const std::vector<EraBoundary> eras = Boundaries("01.06.2013=Вторая,01.01.2013");
    struct Case {
        std::int64_t day;
        std::ptrdiff_t era;
    };
    const Case cases[] = {
        {Day(1970, 1, 1), -1},  {Day(2012, 12, 31), -1}, {Day(2013, 1, 1), 0},
        {Day(2013, 5, 31), 0}, {Day(2013, 6, 1), 1},    {Day(2099, 1, 1), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EraOfDay(eras, c.day), c.era) << DateText(DateOfDay(c.day));
    // With no boundaries, every day is in era −1.
    EXPECT_EQ(EraOfDay({}, Day(2013, 1, 1)), -1);
}

TEST(Eras, DatesRunFromTheBoundaryToTheDayBeforeTheNext) {
    // 29.02.2012 shows the day before a boundary falling on a leap day. Era −1 has no start and
    // the last era no end. Unnamed eras are named by their bounds: 'до' plus the first boundary
    // for era −1, and 'с' plus the era's own start otherwise.
    const std::vector<EraBoundary> eras = Boundaries("01.03.2012,01.01.2013=Вторая,01.06.2013");
    struct Case {
        std::ptrdiff_t era;
        std::optional<std::int64_t> from, to;
        std::string name;
    };
    const Case cases[] = {
        {-1, std::nullopt, Day(2012, 2, 29), "до 01.03.2012"},
        {0, Day(2012, 3, 1), Day(2012, 12, 31), "с 01.03.2012"},
        {1, Day(2013, 1, 1), Day(2013, 5, 31), "Вторая"},
        {2, Day(2013, 6, 1), std::nullopt, "с 01.06.2013"},
    };
    for (const Case& c : cases) {
        const DateSelection dates = EraDates(eras, c.era);
        EXPECT_EQ(dates.from, c.from) << c.era;
        EXPECT_EQ(dates.to, c.to) << c.era;
        EXPECT_FALSE(dates.days) << c.era;
        EXPECT_EQ(EraName(eras, c.era), Cp1251FromUtf8(c.name)) << c.era;
        // Every day of the era, and no other, falls in it.
        if (c.from) {
            EXPECT_EQ(EraOfDay(eras, *c.from), c.era);
            EXPECT_EQ(EraOfDay(eras, *c.from - 1), c.era - 1);
        }
        if (c.to) {
            EXPECT_EQ(EraOfDay(eras, *c.to), c.era);
            EXPECT_EQ(EraOfDay(eras, *c.to + 1), c.era + 1);
        }
    }
    // Without boundaries the one era holds every day and has no name.
    EXPECT_TRUE(EraDates({}, -1).empty());
    EXPECT_EQ(EraName({}, -1), "");
}

TEST(Eras, TextReadsBackAsTheSameBoundaries) {
    // Dates may also be written as yyyy-mm-dd. Of two boundaries on one day, the first is kept
    // with its name, and the text comes back sorted, as dd.mm.yyyy and without '=' for an unnamed
    // era.
    const std::vector<EraBoundary> eras = Boundaries("2013-06-01,01.01.2013=Новая клавиатура,01.01.2013=Повтор");
    const std::string text = EraBoundariesText(eras);
    EXPECT_EQ(text, "01.01.2013=Новая клавиатура,01.06.2013");
    const std::vector<EraBoundary> again = Boundaries(text.c_str());
    ASSERT_EQ(again.size(), eras.size());
    for (std::size_t i = 0; i < eras.size(); ++i) {
        EXPECT_EQ(again[i].day, eras[i].day);
        EXPECT_EQ(again[i].name, eras[i].name);
    }
    EXPECT_EQ(EraBoundariesText({}), "");
}

// A name must be representable in Windows-1251 and hold none of the separators ';', ',' and '=';
// the empty name is allowed.
TEST(Eras, NameMustFitWindows1251WithoutSeparators) {
    for (const char* good : {"", "Новая клавиатура", "QWERTY (2)", "«ёлка» — №1"})
        EXPECT_TRUE(IsEraName(good)) << good;
    // A line break or a tab would split the periods table's row; no control character is a name's.
    for (const char* wrong : {"a;b", "a,b", "a=b", "\xE6\x97\xA5", "\xFF", "😀", "a\r\nb", "a\nb", "a\rb", "a\tb",
                              "\x01", "a\x7F"})
        EXPECT_FALSE(IsEraName(wrong)) << wrong;
}

// A week ends six days after its first day, here across a new year; months end on the 28th, 29th
// or 31st as the year and month require.
TEST(PeriodLastDay, EndsWhereTheNextPeriodStarts) {
    struct Case {
        PeriodKind kind;
        std::int64_t first, last;
    };
    const Case cases[] = {
        {PeriodKind::Day, Day(2012, 2, 29), Day(2012, 2, 29)},
        {PeriodKind::Week, Day(2012, 12, 31), Day(2013, 1, 6)},
        {PeriodKind::Month, Day(2012, 2, 1), Day(2012, 2, 29)},
        {PeriodKind::Month, Day(2013, 2, 1), Day(2013, 2, 28)},
        {PeriodKind::Month, Day(2012, 12, 1), Day(2012, 12, 31)},
        {PeriodKind::Year, Day(2012, 1, 1), Day(2012, 12, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastDayOfPeriod(c.first, c.kind), c.last) << DateText(DateOfDay(c.first));
}

}  // namespace
}  // namespace dovin
