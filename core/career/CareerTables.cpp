/*
 * Holds the registry of derived career tables: a static list, built once by MakeList, that pairs
 * each command with its CSV name, its options, help text, a builder and an optional cross-option
 * check. CareerTable::build fills in every option the caller left out, validates the speed unit
 * and hands the complete map to the row's builder. Each builder parses its own option texts and
 * throws TableBuildError with program texts when one does not fit. The Check* functions instead
 * return a UTF-8 usage message for the command line, and every row gets the speed unit option
 * appended last.
 */
#include "CareerTables.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "AccuracyTable.h"
#include "CareerTexts.h"
#include "CompareTable.h"
#include "Cp1251.h"
#include "DailyGoal.h"
#include "DateSelection.h"
#include "DistributionTable.h"
#include "FormTable.h"
#include "Language.h"
#include "MilestonesTable.h"
#include "PeriodsTable.h"
#include "RhythmTables.h"
#include "SessionsTable.h"
#include "SpreadTable.h"
#include "StreaksTable.h"
#include "TableBuildError.h"
#include "WarmupTable.h"

namespace dovin {

namespace {

// The "by" value that switches periods from calendar kinds to user-given eras. It is tested before
// PeriodKindFromName, so that parser never sees it.
constexpr const char* kEra = "era";

// The parser reports failure through `error` as text that is passed through Cp1251FromUtf8 before
// it is thrown, so the thrown message has the same encoding as the other program texts.
std::vector<EraBoundary> EraBoundariesOf(std::string_view text) {
    std::string error;
    std::optional<std::vector<EraBoundary>> boundaries = ParseEraBoundaries(text, error);
    if (!boundaries)
        throw TableBuildError(Cp1251FromUtf8(error));
    return *boundaries;
}

// Two ways to build: with by = era the rows come from the "at" boundaries; otherwise "by" must
// name a period kind. An unknown name such as "fortnight" throws with the name appended to the
// message.
Table Periods(const AnalysedRaces& view, const CareerOptionValues& values) {
    const std::string& by = values.at("by");
    const SpeedUnit unit = SpeedUnitOf(values);
    if (by == kEra)
        return PeriodsTable(BuildEraRows(view, EraBoundariesOf(values.at("at"))), unit);
    const std::optional<PeriodKind> kind = PeriodKindFromName(by);
    if (!kind)
        throw TableBuildError(texts::kPeriodKindInvalid + by);
    return BuildPeriodsTable(view, *kind, unit);
}

// Per-value validator of the "at" text. It parses and discards the boundaries, and returns the
// format description with the parser's own error in parentheses.
std::optional<std::string> CheckEras(std::string_view text) {
    std::string error;
    if (!ParseEraBoundaries(text, error))
        return ShownUtf8(texts::kTakesEras) + " (" + error + ")";
    return std::nullopt;
}

// Looks at the options actually given, not the defaults: "at" is required exactly when "by" is
// era. Since "by" defaults to month, giving only --at counts as non-era and is refused with
// kAtNeedsEra.
std::optional<std::string> CheckPeriodsGiven(const CareerOptionValues& given) {
    const auto by = given.find("by");
    const bool era = by != given.end() && by->second == kEra;
    if (era && given.count("at") == 0)
        return ShownUtf8(texts::kEraNeedsAt);
    if (!era && given.count("at") != 0)
        return ShownUtf8(texts::kAtNeedsEra);
    return std::nullopt;
}

// Passes the gap text to SessionGapFromText, the same parse the sessions table uses, so both
// tables accept and reject the same gap values.
Table Warmup(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildWarmupTable(view, SessionGapFromText(values.at("gap")), SpeedUnitOf(values));
}

std::optional<std::string> CheckStretch(std::string_view text) {
    if (!ParseStretch(text))
        return ShownUtf8(texts::kTakesStretch);
    return std::nullopt;
}

// The stretches go in pairs. Comparing the counts catches one given without the other: --a alone
// gives 1 against 0.
std::optional<std::string> CheckCompareGiven(const CareerOptionValues& given) {
    if (given.count("a") != given.count("b"))
        return ShownUtf8(texts::kStretchesTogether);
    return std::nullopt;
}

// One stretch of the selected races; a stretch without a race is an error.
AnalysedRaces StretchOf(const AnalysedRaces& view, const DateSelection& stretch, const std::string& name) {
    // The name ("A" or "B") is placed between the prefix and suffix texts, giving a message such
    // as "Stretch A has no race".
    AnalysedRaces races = SelectRaces(view, stretch);
    if (races.races.empty())
        throw TableBuildError(texts::kStretchEmptyPrefix + name + texts::kStretchEmptySuffix);
    return races;
}

// An empty selection is refused before any stretch is chosen. The "a" and "b" options have no
// default value, so build gives them empty texts. Both empty selects DefaultStretches. Otherwise
// each text is parsed on its own, and a text that ParseStretch rejects becomes a
// default-constructed DateSelection.
Table Compare(const AnalysedRaces& view, const CareerOptionValues& values) {
    if (view.races.empty())
        throw TableBuildError(texts::kSelectionEmpty);
    std::pair<DateSelection, DateSelection> stretches;
    if (values.at("a").empty() && values.at("b").empty())
        stretches = DefaultStretches(view);
    else
        stretches = {ParseStretch(values.at("a")).value_or(DateSelection{}),
                     ParseStretch(values.at("b")).value_or(DateSelection{})};
    // A is checked first, so when both stretches are empty the error names A.
    const AnalysedRaces a = StretchOf(view, stretches.first, "A");
    const AnalysedRaces b = StretchOf(view, stretches.second, "B");
    return CompareTable(FindStretchFigures(a.races), FindStretchFigures(b.races), SpeedUnitOf(values));
}

// The option names are constants because they are used both in the streaks row's option list and
// in the lookups of its builder and check.
constexpr const char* kGoalMinutes = "goal-minutes";
constexpr const char* kGoalRaces = "goal-races";

// Both goal texts are passed as they are, each empty when not given, and DailyGoalFromTexts
// decides from the pair. build does not run CheckStreaksGiven.
Table StreaksWithGoal(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildStreaksTable(view, DailyGoalFromTexts(values.at(kGoalMinutes), values.at(kGoalRaces)));
}

// The two goals exclude each other on the command line. Giving either one alone, or neither,
// passes.
std::optional<std::string> CheckStreaksGiven(const CareerOptionValues& given) {
    if (given.count(kGoalMinutes) != 0 && given.count(kGoalRaces) != 0)
        return ShownUtf8(texts::kGoalsApart);
    return std::nullopt;
}

Table SessionsOfGap(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildSessionsTable(view, SessionGapFromText(values.at("gap")), SpeedUnitOf(values));
}

Table Distribution(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildDistributionTable(view, BinWidthFromText(values.at("bin")), SpeedUnitOf(values));
}

// The sessions and warmup rows share one definition of the gap option. Values travel as text, so
// the numeric default is converted with to_string.
CareerOption SessionGapOption() {
    return {.name = "gap",
            .valueName = "MINUTES",
            .help = texts::kHelpGap,
            .min = kMinSessionGap,
            .max = kMaxSessionGap,
            .defaultValue = std::to_string(kDefaultSessionGap),
            .label = texts::kOptionSessionGap,
            .unit = texts::kOptionMinutes};
}

// A table without options but the unit.
template <Table (*Build)(const AnalysedRaces&, SpeedUnit)>
Table Plain(const AnalysedRaces& view, const CareerOptionValues& values) {
    // Each instantiation is an ordinary function with CareerTable::make's signature, one per
    // builder that needs only the unit.
    return Build(view, SpeedUnitOf(values));
}

// Rows in command-list order. An option with .values is a choice, one with .min/.max is an
// integer, and one with .check is free text. Only periods, streaks and compare carry a checkGiven.
std::vector<CareerTable> MakeList() {
    std::vector<CareerTable> list = {
        {"form", "form.csv", {}, texts::kHelpForm, Plain<BuildFormTable>},
        {"periods",
         "periods.csv",
         {{.name = "by",
           .valueName = "day|week|month|year|era",
           .help = texts::kHelpPeriodsBy,
           .values = {"day", "week", "month", "year", kEra},
           .defaultValue = "month",
           .label = texts::kOptionPeriodBy,
           .valueLabels = {texts::kPeriodDay, texts::kPeriodWeek, texts::kPeriodMonth, texts::kPeriodYear,
                           texts::kPeriodEras}},
          {.name = "at", .valueName = "DATE[=NAME],...", .help = texts::kHelpPeriodsAt, .check = CheckEras}},
         texts::kHelpPeriods,
         Periods,
         CheckPeriodsGiven},
        {"streaks",
         "streaks.csv",
         {{.name = kGoalMinutes,
           .valueName = "M",
           .help = texts::kHelpGoalMinutes,
           .values = {},
           .min = kMinGoal,
           .max = kMaxGoalMinutes,
           .defaultValue = {},
           .label = texts::kOptionGoal,
           .unit = texts::kOptionMinutes},
          {.name = kGoalRaces,
           .valueName = "N",
           .help = texts::kHelpGoalRaces,
           .values = {},
           .min = kMinGoal,
           .max = kMaxGoalRaces,
           .defaultValue = {},
           .label = texts::kOptionGoal}},
         texts::kHelpStreaks,
         StreaksWithGoal,
         CheckStreaksGiven},
        {"sessions", "sessions.csv", {SessionGapOption()}, texts::kHelpSessions, SessionsOfGap},
        {"warmup", "warmup.csv", {SessionGapOption()}, texts::kHelpWarmup, Warmup},
        {"hours", "hours.csv", {}, texts::kHelpHours, Plain<BuildHoursTable>},
        {"weekdays", "weekdays.csv", {}, texts::kHelpWeekdays, Plain<BuildWeekdaysTable>},
        {"accuracy", "accuracy.csv", {}, texts::kHelpAccuracy, Plain<BuildAccuracyTable>},
        {"distribution",
         "distribution.csv",
         {{.name = "bin",
           .valueName = "WIDTH",
           .help = texts::kHelpBin,
           .min = kMinBinWidth,
           .max = kMaxBinWidth,
           .defaultValue = std::to_string(kDefaultBinWidth),
           .label = texts::kOptionBinWidth}},
         texts::kHelpDistribution,
         Distribution},
        {"spread", "spread.csv", {}, texts::kHelpSpread, Plain<BuildSpreadTable>},
        {"milestones", "milestones.csv", {}, texts::kHelpMilestones, Plain<BuildMilestonesTable>},
        {"compare",
         "compare.csv",
         {{.name = "a", .valueName = "FROM..TO", .help = texts::kHelpCompareA, .check = CheckStretch},
          {.name = "b", .valueName = "FROM..TO", .help = texts::kHelpCompareB, .check = CheckStretch}},
         texts::kHelpCompare,
         Compare,
         CheckCompareGiven},
    };
    // Appended after the rows are built, so the unit is the last option of every table and no row
    // has to list it itself.
    for (CareerTable& table : list)
        table.options.push_back(SpeedUnitOption());
    return list;
}

}  // namespace

// Produces exactly one entry per declared option, either the given value or the default, so
// builders can call values.at without a missing key. Names the table does not declare are dropped
// here: --bin given to form has no effect.
Table CareerTable::build(const AnalysedRaces& view, const CareerOptionValues& given) const {
    CareerOptionValues values;
    for (const CareerOption& option : options) {
        const auto found = given.find(option.name);
        values[option.name] = found != given.end() ? found->second : option.defaultValue;
    }
    SpeedUnitOf(values);  // refused by every table, those without a speed too
    return make(view, values);
}

// The choices follow kSpeedUnitNames in array order and the default is the first of them. The
// labels are listed as Cpm, Wpm, Cps, so they pair with the names by position.
CareerOption SpeedUnitOption() {
    std::vector<std::string> names(std::begin(kSpeedUnitNames), std::end(kSpeedUnitNames));
    return {.name = std::string(kSpeedUnitOption),
            .valueName = "cpm|wpm|cps",
            .help = texts::kHelpUnit,
            .values = names,
            .defaultValue = names.front(),
            .label = texts::kOptionSpeedUnit,
            .valueLabels = {SpeedUnitLabel(SpeedUnit::Cpm), SpeedUnitLabel(SpeedUnit::Wpm),
                            SpeedUnitLabel(SpeedUnit::Cps)}};
}

// A map without the unit key yields characters a minute, so callers may pass a map that lacks it.
SpeedUnit SpeedUnitOf(const CareerOptionValues& values) {
    const auto found = values.find(std::string(kSpeedUnitOption));
    if (found == values.end())
        return SpeedUnit::Cpm;
    const std::optional<SpeedUnit> unit = SpeedUnitFromName(found->second);
    if (!unit)
        throw TableBuildError(texts::kSpeedUnitInvalid + found->second);
    return *unit;
}

// A function-local static: the language initializes it once, even if the first calls come
// concurrently, and later calls return the same vector, so references into it stay valid.
const std::vector<CareerTable>& CareerTables() {
    static const std::vector<CareerTable> list = MakeList();
    return list;
}

// A linear search over the list that returns the first row whose command matches.
const CareerTable& CareerTableNamed(std::string_view command) {
    for (const CareerTable& table : CareerTables())
        if (table.command == command)
            return table;
    throw std::out_of_range("no career table " + std::string(command));
}

}  // namespace dovin
