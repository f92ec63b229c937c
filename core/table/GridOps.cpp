#include "GridOps.h"

namespace dovin {

void DeleteGridRow(Table& table, int row) {
    if (row < 0 || row >= table.rowCount())
        return;
    const int cols = table.colCount();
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

std::vector<int> DeleteGridRowsWithEmptyCell(Table& table, int column) {
    // Removing rows one by one from the bottom up moves every kept row up over the removed
    // rows above it, each removal above the lowest kept row leaving a copy of that row in
    // the slot it frees at the old bottom, while removals below it only lower the count.
    // The same end state in one pass: a row is examined before anything is written to it.
    const int last = table.rowCount() - 1;
    const int cols = table.colCount();
    std::vector<int> removed;
    int kept = 0, lowestKept = 0;
    for (int r = 1; r <= last; ++r) {
        if (table.cell(column, r).empty()) {
            removed.push_back(r);
            continue;
        }
        ++kept;
        lowestKept = r;
        if (kept != r)
            for (int c = 0; c < cols; ++c)
                table.copyCell(c, kept, c, r);
    }
    for (int r = kept + 1; r <= lowestKept; ++r)
        for (int c = 0; c < cols; ++c)
            table.copyCell(c, r, c, kept);
    table.setRowCount(kept + 1);
    return removed;
}

namespace {

void AppendTableLine(std::string& text, const Table& table, int row) {
    const std::size_t lineStart = text.size();
    for (int c = 0; c < table.colCount(); ++c) {
        std::string_view cell = table.cell(c, row);
        if (text.size() > lineStart)
            text += ';';
        text += cell;
    }
}

}  // namespace

void SetHeaderRow(Table& table, std::initializer_list<std::string_view> header) {
    int col = 0;
    for (std::string_view text : header)
        table.setCell(col++, 0, text);
}

std::string TableText(const Table& table) {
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
