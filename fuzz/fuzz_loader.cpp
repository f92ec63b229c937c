// The loader on arbitrary bytes: every line read comes back, cell by cell, as the
// line's text without its CRs, cut at a 0x1A.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "GridOps.h"
#include "Loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    dovin::Table table(5, 5);
    dovin::LoadStatisticsBytes(table, bytes);

    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size() && bytes[pos] != '\x1A') {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line;
        for (char ch : bytes.substr(pos, end - pos)) {
            if (ch == '\x1A')
                break;
            if (ch != '\r')
                line += ch;
        }
        lines.push_back(line);
        pos = end + 1;
    }
    if (lines.empty()) {
        FUZZ_CHECK(table.rowCount() == 5 && table.colCount() == 5);
        return 0;
    }
    FUZZ_CHECK(table.rowCount() == static_cast<int>(lines.size()) + 1);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const std::string& line = lines[r];
        std::string joined;
        int fields = 1;
        for (char ch : line)
            fields += ch == ';';
        for (int c = 0; c < fields; ++c) {
            if (c > 0)
                joined += ';';
            joined += table.cell(c, static_cast<int>(r));
        }
        FUZZ_CHECK(joined == line);
        if (r + 1 == lines.size())
            FUZZ_CHECK(table.colCount() == fields);
    }
    // Removing rows moves only the columns below the column count, so the date column
    // is sure to be filled afterwards only when it lies inside the count.
    dovin::DeleteGridRowsWithEmptyCell(table, 1);
    if (table.colCount() >= 2)
        for (int r = 1; r < table.rowCount(); ++r)
            FUZZ_CHECK(!table.cell(1, r).empty());
    return 0;
}
