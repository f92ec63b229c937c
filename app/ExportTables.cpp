/*
 * Two direct exports, the collection and the day table. Each loads and analyses STATS without
 * chart data and saves the built table with SaveFileAtomically.
 */
#include "ExportTables.h"

#include "Collection.h"
#include "DayTable.h"
#include "GridOps.h"
#include "Loader.h"
#include "SaveFile.h"

namespace dovin::exporting {

namespace {

Workspace Analysed(const std::string& stats, const AnalysisOptions& options) {
    Workspace ws;
    // The chart series are not collected; neither export uses them.
    ws.collectChart = false;
    OpenStatistics(ws, stats);
    RunAnalysis(ws, options);
    return ws;
}

}  // namespace

void ExportCollection(const std::string& stats, const std::string& out, const AnalysisOptions& options,
                      bool dropEmpty) {
    Workspace ws = Analysed(stats, options);
    Table table;
    BuildCollection(ws.source, ws.values, table);
    // This path removes the empty speeds with DeleteEmptySpeeds.
    if (dropEmpty)
        DeleteEmptySpeeds(table);
    SaveFileAtomically(out, TableText(table));
}

void ExportDays(const std::string& stats, const std::string& out, const AnalysisOptions& options) {
    Workspace ws = Analysed(stats, options);
    Table table;
    BuildDayTable(ws.source, options.rangeText, table);
    SaveFileAtomically(out, TableText(table));
}

}  // namespace dovin::exporting
