#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovin {

// The unit the career tables and the overview write speeds in. Races keep characters a
// minute; a speed is divided only where it is written.
enum class SpeedUnit { Cpm, Wpm, Cps };

// The names of the command line and of Settings.ini, in this order: "cpm", "wpm", "cps".
inline constexpr std::string_view kSpeedUnitNames[] = {"cpm", "wpm", "cps"};

std::optional<SpeedUnit> SpeedUnitFromName(std::string_view name);
std::string_view SpeedUnitName(SpeedUnit unit);

// "зн/мин", "сл/мин", "зн/с" as Windows-1251 bytes.
const std::string& SpeedUnitLabel(SpeedUnit unit);

// Characters a minute in one of the unit: 1, 5 (a word is five characters) or 60.
std::int64_t CpmPerUnit(SpeedUnit unit);

// A speed in characters a minute in `unit`.
inline double InUnit(double cpm, SpeedUnit unit) {
    return cpm / static_cast<double>(CpmPerUnit(unit));
}

// How a column writes its speeds in characters a minute: whole (a race's speed, a percentile)
// or with two decimals (a mean, a difference of means).
enum class CpmDigits { Whole, Two };

// A speed, a mean of speeds or a difference of them, given in characters a minute, as a table
// cell in `unit`: in characters a minute as the column has always written it (IntText or
// FormatFixed with two decimals), in another unit divided and written with two decimals and
// the decimal comma.
std::string FormatSpeed(double cpm, SpeedUnit unit, CpmDigits cpmDigits = CpmDigits::Two);

}  // namespace dovin
