#pragma once

#include <vector>

#include "CareerTables.h"
#include "CommandLine.h"

namespace dovin::exporting {

// The commands of dovin-export, one row each. Every command opens and analyses STATS as
// the main window would and writes what the window would save, byte for byte; errors are
// thrown.
const cli::CommandTable& Commands();

// The same commands over another list of tables (the tests' own).
cli::CommandTable MakeCommands(const std::vector<CareerTable>& tables);

}  // namespace dovin::exporting
