#pragma once

#include <string>

#include "Analysis.h"

namespace dovin::exporting {

// Each opens and analyses STATS as the main window would, builds its table and
// saves it with the bytes of the window's save. Errors are thrown.
void ExportCollection(const std::string& stats, const std::string& out, const AnalysisOptions& options,
                      bool dropEmpty);
void ExportDays(const std::string& stats, const std::string& out, const AnalysisOptions& options);

}  // namespace dovin::exporting
