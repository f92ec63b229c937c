#include "ExportCommands.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "AnalysedRaces.h"
#include "Batch.h"
#include "Collection.h"
#include "Cp1251.h"
#include "DayTable.h"
#include "DistributionTable.h"
#include "FormTable.h"
#include "GridOps.h"
#include "MergeCommand.h"
#include "MilestonesTable.h"
#include "PeriodsTable.h"
#include "Report.h"
#include "RhythmTables.h"
#include "SaveFile.h"
#include "SessionsTable.h"
#include "SpreadTable.h"
#include "StreaksTable.h"
#include "SummaryJson.h"

namespace dovin::exporting {

namespace {

AnalysisOptions OptionsOf(const cli::Invocation& call) {
    AnalysisOptions options;
    if (call.has("--range"))
        options.rangeText = Cp1251FromUtf8(call.value("--range"));
    if (call.has("--columns"))
        options.keepColumns = ColumnsFromLetters(call.value("--columns"));
    return options;
}

int Report(const cli::Invocation& call) {
    Workspace ws = OpenAndAnalyse(call.positional[0], OptionsOf(call));
    SaveFileAtomically(call.positional[1], BuildRecordsReport(ws.records, ws.summary));
    return 0;
}

int Collection(const cli::Invocation& call) {
    Workspace ws = OpenAndAnalyse(call.positional[0], OptionsOf(call));
    Table table;
    BuildCollection(ws.source, ws.values, table);
    if (call.has("--drop-empty"))
        DeleteGridRowsWithEmptyCell(table, kCollectionCountColumn);
    SaveFileAtomically(call.positional[1], TableText(table));
    return 0;
}

int Days(const cli::Invocation& call) {
    const AnalysisOptions options = OptionsOf(call);
    Workspace ws = OpenAndAnalyse(call.positional[0], options);
    Table table;
    BuildDayTable(ws.source, options.rangeText, table);
    SaveFileAtomically(call.positional[1], TableText(table));
    return 0;
}

// A table of the progress overview, built from the analysed range of STATS and saved to
// OUT with the bytes the overview window saves.
int SaveOverviewTable(const cli::Invocation& call, const std::function<Table(const AnalysedRaces&)>& build) {
    const Workspace ws = OpenAndAnalyse(call.positional[0], OptionsOf(call));
    const Table table = build(ReadAnalysedRaces(ws));
    SaveFileAtomically(call.positional[1], TableText(table));
    return 0;
}

int Form(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildFormTable(view); });
}

int Periods(const cli::Invocation& call) {
    // The command table has checked the value against the kinds' names.
    const PeriodKind kind = PeriodKindFromName(call.value("--by")).value_or(PeriodKind::Month);
    return SaveOverviewTable(call, [kind](const AnalysedRaces& view) { return BuildPeriodsTable(view, kind); });
}

int Streaks(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildStreaksTable(view); });
}

int Sessions(const cli::Invocation& call) {
    const int gap = static_cast<int>(call.integer("--gap"));
    return SaveOverviewTable(call, [gap](const AnalysedRaces& view) { return BuildSessionsTable(view, gap); });
}

int Hours(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildHoursTable(view); });
}

int Weekdays(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildWeekdaysTable(view); });
}

int Distribution(const cli::Invocation& call) {
    const int width = static_cast<int>(call.integer("--bin"));
    return SaveOverviewTable(call,
                             [width](const AnalysedRaces& view) { return BuildDistributionTable(view, width); });
}

int Spread(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildSpreadTable(view); });
}

int Milestones(const cli::Invocation& call) {
    return SaveOverviewTable(call, [](const AnalysedRaces& view) { return BuildMilestonesTable(view); });
}

// The summary and the form as JSON on standard output; nothing is printed on a failure.
int Summary(const cli::Invocation& call) {
    const Workspace ws = OpenAndAnalyse(call.positional[0], OptionsOf(call));
    const std::string json = SummaryJson(ws, ReadAnalysedRaces(ws));
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0)
        throw std::runtime_error("cannot write to standard output");
    return 0;
}

}  // namespace

