/*
 * Defines the merge command: its options, a check of language names and the handler. The handler
 * turns the options into MergeOptions and calls MergeIntoHistory, with HISTORY as the first
 * positional and the rest as inputs. It then prints one line of counts per input and a total, and
 * sends a notice to standard error while it waits for the history's lock.
 */
#include "MergeCommand.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "CommandTexts.h"
#include "ConsolePrinter.h"
#include "HistoryError.h"
#include "HistoryMerge.h"

namespace dovin::exporting {

namespace {

// Monkeytype's language names: "english", "english_1k", "code_c++".
std::string CheckLanguage(const std::string& value) {
    // A name fits when it is non-empty and each byte is printable ASCII other than space, comma
    // and double quote. So "code_c++" fits and "a b" does not.
    const bool fits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return c > ' ' && c < 0x7F && c != ',' && c != '"';
    });
    return fits ? "" : cli::Say(texts::kTakesLanguage);
}

int Merge(const cli::Invocation& call) {
    MergeOptions options;
    options.clock = call.has("--utc") ? Clock::Utc : Clock::Local;
    if (call.has("--mode"))
        options.mode = ModeFilterOf(call.value("--mode"));
    if (call.has("--language"))
        options.language = call.value("--language");
    const std::vector<std::string> inputs(call.positional.begin() + 1, call.positional.end());
    // --wait defaults to 60 seconds and is limited to the range 0 to 86400 by the option row
    // below.
    const std::int64_t wait = call.integer("--wait");
    const auto waiting = [&] { PrintMessage(stderr, LockWaitingLine(wait), "dovin-export: "); };
    try {
        const MergePlan plan =
            MergeIntoHistory(call.positional[0], inputs, options, std::chrono::seconds(wait), waiting);
        for (const InputCounts& counts : plan.inputs())
            PrintMessage(stdout, CountsLine(counts, options.mode || options.language));
        PrintMessage(stdout, TotalLine(plan.total()));
        // ferror catches any earlier failed write to standard output. The merge has already been
        // done, so only the report of counts fails, with status 1.
        if (std::ferror(stdout)) {
            std::fprintf(stderr, "dovin-export: %s%s\n", cli::Say(texts::kCountsNotWritten).c_str(),
                         std::strerror(errno));
            return 1;
        }
    } catch (const HistoryError& error) {
        PrintMessage(stderr, error.message(), "dovin-export: ");
        return 1;
    }
    return 0;
}

}  // namespace

cli::Command MergeCommand() {
    return {"merge",
            {"HISTORY", "INPUT..."},
            {"--utc", "--mode", "--language", "--wait"},
            cli::HelpLines(texts::kHelpMerge),
            Merge,
            {{"--utc", "", cli::HelpLines(texts::kHelpUtc), {}, {}, {}},
             {"--mode", "MODE[/MODE2]", cli::HelpLines(texts::kHelpMode), {}, {}, {}},
             {"--language", "NAME", cli::HelpLines(texts::kHelpLanguage), {}, {}, {}, CheckLanguage},
             {"--wait",
              "SECONDS",
              cli::HelpLines(texts::kHelpWait),
              {},
              std::pair<std::int64_t, std::int64_t>{0, 86400},
              "60"}}};
}

}  // namespace dovin::exporting
