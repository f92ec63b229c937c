// The merge of a history with a game export, both arbitrary bytes split at a 0xFF: an
// unreadable file is refused with HistoryError; otherwise the counts add up, the history's
// races all stay, every added race reads back with the analysis, and the written file is oldest
// first and merges with itself to the same bytes.
#include <cstdint>
#include <string>

#include "HistoryChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.find('\xFF');
    const std::string history = all.substr(0, cut);
    const std::string input = cut == std::string::npos ? std::string("ID;Date\n") : all.substr(cut + 1);
    dovin::MergeOptions options;
    options.clock = dovin::Clock::Utc;
    // A download as the input is filtered by mode and language now and then.
    if (size % 2 == 1)
        options.language = "english";
    if (size % 3 == 0)
        options.mode = dovin::ModeFilterOf("time/60");
    std::string written;
    std::int64_t historyRaces = 0;
    try {
        const dovin::MergePlan plan = dovin::PlanMerge(dovin::MergeSource{"h", history}, {{"g", input}}, options);
        const dovin::InputCounts& counts = plan.inputs().at(0);
        FUZZ_CHECK(counts.added + counts.already == counts.results - counts.skipped - counts.abandoned);
        FUZZ_CHECK(counts.conflicts <= counts.already);
        written = plan.bytes();
        std::string copy = history;
        if (!history.empty())
            historyRaces = static_cast<std::int64_t>(dovin::ReadGameLines(copy, "h").races.size());
        FUZZ_CHECK(plan.total() == historyRaces + counts.added);
    } catch (const dovin::HistoryError& error) {
        FUZZ_CHECK(error.input() == "h" || error.input() == "g");
        return 0;
    }
    dovin::fuzz::CheckMergedHistoryReadsBack(input, written, options);
    std::string reread = written;
    const dovin::GameFile file = dovin::ReadGameLines(reread, "written");
    for (std::size_t i = 1; i < file.races.size(); ++i)
        FUZZ_CHECK(file.races[i - 1].moment <= file.races[i].moment);
    const dovin::MergePlan again = dovin::PlanMerge(dovin::MergeSource{"w", written}, {}, options);
    FUZZ_CHECK(again.bytes() == written);
    return 0;
}
