#include "ExportCommands.h"

#include "Batch.h"
#include "Collection.h"
#include "Cp1251.h"
#include "DayTable.h"
#include "GridOps.h"
#include "Report.h"
#include "SaveFile.h"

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
        },
        "Exit status 0 on success; 1 with the error on standard error, OUT left untouched.\n");
    return table;
}

}  // namespace dovin::exporting
