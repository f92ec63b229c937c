#include "CheckCommand.h"

#include <cstdio>

#include "ConsolePrinter.h"
#include "HistoryCheck.h"
#include "HistoryError.h"

namespace dovin::exporting {

namespace {

int Check(const cli::Invocation& call) {
    const std::string& path = call.positional[0];
    try {
        const HistoryCheck check = CheckHistoryFile(path);
        for (const Message& line : CheckLines(check, path))
            PrintMessage(stdout, line);
        return check.clean() ? 0 : 1;
    } catch (const HistoryError& error) {
        PrintMessage(stderr, error.message(), "dovin-export: ");
        return 1;
    }
}

}  // namespace

cli::Command CheckCommand() {
    return {"check",
            {"HISTORY"},
            {},
            {"read the statistics file HISTORY as every command reads it and list",
             "each line no command can read (its line, field and text), each",
             "repeated race ID and each race earlier than the one before it; exit",
             "status 0 when there is none, 1 otherwise"},
            Check};
}

}  // namespace dovin::exporting
