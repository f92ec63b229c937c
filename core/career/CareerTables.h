#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"

namespace dovin {

// An option of a career table: one of a few names, or an integer in a range. Each table
// defines its own: two tables may give one name different values, labels and defaults.
struct CareerOption {
    std::string name;                 // "by": the command line's "--by"
    std::string valueName;            // in the usage: "day|week|month|year", "MINUTES"
    std::string help;                 // its lines in the option list: a program text, see CareerTexts.h
    std::vector<std::string> values;  // the accepted names; empty for an integer option
    std::int64_t min = 0, max = 0;    // the accepted integers of an integer option
    std::string defaultValue;
    // For a free text (no values, no integers): what the option takes, in the shown language as
    // UTF-8 for the command line's usage error, when a value does not fit; nullopt when it fits.
    std::function<std::optional<std::string>(std::string_view)> check{};
    // In the window, as Windows-1251 bytes: the label before the selector, the names shown for
    // `values` in their order (a value without one shows itself), the unit after a number.
    std::string label{};
    std::vector<std::string> valueLabels{};
    std::string unit{};

    // An integer option without a default is off unless given (the streaks' daily goal): the
    // window gives it an editor of its own, as it does a free text.
    bool offUnlessGiven() const { return !check && values.empty() && defaultValue.empty(); }
};

// Option name → its value as text; an option left out takes its default.
using CareerOptionValues = std::map<std::string, std::string>;

// A derived table of the progress overview: what `dovin-export` offers as a command,
// what the overview's save button offers, what the tests, the fuzz target and the
// benchmark go through.
struct CareerTable {
    std::string command;   // "periods"
    std::string fileName;  // the name the overview's save dialog offers
    std::vector<CareerOption> options;
    std::string description;  // its lines in the command list: a program text, see CareerTexts.h
    // The builder, given a value for every option of the row.
    std::function<Table(const AnalysedRaces&, const CareerOptionValues&)> make;
    // Why the options given do not fit together (a usage error in the shown language, UTF-8),
    // or nullopt.
    std::function<std::optional<std::string>(const CareerOptionValues& given)> checkGiven{};

    // The table of the analysed range; an option left out of `given` takes its default.
    // Throws TableBuildError (Russian) for a value its option does not accept and for a
    // table too large to build.
    Table build(const AnalysedRaces& view, const CareerOptionValues& given = {}) const;
};

// The option every table has last: the unit of its speeds, "cpm" (the default), "wpm" or
// "cps". The overview sets it for all its tabs at once, not in a tab's bar.
inline constexpr std::string_view kSpeedUnitOption = "unit";

// The unit of a table's option values; characters a minute when left out. Throws
// TableBuildError (Russian) for another name.
SpeedUnit SpeedUnitOf(const CareerOptionValues& values);

// The option kSpeedUnitOption as every table and the summary define it.
CareerOption SpeedUnitOption();

// Every derived career table, in the order of the command list.
const std::vector<CareerTable>& CareerTables();

// The table named `command`; throws std::out_of_range for another name.
const CareerTable& CareerTableNamed(std::string_view command);

}  // namespace dovin
