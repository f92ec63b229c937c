#pragma once

#include <string>

#include "Workspace.h"

namespace dovin {

// The records report: the records table by the line rule, an empty line, the
// nineteen summary lines "caption value"; every line ended by CR LF.
std::string BuildRecordsReport(const Table& records, const Summary& summary);

// Whether command-line parameters 3 and 4 ask for the completion notice.
bool CompletionNoticeRequested(const std::string& param3, const std::string& param4);

}  // namespace dovin
