/*
 * Tests the helpers that turn table text into numbers and numbers back into text. They cover
 * strict 32-bit integers, percentages with either decimal separator, comma-only reals, day-first
 * dates with optional times, the chart's short date label and plain integer text. Most tests are
 * tables of inputs and expected optional results, where nullopt means the text is refused. Each
 * failure prints its input in quotes so that leading or trailing blanks show. The reader test runs
 * DateTimeReader and ParseDateTime side by side on 20000 mutated texts from a fixed seed, so any
 * failure repeats on every run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "Numbers.h"

namespace dovin {
namespace {

// The cases cover both int32 limits and one past each, and leading zeros of any length. They
// refuse every blank, separator, exponent, hex prefix and embedded NUL, so a parser that stopped
// at the first non-digit or wrapped on overflow would fail here.
TEST(ParseInt32, AcceptsASignAndDigitsOnlyWithinThirtyTwoBits) {
    const struct {
        std::string text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"00000000000000000000001", 1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"+2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"\t5", std::nullopt},
        {"5\r", std::nullopt},
        {"1 000", std::nullopt},
        {"1,0", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"12a", std::nullopt},
        {std::string("1\0"
                     "2",
                     3),
         std::nullopt},
        {"\xB9", std::nullopt},
    };
    // The text is streamed into the message, so the case with the embedded NUL is printed with all
    // three of its bytes.
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';
}

// One separator of either kind is accepted, with an optional sign and exponent. A second
// separator, a percent sign, inf, nan, a bare sign or point, and an exponent without digits are
// refused. 1e-400 underflows and is accepted as 0, while 1e400 overflows and is refused.
TEST(ParsePercent, TakesDotOrCommaAsTheDecimalSeparator) {
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5},
        {"1,5", 1.5},
        {"0", 0.0},
        {"12", 12.0},
        {"0.1", 0.1},
        {"3.14159", 3.14159},
        {"100.00", 100.0},
        {"-0.5", -0.5},
        {"+2.5", 2.5},
        {"1e2", 100.0},
        {"1.5e-1", 0.15},
        {"2,5E+1", 25.0},
        {"1e-400", 0.0},
        {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1 .5", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5%", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePercent(c.text), c.value) << '"' << c.text << '"';
}

// ParseCommaReal takes only the comma. DotsToCommas rewrites every dot, including a trailing one,
// and leaves commas and other characters alone: "1.2.3;4,5." becomes "1,2,3;4,5,".
TEST(ParseCommaReal, RejectsTheDotThatOnlyThePercentFieldTurnsIntoAComma) {
    EXPECT_EQ(ParseCommaReal("1,25"), 1.25);
    EXPECT_EQ(ParseCommaReal("1.25"), std::nullopt);
    EXPECT_EQ(DotsToCommas("1.2.3;4,5."), "1,2,3;4,5,");
}

// Dates are day.month.year with exactly four year digits, and year 0000 is refused. Day, month and
// hour take one or two digits; minutes and seconds take exactly two. Seconds, or the whole time,
// may be left out and then read as zero. 29.02 is accepted in 2020 and 2000 but refused in 2019
// and 1900, so the Gregorian century rule holds. Any extra blank, other separator or fraction of a
// second is refused.
TEST(ParseDateTime, FollowsTheRealCalendarAndClock) {
    struct Case {
        std::string text;
        bool ok;
        DateTime expected;
    };
    const Case cases[] = {
        {"29.02.2020 12:34:56", true, {2020, 2, 29, 12, 34, 56}},
        {"01.01.2021 00:00:00", true, {2021, 1, 1, 0, 0, 0}},
        {"31.12.1999 23:59:59", true, {1999, 12, 31, 23, 59, 59}},
        {"29.02.2000 10:00:00", true, {2000, 2, 29, 10, 0, 0}},
        {"30.04.2020 08:15:00", true, {2020, 4, 30, 8, 15, 0}},
        {"1.2.2020 3:04:05", true, {2020, 2, 1, 3, 4, 5}},
        {"01.02.2020 03:04", true, {2020, 2, 1, 3, 4, 0}},
        {"01.02.2020", true, {2020, 2, 1, 0, 0, 0}},
        {"29.02.2019 12:00:00", false, {}},
        {"29.02.1900 12:00:00", false, {}},
        {"31.04.2020 12:00:00", false, {}},
        {"32.01.2020 12:00:00", false, {}},
        {"00.01.2020 12:00:00", false, {}},
        {"01.00.2020 12:00:00", false, {}},
        {"01.13.2020 12:00:00", false, {}},
        {"01.01.0000 12:00:00", false, {}},
        {"01.01.2020 24:00:00", false, {}},
        {"01.01.2020 23:60:00", false, {}},
        {"01.01.2020 23:59:60", false, {}},
        {"01.01.2020 12:0:00", false, {}},
        {"01.01.2020 12:00:0", false, {}},
        {"01.01.20 12:00:00", false, {}},
        {"01.01.02020 12:00:00", false, {}},
        {"001.01.2020 12:00:00", false, {}},
        {"01.01.2020  12:00:00", false, {}},
        {"01.01.2020 12:00:00 ", false, {}},
        {" 01.01.2020 12:00:00", false, {}},
        {"01.01.2020 ", false, {}},
        {"01.01.2020T12:00:00", false, {}},
        {"01-01-2020 12:00:00", false, {}},
        {"2020.01.01 12:00:00", false, {}},
        {"01.01.2020 12:00:00.5", false, {}},
        {"", false, {}},
        {"   ", false, {}},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = ParseDateTime(c.text);
        // ASSERT stops this test at the first wrong outcome, because the comparison below
        // dereferences parsed and needs it to hold a value.
        ASSERT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
        if (!c.ok)
            continue;
        const DateTime& e = c.expected;
        // std::tie compares all six fields in one expectation and prints both tuples when they
        // differ.
        EXPECT_EQ(
            std::tie(parsed->year, parsed->month, parsed->day, parsed->hour, parsed->minute, parsed->second),
            std::tie(e.year, e.month, e.day, e.hour, e.minute, e.second))
            << c.text;
    }
}

TEST(DateTimeReader, GivesWhatParseDateTimeGivesForEveryRaceInTurn) {
    // Races of one day in a row, with every kind of fault in the time of day or in a
    // repeated date, and days that change; the reader must agree with the plain parse.
    std::mt19937 random(1217);
    // Every text starts as a valid one. One time in three a character is replaced by a digit, a
    // separator, a blank or an x, and one time in twenty the last character is dropped.
    const std::string valid[] = {"29.02.2020 12:34:56", "01.01.2021 00:00:00", "31.12.1999 23:59:59",
                                 "28.02.2019 23:00:00", "1.2.2020 3:04:05"};
    const std::string noise = "0123456789.: x";
    // One reader serves all iterations, so anything it carries from one call to the next is
    // checked against the stateless parse.
    DateTimeReader reader;
    for (int i = 0; i < 20000; ++i) {
        std::string text = valid[random() % std::size(valid)];
        if (random() % 3 == 0)
            text[random() % text.size()] = noise[random() % noise.size()];
        if (random() % 20 == 0)
            text.pop_back();
        const std::optional<DateTime> plain = ParseDateTime(text);
        const std::optional<DateTime> read = reader.read(text);
        ASSERT_EQ(read.has_value(), plain.has_value()) << '"' << text << '"';
        if (plain) {
            ASSERT_EQ(
                std::tie(read->year, read->month, read->day, read->hour, read->minute, read->second),
                std::tie(plain->year, plain->month, plain->day, plain->hour, plain->minute, plain->second))
                << '"' << text << '"';
        }
    }
}

// The year is written modulo 100, so 2100 gives "00" and 1999 gives "99". Day, month and year are
// each zero-padded to two digits and followed by a point.
TEST(ChartDateLabel, WritesTwoDigitDayMonthAndYearEachFollowedByAPoint) {
    const struct {
        DateTime date;
        const char* label;
    } cases[] = {
        {{2020, 2, 29, 12, 0, 0}, "29.02.20."},
        {{2001, 1, 5, 0, 0, 0}, "05.01.01."},
        {{1999, 12, 31, 23, 59, 59}, "31.12.99."},
        {{2100, 3, 1, 0, 0, 0}, "01.03.00."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartDateLabel(c.date), c.label);
    // The dereference relies on this text parsing. The single-digit day and month come out padded:
    // "7.3.2024" gives "07.03.24.".
    EXPECT_EQ(ChartDateLabel(*ParseDateTime("7.3.2024 9:05:00")), "07.03.24.");
}

// INT64_MIN has no positive counterpart in int64, so this case pins the exact text for the one
// value whose negation overflows.
TEST(IntText, WritesPlainDecimals) {
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(IntText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace dovin
