#include "MergeCommand.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "ConsolePrinter.h"
#include "HistoryError.h"
#include "HistoryMerge.h"

namespace dovin::exporting {

namespace {

// Monkeytype's language names: "english", "english_1k", "code_c++".
std::string CheckLanguage(const std::string& value) {
    const bool fits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return c > ' ' && c < 0x7F && c != ',' && c != '"';
    });
    return fits ? "" : "a Monkeytype language name such as english, without blanks";
}

int Merge(const cli::Invocation& call) {
    MergeOptions options;
    options.clock = call.has("--utc") ? Clock::Utc : Clock::Local;
    if (call.has("--mode"))
        options.mode = ModeFilterOf(call.value("--mode"));
    if (call.has("--language"))
        options.language = call.value("--language");
    const std::vector<std::string> inputs(call.positional.begin() + 1, call.positional.end());
    const std::int64_t wait = call.integer("--wait");
    const auto waiting = [&] {
        PrintMessage(stderr, LockWaitingLine(wait),
                     "dovin-export: ");
    };
    try {
        const MergePlan plan =
            MergeIntoHistory(call.positional[0], inputs, options, std::chrono::seconds(wait), waiting);
        for (const InputCounts& counts : plan.inputs())
            PrintMessage(stdout, CountsLine(counts, options.mode || options.language));
        PrintMessage(stdout, TotalLine(plan.total()));
        if (std::ferror(stdout)) {
            std::fprintf(stderr,
                         "dovin-export: the history is saved, but its counts could not be written to "
                         "standard output: %s\n",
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
            {"merge the game's statistics files and the downloads of Monkeytype (CSV)",
             "and keybr (JSON) into the history file HISTORY, a statistics file that",
             "is created when missing; a race whose ID is already there is not added"},
            Merge,
            {{"--utc", "", {"date and time of downloaded results in UTC, not local time", "(merge only)"}, {}, {}, {}},
             {"--mode",
              "MODE[/MODE2]",
              {"import only the Monkeytype results of this mode, as time/60 or", "words (merge only)"},
              {},
              {},
              {}},
             {"--language",
              "NAME",
              {"import only the Monkeytype results in this language, as english", "or russian (merge only)"},
              {},
              {},
              {},
              CheckLanguage},
             {"--wait",
              "SECONDS",
              {"wait up to SECONDS (0 to 86400, default 60) while another merge", "holds the history (merge only)"},
              {},
              std::pair<std::int64_t, std::int64_t>{0, 86400},
              "60"}}};
}

}  // namespace dovin::exporting
