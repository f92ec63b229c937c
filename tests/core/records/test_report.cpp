/*
 * Checks how BuildRecordsReport lays out a records table followed by a summary block, and which
 * pairs of third and fourth parameters make CompletionNoticeRequested ask for a notice. Summary
 * lines are compared after converting them from CP1251 to UTF-8.
 */
#include <gtest/gtest.h>

#include "Report.h"
#include "StatsBuilder.h"

using namespace dovin;

TEST(RecordsReport, TableLinesThenAnEmptyLineThenNineteenSummaryLines) {
    Table records(4, 3);
    records.setCell(0, 0, "A");
    records.setCell(3, 0, "D");
    records.setCell(2, 1, "5");  // empty, empty, 5, empty
    records.setCell(0, 2, "x;y");
    records.setCell(1, 2, "z");
    Summary summary;
    summary[Figure::Rank].value = test::Cp("Профи");
    const std::string report = BuildRecordsReport(records, summary);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF; after the loop `start` sits just past the last CR LF, so it equals the size
    // only when nothing follows the final line break.
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    EXPECT_EQ(start, report.size()) << "every line, the last included, ends with CR LF";
    ASSERT_EQ(lines.size(), 3u + 1u + 19u);
    EXPECT_EQ(lines[0], "A;;;D");
    EXPECT_EQ(lines[1], "5;");
    EXPECT_EQ(lines[2], "x;y;z;;") << "a \";\" inside a cell is written unchanged";
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(Utf8FromCp1251(lines[4]), "Всего заездов: 555");
    EXPECT_EQ(Utf8FromCp1251(lines[9]), "Ранг в данном режиме:  Профи");
    EXPECT_EQ(Utf8FromCp1251(lines[22]), "Критическая скорость для изменения средней (вниз) 555");
}

TEST(RecordsReport, EmptyLeadingCellsLeaveNoTraceAndAnEmptyRowIsAnEmptyLine) {
    Table records(3, 2);
    records.setCell(1, 0, "h");
    // Row 0 holds only "h" in its middle column, giving "h;". Row 1 is empty and becomes a bare CR
    // LF, followed by the blank separator line, which makes 8 bytes in all.
    EXPECT_EQ(BuildRecordsReport(records, Summary()).substr(0, 8), "h;\r\n\r\n\r\n");
}

TEST(CompletionNotice, AnyOneInParameterThreeOrFour) {
    struct Case {
        const char* p3;
        const char* p4;
        bool notice;
    };
    // In every case a notice is expected just when either text contains a 1 somewhere, as in "I1D"
    // or "10".
    const Case cases[] = {{"IDTSEPN", "1", true}, {"1", "", true}, {"IDTSEP", "10", true},
                          {"IDTSEP", "0", false}, {"", "", false}, {"I1D", "0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(CompletionNoticeRequested(c.p3, c.p4), c.notice) << c.p3 << " " << c.p4;
}