const cli::CommandTable& Commands() {
    static const cli::CommandTable table(
        "dovin-export",
        {
            {"--range", "N", {"analyse the last N races (default: all races)"}, {}, {}, {}},
            {"--drop-empty", "", {"leave out the speeds no race reached (collection only)"}, {}, {}, {}},
            {"--columns",
             "LETTERS",
             {"records-table columns to keep, as the third command-line",
              "parameter of dovin: I, D, T, S, E, P (default: all)"},
             {},
             {},
             {}},
            {"--by",
             "day|week|month|year",
             {"the calendar period of each row (periods only; default: month)"},
             {"day", "week", "month", "year"},
             {},
             "month"},
            {"--gap",
             "MINUTES",
             {"the longest pause within a session, 1 to 1440 minutes", "(sessions only; default: 30)"},
             {},
             std::pair<std::int64_t, std::int64_t>{kMinSessionGap, kMaxSessionGap},
             std::to_string(kDefaultSessionGap)},
            {"--bin",
             "WIDTH",
             {"the width of a speed bin, 1 to 1000 (distribution only;", "default: 10)"},
             {},
             std::pair<std::int64_t, std::int64_t>{kMinBinWidth, kMaxBinWidth},
             std::to_string(kDefaultBinWidth)},
        },
        {
            {"report",
             {"STATS", "OUT"},
             {"--range", "--columns"},
             {"analyse the statistics file STATS and write the records report to OUT,",
              "byte for byte as the program's batch run writes it"},
             Report},
            {"collection",
             {"STATS", "OUT"},
             {"--range", "--drop-empty"},
             {"analyse STATS and write its speed collection to OUT, as the", "collection window saves it"},
             Collection},
            {"days",
             {"STATS", "OUT"},
             {"--range"},
             {"analyse STATS and write its daily activity to OUT, as the daily", "activity window saves it"},
             Days},
            {"form",
             {"STATS", "OUT"},
             {"--range"},
             {"recent form: the means of the last 10 to 100000 races with the",
              "best mean of as many in a row, the last 7, 30 and 365 days"},
             Form},
            {"summary",
             {"STATS"},
             {"--range"},
             {"print the summary panel's figures and the form table as one", "JSON object on standard output"},
             Summary},
            {"periods",
             {"STATS", "OUT"},
             {"--range", "--by"},
             {"races, time, speeds, error percentage and records by day,", "ISO week, month or year"},
             Periods},
            {"streaks",
             {"STATS", "OUT"},
             {"--range"},
             {"days with races, the current and the longest run of days", "with races, the longest break"},
             Streaks},
            {"sessions",
             {"STATS", "OUT"},
             {"--range", "--gap"},
             {"sessions split by a pause longer than the gap: their races,",
              "time, speeds and the means of their first and last five"},
             Sessions},
            {"hours", {"STATS", "OUT"}, {"--range"}, {"races and means by the hour of the day"}, Hours},
            {"weekdays", {"STATS", "OUT"}, {"--range"}, {"races and means by the day of the week"}, Weekdays},
            {"distribution",
             {"STATS", "OUT"},
             {"--range", "--bin"},
             {"how many races fall in each speed bin, with their share and", "the cumulative share"},
             Distribution},
            {"spread",
             {"STATS", "OUT"},
             {"--range"},
             {"percentiles, mean, deviation and variation of the speeds and", "the error percentages"},
             Spread},
            {"milestones",
             {"STATS", "OUT"},
             {"--range"},
             {"the races that reached a race count, a speed step, a step of", "the 100-race average or an hour count"},
             Milestones},
            MergeCommand(),
        },
        "Every table is written as the program's windows save it: Windows-1251, \";\"-separated,\n"
        "CR LF after every line.\n"
        "Exit status 0 on success; 1 with the error on standard error, OUT left untouched\n"
        "(summary prints nothing); 2 for a command line that does not fit.\n");
    return table;
}

}  // namespace dovin::exporting
