#include "MergeCommand.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "ConsolePrinter.h"
#include "HistoryError.h"
#include "HistoryMerge.h"

namespace dovin::exporting {

namespace {

int Merge(const cli::Invocation& call) {
    MergeOptions options;
    options.clock = call.has("--utc") ? Clock::Utc : Clock::Local;
    if (call.has("--mode"))
        options.mode = ModeFilterOf(call.value("--mode"));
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
            PrintMessage(stdout, CountsLine(counts, options.mode.has_value()));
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
            {"--utc", "--mode", "--wait"},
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
             {"--wait",
              "SECONDS",
              {"wait up to SECONDS (0 to 86400, default 60) while another merge", "holds the history (merge only)"},
              {},
              std::pair<std::int64_t, std::int64_t>{0, 86400},
              "60"}}};
}

}  // namespace dovin::exporting
