#pragma once

#include "CommandLine.h"

namespace dovin::exporting {

// "check HISTORY": each line of a statistics file that no command can read, each repeated
// race ID and each race out of date order, on standard output; exit status 1 when there is one.
cli::Command CheckCommand();

}  // namespace dovin::exporting
