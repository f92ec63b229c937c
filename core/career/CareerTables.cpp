#include "CareerTables.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "DistributionTable.h"
#include "FormTable.h"
#include "MilestonesTable.h"
#include "PeriodsTable.h"
#include "RhythmTables.h"
#include "SessionsTable.h"
#include "SpreadTable.h"
#include "StreaksTable.h"
#include "TableBuildError.h"
#include "Texts.h"

namespace dovin {

namespace {

Table Periods(const AnalysedRaces& view, const CareerOptionValues& values) {
    const std::string& by = values.at("by");
    const std::optional<PeriodKind> kind = PeriodKindFromName(by);
    if (!kind)
        throw TableBuildError(texts::kPeriodKindInvalid + by);
    return BuildPeriodsTable(view, *kind);
}

Table Sessions(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildSessionsTable(view, SessionGapFromText(values.at("gap")));
}

Table Distribution(const AnalysedRaces& view, const CareerOptionValues& values) {
    return BuildDistributionTable(view, BinWidthFromText(values.at("bin")));
}

// A table without options.
template <Table (*Build)(const AnalysedRaces&)>
Table Plain(const AnalysedRaces& view, const CareerOptionValues&) {
    return Build(view);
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
         {{"by",
           "day|week|month|year",
           {"the calendar period of each row (periods only; default: month)"},
           {"day", "week", "month", "year"},
           0,
           0,
           "month"}},
         {"races, time, speeds, error percentage and records by day,", "ISO week, month or year"},
         Periods},
        {"streaks",
         "streaks.csv",
         {},
         {"days with races, the current and the longest run of days", "with races, the longest break"},
         Plain<BuildStreaksTable>},
        {"sessions",
         "sessions.csv",
         {{"gap",
           "MINUTES",
           {"the longest pause within a session, 1 to 1440 minutes", "(sessions only; default: 30)"},
           {},
           kMinSessionGap,
           kMaxSessionGap,
           std::to_string(kDefaultSessionGap)}},
         {"sessions split by a pause longer than the gap: their races,",
          "time, speeds and the means of their first and last five"},
         Sessions},
        {"hours", "hours.csv", {}, {"races and means by the hour of the day"}, Plain<BuildHoursTable>},
        {"weekdays",
         "weekdays.csv",
         {},
         {"races and means by the day of the week"},
         Plain<BuildWeekdaysTable>},
        {"distribution",
         "distribution.csv",
         {{"bin",
           "WIDTH",
           {"the width of a speed bin, 1 to 1000 (distribution only;", "default: 10)"},
           {},
           kMinBinWidth,
           kMaxBinWidth,
           std::to_string(kDefaultBinWidth)}},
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
    };
    return list;
}

}  // namespace

Table CareerTable::build(const AnalysedRaces& view, const CareerOptionValues& given) const {
    CareerOptionValues values;
    for (const CareerOption& option : options) {
        const auto found = given.find(option.name);
        values[option.name] = found != given.end() ? found->second : option.defaultValue;
    }
    return make(view, values);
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
