// Loader, analysis and records report on arbitrary bytes. The first line of the input
// is the range text; the rest is the statistics file. A failure quotes the file readably.
#include <cstdint>
#include <string>

#include "Analysis.h"
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "Numbers.h"
#include "QuotedExcerpt.h"
#include "Report.h"
#include "Texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dovin::Workspace ws;
    const dovin::AnalysisOptions options = dovin::fuzz::LoadRangeAndSource(ws, dovin::fuzz::Bytes(data, size));
    try {
        dovin::RunAnalysis(ws, options);
    } catch (const dovin::StatisticsFileError& error) {
        FUZZ_CHECK(std::string(error.what()) == dovin::texts::kBadStatisticsFile);
        // The file's texts it quotes are cut to a readable length, their control bytes shown.
        const dovin::Message where = error.where();
        for (const dovin::Message::Piece& piece : where.pieces()) {
            if (piece.source != dovin::Message::Source::FileText)
                continue;
            FUZZ_CHECK(piece.bytes.size() <= dovin::kQuotedCharacters * 4 + 3);
            for (char c : piece.bytes)
                FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        }
        return 0;
    }

    // The records are the strictly increasing running maxima of the range's speeds.
    const int d = ws.source.rowCount() - 1;
    const int count = std::stoi(ws.summary[dovin::Figure::Races].value);
    int records = 0;
    std::int32_t runningMax = 0;
    for (int r = d - count + 1; r <= d; ++r) {
        std::int32_t speed = *dovin::ParseInt32(ws.source.cell(3, r));
        if (speed > runningMax)
            ++records, runningMax = speed;
    }
    FUZZ_CHECK(ws.records.rowCount() - 1 == records);
    FUZZ_CHECK(ws.values.RecordSpeed == runningMax);

    using dovin::Figure;
    for (Figure figure : {Figure::AverageSpeed, Figure::AverageErrorPercent, Figure::Growth,
                          Figure::UpperCriticalSpeed, Figure::LowerCriticalSpeed})
        FUZZ_CHECK(dovin::fuzz::IsFixedPointText(ws.summary[figure].value));

    // The report parses back into the table rows, an empty line and nineteen summary lines.
    const std::string report = dovin::BuildRecordsReport(ws.records, ws.summary);
    std::size_t lines = 0, start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        ++lines;
    FUZZ_CHECK(start == report.size());
    FUZZ_CHECK(lines == static_cast<std::size_t>(ws.records.rowCount()) + 1 + 19);
    const std::size_t summaryStart = report.rfind("\r\n\r\n", report.size() - 1);
    FUZZ_CHECK(summaryStart != std::string::npos);
    return 0;
}
