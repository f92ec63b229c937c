/*
 * Builds a table's rows from a loaded file held as one full arena of that table. Each line becomes
 * either a compact line row, which shares the file's bytes and stores only 16-bit field ends, or
 * ordinary cells whose packed addresses point into the same arena.
 */
#include "LoadedTableBuilder.h"

#include <cstdint>
#include <vector>

namespace dovin {

// bytes_ is read before bytes is moved into the table, because members initialize in declaration
// order and bytes_ comes before base_.
LoadedTableBuilder::LoadedTableBuilder(Table& table, std::shared_ptr<char[]> bytes, std::size_t size)
    : table_(table), bytes_(bytes.get()), base_(table.addArena(std::move(bytes), size, size)) {}

void LoadedTableBuilder::reserve(std::size_t rows, std::size_t fields) {
    if (rows > table_.rows_.size())
        table_.rows_.reserve(rows);
    table_.lineEnds_.reserve(table_.lineEnds_.size() + fields);
}

void LoadedTableBuilder::setLine(int row, std::size_t lineStart, const std::size_t* ends, std::size_t count) {
    std::vector<Table::Row, LargeAllocator<Table::Row>>& rows = table_.rows_;
    auto& lineEnds = table_.lineEnds_;
    // Only a new last row can be kept as a line: a row written before may hold cells
    // beyond this line's fields, which must stay.
    if (static_cast<std::size_t>(row) != rows.size() || ends[count - 1] > Table::kLongestLine ||
        lineEnds.size() + count > UINT32_MAX) {
        setCells(row, lineStart, ends, count);
        return;
    }
    Table::Row line;
    line.lineText = bytes_ + lineStart;
    // firstEnd is 32 bits wide, which is why the UINT32_MAX test above falls back to cells.
    line.firstEnd = static_cast<std::uint32_t>(lineEnds.size());
    line.size = static_cast<std::uint32_t>(count);
    line.isLine = 1;
    rows.push_back(line);
    for (std::size_t c = 0; c < count; ++c)
        lineEnds.push_back(static_cast<Table::FieldEnd>(ends[c]));  // rising to at most kLongestLine
}

void LoadedTableBuilder::setCells(int row, std::size_t lineStart, const std::size_t* ends,
                                  std::size_t count) {
    table_.reserveRow(row, static_cast<int>(count));
    // The reference is taken only after reserveRow, which may grow rows_.
    Table::Row& cells = table_.rows_[row];
    for (std::size_t c = 0; c < count; ++c) {
        // With ends {3, 4, 9} the fields are [0, 3), an empty one at 4, and [5, 9). Empty fields
        // are stored as 0, with no address.
        const std::size_t begin = c == 0 ? 0 : ends[c - 1] + 1;
        const std::size_t length = ends[c] - begin;
        table_.cells_[cells.firstCell + c] = length == 0 ? 0 : table_.pack(base_ + lineStart + begin, length);
    }
    // The size only grows, so cells past count written earlier keep their values.
    if (cells.size < count)
        cells.size = static_cast<std::uint32_t>(count);
}

}  // namespace dovin
