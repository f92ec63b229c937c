#pragma once

#include <string>

namespace dovin::ui {

// The statistics file the window has open (its path's bytes): no save of the window may
// replace it, since everything the window shows is made from it.
void RememberOpenedStatistics(const std::string& path);

// Throws dovin::SaveError when a save to `path` (its bytes) would replace the opened
// statistics file (dovin::RefuseToReplaceInput).
void RefuseToReplaceOpenedStatistics(const std::string& path);

}  // namespace dovin::ui
