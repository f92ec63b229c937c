/*
 * Runs the batch without a window: it opens and analyses the file named by parameter 1, saves the
 * records report to parameter 2, and reports through the info and error callbacks. Each failure
 * (reading, analysis, a missing output path or saving) shows one error and returns 1.
 */
#include "Batch.h"

#include "Analysis.h"
#include "Loader.h"
#include "Report.h"
#include "SaveFile.h"
#include "Texts.h"

namespace dovin {

int RunBatch(const std::vector<std::string>& params, const BatchMessages& messages) {
    // Parameters count from 1, and a number past the end gives an empty string, so the optional
    // third and fourth parameters need no size check.
    auto param = [&](std::size_t number) {
        return number <= params.size() ? params[number - 1] : std::string();
    };
    const std::string input = param(1), output = param(2);

    Workspace ws;
    ws.collectChart = false;  // nothing draws the chart in a run without a window
    AnalysisOptions options;
    if (params.size() >= 3)
        options.keepColumns = ColumnsFromLetters(param(3));
    try {
        // Without a window there is no dialog to ask for a missing path.
        if (input.empty())
            throw StatisticsFileError();
        OpenStatistics(ws, input);
        RunAnalysis(ws, options);
    } catch (const StatisticsFileError& error) {
        messages.error({error.what(), ""});
        return 1;
    }
    if (output.empty()) {
        messages.error({Cp1251FromUtf8("Не указан файл для таблицы рекордов"), ""});
        return 1;
    }
    try {
        SaveFileAtomically(output, BuildRecordsReport(ws.records, ws.summary));
    } catch (const SaveError& error) {
        messages.error({error.text(), error.path()});
        return 1;
    }
    messages.info({texts::kReportSaved, output});
    if (CompletionNoticeRequested(param(3), param(4)))
        messages.info({texts::kBatchDone, output});
    return 0;
}

}  // namespace dovin
