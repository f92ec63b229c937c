#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Message.h"
#include "Workspace.h"

namespace dovin {

// Opens the statistics file and analyses it as the open step does, for a run without a
// window: no chart points are collected. Throws StatisticsFileError with its cause.
Workspace OpenAndAnalyse(const std::string& path, const AnalysisOptions& options);

struct BatchMessages {
    std::function<void(const Message&)> info;
    std::function<void(const Message&)> error;
};

// The batch run without a window: open and analyse parameter 1 (column letters
// from parameter 3), write the records report to parameter 2, confirm, and give
// the completion notice when parameter 3 or 4 holds a "1". A parameter 2 that would
// replace parameter 1's file is refused before anything is read. `params` are the
// command-line parameters after the program's name, two or more. An error is one
// message: the one line the window would show, then a line that says where it
// happened when that is known. Returns the exit status: 0 when the report was
// written, 1 when the run stopped at an error.
int RunBatch(const std::vector<std::string>& params, const BatchMessages& messages);

}  // namespace dovin
