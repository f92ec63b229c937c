#pragma once

#include "CommandLine.h"

namespace dovin::exporting {

// "merge HISTORY INPUT…": the exports of the game and the downloads of Monkeytype and
// keybr merged into one history file, one line of counts per input on standard output.
cli::Command MergeCommand();

}  // namespace dovin::exporting
