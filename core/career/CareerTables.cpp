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

constexpr const char* kEra = "era";

std::vector<EraBoundary> EraBoundariesOf(std::string_view text) {
    std::string error;
    std::optional<std::vector<EraBoundary>> boundaries = ParseEraBoundaries(text, error);
    if (!boundaries)
        throw TableBuildError(Cp1251FromUtf8(error));
    return *boundaries;
}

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

std::optional<std::string> CheckEras(std::string_view text) {
    std::string error;
    if (!ParseEraBoundaries(text, error))
        return "DATE[=NAME],... with dates DD.MM.YYYY or YYYY-MM-DD and names that Windows-1251 holds, "
               "without ; , or = (" + error + ")";
    return std::nullopt;
}

std::optional<std::string> CheckPeriodsGiven(const CareerOptionValues& given) {
    const auto by = given.find("by");
    const bool era = by != given.end() && by->second == kEra;
    if (era && given.count("at") == 0)
        return std::string("--by era needs --at DATE[=NAME][,DATE[=NAME]...]");
    if (!era && given.count("at") != 0)
        return std::string("--at goes only with --by era");
    return std::nullopt;
}

Table Warmup(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildWarmupTable(view, SessionGapFromText(values.at("gap")), SpeedUnitOf(values));
}

std::optional<std::string> CheckStretch(std::string_view text) {
    if (!ParseStretch(text))
        return std::string("FROM..TO with dates DD.MM.YYYY or YYYY-MM-DD, either end open, FROM not after TO");
    return std::nullopt;
}

std::optional<std::string> CheckCompareGiven(const CareerOptionValues& given) {
    if (given.count("a") != given.count("b"))
        return std::string("--a and --b go together");
    return std::nullopt;
}

// One stretch of the selected races; a stretch without a race is an error.
AnalysedRaces StretchOf(const AnalysedRaces& view, const DateSelection& stretch, const std::string& name) {
    AnalysedRaces races = SelectRaces(view, stretch);
    if (races.races.empty())
        throw TableBuildError(texts::kStretchEmptyPrefix + name + texts::kStretchEmptySuffix);
    return races;
}

Table Compare(const AnalysedRaces& view, const CareerOptionValues& values) {
    if (view.races.empty())
        throw TableBuildError(texts::kSelectionEmpty);
    std::pair<DateSelection, DateSelection> stretches;
    if (values.at("a").empty() && values.at("b").empty())
        stretches = DefaultStretches(view);
    else
        stretches = {ParseStretch(values.at("a")).value_or(DateSelection{}),
                     ParseStretch(values.at("b")).value_or(DateSelection{})};
    const AnalysedRaces a = StretchOf(view, stretches.first, "A");
    const AnalysedRaces b = StretchOf(view, stretches.second, "B");
    return CompareTable(FindStretchFigures(a.races), FindStretchFigures(b.races), SpeedUnitOf(values));
}

constexpr const char* kGoalMinutes = "goal-minutes";
constexpr const char* kGoalRaces = "goal-races";

Table StreaksWithGoal(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildStreaksTable(view, DailyGoalFromTexts(values.at(kGoalMinutes), values.at(kGoalRaces)));
}

std::optional<std::string> CheckStreaksGiven(const CareerOptionValues& given) {
    if (given.count(kGoalMinutes) != 0 && given.count(kGoalRaces) != 0)
        return std::string("--goal-minutes and --goal-races do not go together");
    return std::nullopt;
}

Table SessionsOfGap(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildSessionsTable(view, SessionGapFromText(values.at("gap")), SpeedUnitOf(values));
}

Table Distribution(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildDistributionTable(view, BinWidthFromText(values.at("bin")), SpeedUnitOf(values));
}

CareerOption SessionGapOption() {
    return {.name = "gap",
            .valueName = "MINUTES",
            .help = {"the longest pause within a session, 1 to 1440 minutes",
                     "(sessions and warmup; default: 30)"},
            .min = kMinSessionGap,
            .max = kMaxSessionGap,
            .defaultValue = std::to_string(kDefaultSessionGap),
            .label = texts::kOptionSessionGap,
            .unit = texts::kOptionMinutes};
}

// A table without options but the unit.
template <Table (*Build)(const AnalysedRaces&, SpeedUnit)>
Table Plain(const AnalysedRaces& view, const CareerOptionValues& values) {
    return Build(view, SpeedUnitOf(values));
}

