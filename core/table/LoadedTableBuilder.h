#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Table.h"

namespace dovin {

// Fills a table from the bytes of a loaded file, line after line: the loader's way into
// the table's storage. The table keeps the bytes for as long as it lives, and every cell
// refers into them rather than copying its text.
class LoadedTableBuilder {
  public:
    // Hands the `size` bytes of `bytes` to the table.
    LoadedTableBuilder(Table& table, std::shared_ptr<char[]> bytes, std::size_t size);

    // Makes room for `rows` rows in all and `fields` more fields, so that a large file's
    // rows are not moved again and again while the table grows.
    void reserve(std::size_t rows, std::size_t fields);

    // Writes row `row`: the line that starts at byte `lineStart` and is split into `count`
    // fields (one or more, at most INT32_MAX), `ends` holding each field's end counted from
    // the line start; each field begins one byte after the one before it ends, so the ends
    // rise. Cells of the row beyond `count` keep what they hold.
    void setLine(int row, std::size_t lineStart, const std::size_t* ends, std::size_t count);

  private:
    void setCells(int row, std::size_t lineStart, const std::size_t* ends, std::size_t count);

    Table& table_;
    const char* bytes_;
    std::uint64_t base_;  // the address of the first byte in the table's storage
};

}  // namespace dovin
