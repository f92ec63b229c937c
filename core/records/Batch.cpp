/*
 * Runs the windowless batch. OpenAndAnalyse fills a fresh Workspace, with chart points and race
 * lists turned off, by loading the file and then analysing it. RunBatch takes the input, output
 * and column letters from the parameters and refuses an output that would replace the input. It
 * then writes the records report atomically. Each load, save or memory failure becomes one error
 * message and exit status 1.
 */
#include "Batch.h"

#include <new>

#include "Loader.h"
#include "Report.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"
#include "Texts.h"

namespace dovin {

Workspace OpenAndAnalyse(const std::string& path, const AnalysisOptions& options) {
    Workspace ws;
    ws.collectChart = false;
    ws.keepRaces = false;
    try {
        OpenStatistics(ws, path);
        RunAnalysis(ws, options);
    } catch (StatisticsFileError& error) {
        // The header row loaded before the failure shows whether the file was UTF-16 or UTF-8 with
        // a byte-order mark, and that is set on the error before it is rethrown.
        error.setEncoding(ForeignEncodingOfHeader(ws.source));
        throw;
    }
    return ws;
}

int RunBatch(const std::vector<std::string>& params, const BatchMessages& messages) {
    auto param = [&](std::size_t number) {
        // Parameters count from 1, and one past the end reads as empty. With two parameters, for
        // example, param(3) and param(4) are both empty strings.
        return number <= params.size() ? params[number - 1] : std::string();
    };
    const std::string input = param(1), output = param(2);
    AnalysisOptions options;
    if (params.size() >= 3)
        options.keepColumns = ColumnsFromLetters(param(3));
    try {
        RefuseToReplaceInput(output, input);
        Workspace ws = OpenAndAnalyse(input, options);
        // Since this check follows the analysis, a bad input file is reported before a missing
        // report path.
        if (output.empty()) {
            messages.error(Message(texts::kBatchNoReportPath));
            return 1;
        }
        SaveFileAtomically(output, BuildRecordsReport(ws.records, ws.summary));
    } catch (const StatisticsFileError& error) {
        messages.error(error.message());
        return 1;
    } catch (const SaveError& error) {
        messages.error(error.message());
        return 1;
    } catch (const std::bad_alloc&) {
        messages.error(Message(texts::kOutOfMemory));
        return 1;
    }
    messages.info(Message(texts::kReportSaved).addPath(output));
    if (CompletionNoticeRequested(param(3), param(4)))
        messages.info(Message(texts::kBatchDone).addPath(output));
    return 0;
}

}  // namespace dovin
