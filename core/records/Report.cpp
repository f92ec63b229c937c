/*
 * Builds the saved report text from the records table and the summary lines. It also decides the
 * completion notice: a '1' anywhere in parameter 3 or 4, as in "A1C", asks for it.
 */
#include "Report.h"

#include "GridOps.h"

namespace dovin {

std::string BuildRecordsReport(const Table& records, const Summary& summary) {
    std::string text = TableText(records);
    text += "\r\n";
    for (const SummaryLine& line : summary.lines) {
        text += line.caption;
        text += ' ';
        text += line.value;
        text += "\r\n";
    }
    return text;
}

bool CompletionNoticeRequested(const std::string& param3, const std::string& param4) {
    return param3.find('1') != std::string::npos || param4.find('1') != std::string::npos;
}

}  // namespace dovin
