#pragma once

#include <string>
#include <string_view>

namespace dovin {

// Writes a command's output: to standard output for the path "-", else by the rule of every
// save (SaveFileAtomically). Throws SaveError, or std::runtime_error when standard output
// fails.
void WriteOutput(const std::string& path, std::string_view bytes);

// Throws SaveError when the output `path` would replace the file `input` (RefuseToReplaceInput);
// standard output ("-") never does.
void RefuseOutputOverInput(const std::string& path, const std::string& input);

}  // namespace dovin
