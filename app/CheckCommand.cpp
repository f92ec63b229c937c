/*
 * Builds the "check" command row. Its runner checks the history file named by its one positional
 * argument, prints each resulting message to standard output, and turns the result into an exit
 * status.
 */
#include "CheckCommand.h"

#include <cstdio>

#include "CommandTexts.h"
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
        // A HistoryError ends the check: its message goes to standard error under the tool's
        // prefix, and the status is 1.
        PrintMessage(stderr, error.message(), "dovin-export: ");
        return 1;
    }
}

}  // namespace

cli::Command CheckCommand() {
    return {"check", {"HISTORY"}, {}, cli::HelpLines(texts::kHelpCheck), Check};
}

}  // namespace dovin::exporting
