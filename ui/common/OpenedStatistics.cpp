/*
 * Keeps the path of the opened statistics file in one static string, so that any later save can be
 * refused if it would replace that file.
 */
#include "OpenedStatistics.h"

#include "SaveFile.h"

namespace dovin::ui {

namespace {

std::string& Opened() {
    static std::string path;
    return path;
}

}  // namespace

void RememberOpenedStatistics(const std::string& path) {
    Opened() = path;
}

void RefuseToReplaceOpenedStatistics(const std::string& path) {
    // An empty path means no file is open, so every save passes.
    if (!Opened().empty())
        dovin::RefuseToReplaceInput(path, Opened());
}

}  // namespace dovin::ui
