// The Monkeytype importer on arbitrary CSV text: a broken row is refused with HistoryError,
// every converted line reads back as a race, a merge counts every result once, and the mode and
// language filters only leave out results: abandoned tests stay counted apart whatever they keep.
#include <cstdint>
#include <string>

#include "HistoryChecks.h"
#include "MonkeytypeCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the clock, the mode and language filters and whether the header is
    // the input's own; the rest follows the header.
    const std::uint8_t choice = data[0];
    std::string bytes = "_id,isPb,wpm,acc,rawWpm,consistency,charStats,mode,mode2,quoteLength,restartCount,"
                        "testDuration,afkDuration,incompleteWordsCount,bailedOut,blindMode,lazyMode,funbox,language,"
                        "difficulty,numbers,punctuation,timestamp,tags\n";
    if (choice & 4)
        bytes.clear();
    bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    dovin::MergeOptions options;
    options.clock = choice & 1 ? dovin::Clock::Utc : dovin::Clock::Local;
    if (choice & 2)
        options.mode = dovin::ModeFilterOf("time/60");
    if (choice & 8)
        options.language = "english";
    dovin::ImportedResults results;
    try {
        results = dovin::ImportMonkeytypeCsv(bytes, "fuzz.csv", options);
    } catch (const dovin::HistoryError& error) {
        FUZZ_CHECK(error.input() == "fuzz.csv");
        return 0;
    }
    FUZZ_CHECK(results.results ==
               static_cast<std::int64_t>(results.races.size()) + results.skipped + results.abandoned);
    for (const dovin::ResultTally* tally : {&results.modes, &results.languages}) {
        std::int64_t tallied = 0;
        for (const auto& [text, count] : *tally)
            tallied += count;
        FUZZ_CHECK(tallied == results.results);
    }
    if (options.mode || options.language) {
        // The same results unfiltered: as many abandoned, the kept races among their races. A
        // result the filters skipped is not read, so it may still be refused here.
        dovin::ImportedResults all;
        try {
            all = dovin::ImportMonkeytypeCsv(bytes, "fuzz.csv", {options.clock, {}, options.nowMillis});
        } catch (const dovin::HistoryError& error) {
            FUZZ_CHECK(error.input() == "fuzz.csv");
            return 0;
        }
        FUZZ_CHECK(all.abandoned == results.abandoned && all.results == results.results && all.skipped == 0);
        std::size_t next = 0;
        for (const dovin::ImportedRace& race : results.races) {
            while (next < all.races.size() && all.races[next].sourceLine != race.sourceLine)
                ++next;
            FUZZ_CHECK(next < all.races.size() && all.races[next].line == race.line);
        }
    }
    for (const dovin::ImportedRace& race : results.races)
        dovin::fuzz::CheckGameLine(race);
    if (dovin::LooksLikeMonkeytypeCsv(bytes))
        dovin::fuzz::CheckMergeOf(bytes, results, options);
    return 0;
}
