// The speed collection and the day table after an analysis of arbitrary bytes.
#include <cstdint>
#include <string>

#include "Analysis.h"
#include "Collection.h"
#include "DayTable.h"
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "GridOps.h"
#include "Texts.h"

// Fills the workspace from the fuzz bytes, analyses it, then builds the speed collection and the
// day table from the same source and checks their row counts and race counts against the source's
// rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dovin::Workspace ws;
    // The bytes become the workspace's source table, which both builders read; its first row is a
    // header, hence the "rowCount() - 1" race counts below.
    dovin::fuzz::LoadSource(ws, dovin::fuzz::Bytes(data, size));
    try {
        // A file the analysis refuses ends the run, so ws.values is read below only after a
        // finished analysis.
        dovin::RunAnalysis(ws, {});
    } catch (const dovin::StatisticsFileError&) {
        return 0;
    }

    // Wide spans are refused before any work; keep the runs short.
    const std::int64_t span = std::int64_t{ws.values.RecordSpeed} - ws.values.MinSpeed;
    // For example, MinSpeed 40 and RecordSpeed 120 give a span of 80, far inside the limit.
    if (span < 100000) {
        // The table starts with one row; the builder sets its final size.
        dovin::Table collection(4, 1);
        std::size_t captions = 0;
        try {
            dovin::BuildCollection(ws.source, ws.values, collection, [&](std::string_view) { ++captions; });
            // A header row plus one row per speed from MinSpeed to RecordSpeed inclusive: 40..120
            // is 81 speeds, so 82 rows, which is span + 2.
            FUZZ_CHECK(collection.rowCount() == span + 2);
            // One caption per speed row plus two more.
            FUZZ_CHECK(captions == static_cast<std::size_t>(span + 1) + 2);
            std::int64_t counted = 0;
            for (int r = 1; r < collection.rowCount(); ++r)
                if (!collection.cell(1, r).empty())
                    counted += std::stoll(std::string(collection.cell(1, r)));
            // Only filled count cells are summed, and together they never exceed the races, which
            // are the source's rows without its header.
            FUZZ_CHECK(counted <= ws.source.rowCount() - 1);
            // The check below reads column 1, so every remaining row must have a count there.
            dovin::DeleteGridRowsWithEmptyCell(collection, dovin::kCollectionCountColumn);
            for (int r = 1; r < collection.rowCount(); ++r)
                FUZZ_CHECK(!collection.cell(1, r).empty());
        } catch (const dovin::TableBuildError&) {
        }
    }

    dovin::Table days(11, 1);
    try {
        // With kRangeAll every race falls on some day, so the per-day counts in column 2 add up to
        // all the source's rows but the header.
        dovin::BuildDayTable(ws.source, dovin::texts::kRangeAll, days);
        std::int64_t races = 0;
        for (int r = 1; r < days.rowCount(); ++r)
            races += std::stoll(std::string(days.cell(2, r)));
        FUZZ_CHECK(races == ws.source.rowCount() - 1);
        for (int r = 1; r < days.rowCount(); ++r) {
            // Columns 6 and 9 hold fixed-point numbers on every day row.
            FUZZ_CHECK(dovin::fuzz::IsFixedPointText(days.cell(6, r)));
            FUZZ_CHECK(dovin::fuzz::IsFixedPointText(days.cell(9, r)));
        }
    } catch (const dovin::TableBuildError&) {
    }
    return 0;
}
