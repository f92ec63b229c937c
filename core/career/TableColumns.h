#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Table.h"

namespace dovin {

// A cell's text (Windows-1251): written for the cell, or a text that stands elsewhere for
// as long as the table is built (a cell of the statistics file, a name), only viewed.
using CellText = std::variant<std::string, std::string_view>;

// A column of a built table: its header text and how a row writes its cell. An empty
// text leaves the cell empty.
template <typename Row>
struct Column {
    const std::string& header;
    std::function<CellText(const Row&)> cell;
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
        for (int c = 0; c < colCount; ++c) {
            const CellText text = columns[static_cast<std::size_t>(c)].cell(row);
            std::visit([&](const auto& t) { table.setCell(c, r, t); }, text);
        }
    }
    return table;
}

}  // namespace dovin
