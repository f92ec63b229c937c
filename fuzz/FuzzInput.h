#pragma once

// How the targets turn their input bytes into a loaded statistics file, as opening one does.
#include <cstdint>
#include <string>
#include <string_view>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "GridOps.h"
#include "Loader.h"
#include "Workspace.h"

namespace dovin::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Loads a statistics file into the workspace's source table and drops its rows
// without a date, as the open step does.
inline void LoadSource(Workspace& ws, std::string_view file) {
    LoadStatisticsBytes(ws.source, file);
    DeleteGridRowsWithEmptyCell(ws.source, 1);
}

// An input of the targets that analyse a range: the range text on the first line ("*"
// for every race), the statistics file after it. Loads the file and returns the
// options that analyse that range.
inline AnalysisOptions LoadRangeAndSource(Workspace& ws, std::string_view input) {
    const std::size_t newline = input.find('\n');
    const std::string_view range = input.substr(0, newline);
    LoadSource(ws, newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1));
    AnalysisOptions options;
    if (range != "*")
        options.rangeText = std::string(range);
    return options;
}

// The races of a file analysed whole, as the overview reads them; none when the analysis
// refuses the file. The races point into `ws`.
inline AnalysedRaces AnalyseWhole(Workspace& ws, std::string_view file) {
    ws.collectChart = false;
    LoadSource(ws, file);
    try {
        RunAnalysis(ws, {});
    } catch (const StatisticsFileError&) {
        return {};
    }
    return ReadAnalysedRaces(ws);
}

}  // namespace dovin::fuzz
