#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Table.h"

namespace dovin {

// A column of a built table: its header text and how a row writes its cell
// (Windows-1251). An empty text leaves the cell empty.
template <typename Row>
struct Column {
    const std::string& header;
    std::function<std::string(const Row&)> cell;
};

// The table of `rows` in the given columns, header row first, one table row per row.
template <typename Row, typename Rows>
Table ColumnsTable(const std::vector<Column<Row>>& columns, const Rows& rows) {
    const int colCount = static_cast<int>(columns.size());
    Table table(colCount, static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < colCount; ++c)
        table.setCell(c, 0, columns[static_cast<std::size_t>(c)].header);
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        table.reserveRow(r, colCount);
        for (int c = 0; c < colCount; ++c)
            table.setCell(c, r, columns[static_cast<std::size_t>(c)].cell(row));
    }
    return table;
}

}  // namespace dovin
