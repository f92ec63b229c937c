// The keybr importer on arbitrary JSON text: broken JSON or a broken result is refused with
// HistoryError, every converted line reads back as a race, and a merge counts every result once.
#include <cstdint>
#include <string>

#include "HistoryChecks.h"
#include "KeybrJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    dovin::MergeOptions options;
    options.clock = size % 2 ? dovin::Clock::Utc : dovin::Clock::Local;
    dovin::ImportedResults results;
    try {
        results = dovin::ImportKeybrJson(bytes, "fuzz.json", options);
    } catch (const dovin::HistoryError& error) {
        FUZZ_CHECK(error.input() == "fuzz.json" && error.line() >= 0);
        return 0;
    }
    FUZZ_CHECK(results.results == static_cast<std::int64_t>(results.races.size()) && results.skipped == 0);
    for (const dovin::ImportedRace& race : results.races)
        dovin::fuzz::CheckGameLine(race);
    if (dovin::LooksLikeKeybrJson(bytes))
        dovin::fuzz::CheckMergeOf(bytes, results, options);
    return 0;
}
