#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dovin {

// A message box's text: Windows-1251 text followed by a path in its own bytes
// (empty when the message names no file).
struct Message {
    std::string text;
    std::string path;
};

struct BatchMessages {
    std::function<void(const Message&)> info;
    std::function<void(const Message&)> error;
};

// The batch run without a window: open and analyse parameter 1 (column letters
// from parameter 3), write the records report to parameter 2, confirm, and give
// the completion notice when parameter 3 or 4 holds a "1". `params` are the
// command-line parameters after the program's name, two or more. Returns the exit
// status: 0 when the report was written, 1 when the run stopped at an error.
int RunBatch(const std::vector<std::string>& params, const BatchMessages& messages);

}  // namespace dovin