std::vector<CareerTable> MakeList() {
    std::vector<CareerTable> list = {
        {"form",
         "form.csv",
         {},
         {"recent form: the means of the last 10 to 100000 races with the",
          "best mean of as many in a row, the last 7, 30 and 365 days"},
         Plain<BuildFormTable>},
        {"periods",
         "periods.csv",
         {{.name = "by",
           .valueName = "day|week|month|year|era",
           .help = {"the calendar period of each row (periods only; default: month)"},
           .values = {"day", "week", "month", "year", kEra},
           .defaultValue = "month",
           .label = texts::kOptionPeriodBy,
           .valueLabels = {texts::kPeriodDay, texts::kPeriodWeek, texts::kPeriodMonth, texts::kPeriodYear,
                           texts::kPeriodEras}},
          {.name = "at",
           .valueName = "DATE[=NAME],...",
           .help = {"the first days of the eras of --by era, DATE as DD.MM.YYYY or",
                    "YYYY-MM-DD (periods only)"},
           .check = CheckEras}},
         {"races, time, speeds, error percentage and records by day,",
          "ISO week, month, year or eras of your own"},
         Periods,
         CheckPeriodsGiven},
        {"streaks",
         "streaks.csv",
         {{.name = kGoalMinutes,
           .valueName = "M",
           .help = {"a daily goal of M minutes of race time, 1 to 1440: adds the",
                    "days that met it and their runs (streaks only)"},
           .values = {},
           .min = kMinGoal,
           .max = kMaxGoalMinutes,
           .defaultValue = {},
           .label = texts::kOptionGoal,
           .unit = texts::kOptionMinutes},
          {.name = kGoalRaces,
           .valueName = "N",
           .help = {"a daily goal of N races, 1 to 100000; not with --goal-minutes", "(streaks only)"},
           .values = {},
           .min = kMinGoal,
           .max = kMaxGoalRaces,
           .defaultValue = {},
           .label = texts::kOptionGoal}},
         {"days with races, the current and the longest run of days",
          "with races, the longest break; with a goal, its days and runs"},
         StreaksWithGoal,
         CheckStreaksGiven},
        {"sessions",
         "sessions.csv",
         {SessionGapOption()},
         {"sessions split by a pause longer than the gap: their races,",
          "time, speeds and the means of their first and last five"},
         SessionsOfGap},
        {"warmup",
         "warmup.csv",
         {SessionGapOption()},
         {"how far the k-th race of a session lies from the form around it,", "k = 1 to 20 and 21 on"},
         Warmup},
        {"hours",
         "hours.csv",
         {},
         {"races, means and the speed against the form by the hour of the day"},
         Plain<BuildHoursTable>},
        {"weekdays",
         "weekdays.csv",
         {},
         {"races, means and the speed against the form by the day of the week"},
         Plain<BuildWeekdaysTable>},
        {"accuracy",
         "accuracy.csv",
         {},
         {"races, means and the speed against the form by band of the error",
          "percentage: 0, 0-1, 1-2, 2-3, 3-5, 5-10, over 10"},
         Plain<BuildAccuracyTable>},
        {"distribution",
         "distribution.csv",
         {{.name = "bin",
           .valueName = "WIDTH",
           .help = {"the width of a speed bin in the unit, 1 to 1000 (distribution", "only; default: 10)"},
           .min = kMinBinWidth,
           .max = kMaxBinWidth,
           .defaultValue = std::to_string(kDefaultBinWidth),
           .label = texts::kOptionBinWidth}},
         {"how many races fall in each speed bin, with their share and", "the cumulative share"},
         Distribution},
        {"spread",
         "spread.csv",
         {},
         {"percentiles, mean, deviation and variation of the speeds and", "the error percentages"},
         Plain<BuildSpreadTable>},
        {"milestones",
         "milestones.csv",
         {},
         {"the races that reached a race count, a speed step, a step of",
          "the 100-race average or an hour count"},
         Plain<BuildMilestonesTable>},
        {"compare",
         "compare.csv",
         {{.name = "a",
           .valueName = "FROM..TO",
           .help = {"the stretches to compare, dates DD.MM.YYYY or YYYY-MM-DD, either",
                    "end open (compare only; default: the 30 days before the last 30)"},
           .check = CheckStretch},
          {.name = "b",
           .valueName = "FROM..TO",
           .help = {"(compare only; default: the last 30 days)"},
           .check = CheckStretch}},
         {"two stretches side by side: counts, means, percentiles, best",
          "averages, with the 95% interval of the difference of the means"},
         Compare,
         CheckCompareGiven},
    };
    for (CareerTable& table : list)
        table.options.push_back(SpeedUnitOption());
    return list;
}

}  // namespace

Table CareerTable::build(const AnalysedRaces& view, const CareerOptionValues& given) const {
    CareerOptionValues values;
    for (const CareerOption& option : options) {
        const auto found = given.find(option.name);
        values[option.name] = found != given.end() ? found->second : option.defaultValue;
    }
    SpeedUnitOf(values);  // refused by every table, those without a speed too
    return make(view, values);
}

CareerOption SpeedUnitOption() {
    std::vector<std::string> names(std::begin(kSpeedUnitNames), std::end(kSpeedUnitNames));
    return {.name = std::string(kSpeedUnitOption),
            .valueName = "cpm|wpm|cps",
            .help = {"the unit of speeds: characters a minute, words a minute",
                     "(a fifth of them) or characters a second, also of a speed",
                     "given as an option (default: cpm)"},
            .values = names,
            .defaultValue = names.front(),
            .label = texts::kOptionSpeedUnit,
            .valueLabels = {SpeedUnitLabel(SpeedUnit::Cpm), SpeedUnitLabel(SpeedUnit::Wpm),
                            SpeedUnitLabel(SpeedUnit::Cps)}};
}

SpeedUnit SpeedUnitOf(const CareerOptionValues& values) {
    const auto found = values.find(std::string(kSpeedUnitOption));
    if (found == values.end())
        return SpeedUnit::Cpm;
    const std::optional<SpeedUnit> unit = SpeedUnitFromName(found->second);
    if (!unit)
        throw TableBuildError(texts::kSpeedUnitInvalid + found->second);
    return *unit;
}

const std::vector<CareerTable>& CareerTables() {
    static const std::vector<CareerTable> list = MakeList();
    return list;
}

const CareerTable& CareerTableNamed(std::string_view command) {
    for (const CareerTable& table : CareerTables())
        if (table.command == command)
            return table;
    throw std::out_of_range("no career table " + std::string(command));
}

}  // namespace dovin
