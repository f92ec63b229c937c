/*
 * Edits and writes out a Table by copying cells. Row and column removal shift each later cell one
 * step toward the removed place, then shrink the count. The text functions join cells with
 * semicolons into lines ended by CR LF.
 */
#include "GridOps.h"

namespace dovin {

void DeleteGridRow(Table& table, int row) {
    if (row < 0 || row >= table.rowCount())
        return;
    const int cols = table.colCount();
    // Each row from the removed one to the second-to-last takes the row below it. The old last row
    // is then dropped by the smaller count.
    for (int i = row; i <= table.rowCount() - 2; ++i) {
        for (int c = 0; c < cols; ++c)
            table.copyCell(c, i, c, i + 1);
    }
    table.setRowCount(table.rowCount() - 1);
}

void DeleteGridColumn(Table& table, int position) {
    if (position < 1 || position > table.colCount())
        return;
    const int rows = table.rowCount();
    for (int i = position; i <= table.colCount() - 1; ++i) {
        for (int r = 0; r < rows; ++r)
            table.copyCell(i - 1, r, i, r);
    }
    table.setColCount(table.colCount() - 1);
}

namespace {

void AppendTableLine(std::string& text, const Table& table, int row) {
    const std::size_t lineStart = text.size();
    for (int c = 0; c < table.colCount(); ++c) {
        std::string_view cell = table.cell(c, row);
        // The separator depends on the text built so far, so empty leading cells add none: cells
        // "", "a" give "a", not ";a".
        if (text.size() > lineStart)
            text += ';';
        text += cell;
    }
}

}  // namespace

std::string TableLine(const Table& table, int row) {
    std::string line;
    AppendTableLine(line, table, row);
    return line;
}

std::string TableText(const Table& table) {
    // Each cell is counted with one byte for a separator, which is one more than a line needs,
    // plus two bytes for CR LF. For example, one row of three 1-byte cells reserves 8 bytes and
    // uses 7.
    std::size_t size = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.colCount(); ++c)
            size += table.cell(c, r).size() + 1;
        size += 2;
    }
    std::string text;
    text.reserve(size);  // one block for a table of any size: no copies as it grows
    for (int r = 0; r < table.rowCount(); ++r) {
        AppendTableLine(text, table, r);
        text += "\r\n";
    }
    return text;
}

}  // namespace dovin
