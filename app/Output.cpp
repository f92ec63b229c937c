/*
 * Routes a command's output: "-" means standard output, and any other path is a file saved
 * atomically. Only file paths are checked against the input.
 */
#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "CommandTexts.h"
#include "SaveFile.h"

namespace dovin {

void RefuseOutputOverInput(const std::string& path, const std::string& input) {
    if (path != "-")
        RefuseToReplaceInput(path, input);
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (path != "-") {
        SaveFileAtomically(path, bytes);
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        throw std::runtime_error(texts::kCannotWriteOutput + std::strerror(errno));
}

}  // namespace dovin
