/*
 * Checks the speed unit's names and labels, and how a speed given in characters a minute is
 * written in each unit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "SpeedUnit.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

TEST(SpeedUnit, NamesReadBackAndNothingElseReads) {
    for (const SpeedUnit unit : {SpeedUnit::Cpm, SpeedUnit::Wpm, SpeedUnit::Cps})
        EXPECT_EQ(SpeedUnitFromName(SpeedUnitName(unit)), unit);
    // Only the exact lower-case names read; case, spaces and anything else give nothing.
    for (const std::string_view other : {"", "CPM", "wpm ", "kph", "wps", "cpm|wpm"})
        EXPECT_EQ(SpeedUnitFromName(other), std::nullopt) << other;
}

TEST(SpeedUnit, LabelsAreWindows1251) {
    EXPECT_EQ(SpeedUnitLabel(SpeedUnit::Cpm), test::Cp("зн/мин"));
    EXPECT_EQ(SpeedUnitLabel(SpeedUnit::Wpm), test::Cp("сл/мин"));
    EXPECT_EQ(SpeedUnitLabel(SpeedUnit::Cps), test::Cp("зн/с"));
}

// Characters a minute keep each column's old writing; other units divide and write two decimals.
TEST(FormatSpeed, KeepsCharactersAMinuteAndDividesForTheOthers) {
    struct Case {
        double cpm;
        SpeedUnit unit;
        CpmDigits digits;
        const char* expected;
    };
    // Words a minute divide by 5 and characters a second by 60, always with two decimals whatever
    // digits are asked. So 523 / 5 is 104,60, 523.456 / 5 = 104.6912 is 104,69, and 100 / 60 is
    // 1,67.
    const Case cases[] = {
        {523.456, SpeedUnit::Cpm, CpmDigits::Two, "523,46"},
        {523, SpeedUnit::Cpm, CpmDigits::Whole, "523"},
        {-40, SpeedUnit::Cpm, CpmDigits::Whole, "-40"},
        {523, SpeedUnit::Cpm, CpmDigits::Two, "523,00"},
        {523, SpeedUnit::Wpm, CpmDigits::Whole, "104,60"},
        {523.456, SpeedUnit::Wpm, CpmDigits::Two, "104,69"},
        {-12.5, SpeedUnit::Wpm, CpmDigits::Two, "-2,50"},
        {0, SpeedUnit::Wpm, CpmDigits::Whole, "0,00"},
        {600, SpeedUnit::Cps, CpmDigits::Whole, "10,00"},
        {100, SpeedUnit::Cps, CpmDigits::Two, "1,67"},
        // 0.025 a second: a tie at the second decimal goes away from zero, as every table rounds.
        {1.5, SpeedUnit::Cps, CpmDigits::Two, "0,03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSpeed(c.cpm, c.unit, c.digits), c.expected) << c.cpm << " " << SpeedUnitName(c.unit);
}

}  // namespace
}  // namespace dovin
