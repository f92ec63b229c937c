#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LargeBlocks.h"

namespace dovin {

class LoadedTableBuilder;

// A grid of text cells addressed by (column, row), both counted from 0.
//
// Cells live independently of the column and row counts: a cell never written
// reads as empty, writing outside the counts stores the text and leaves the
// counts alone, and changing a count neither clears nor moves a cell, so cells
// beyond a reduced count show again when the count grows back.
//
// Views returned by cell() stay valid as long as the table lives, whatever is
// written later.
class Table {
  public:
    explicit Table(int colCount = 1, int rowCount = 1);
    Table(const Table& other);
    Table& operator=(const Table& other);
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;
    ~Table() = default;

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    // A count set below 1 becomes 1.
    void setColCount(int count);
    void setRowCount(int count);

    std::string_view cell(int col, int row) const {
        // Negative indexes turn into huge unsigned ones and fail the same tests.
        if (static_cast<std::size_t>(static_cast<unsigned>(row)) >= rows_.size())
            return {};
        const Row& stored = rows_[static_cast<unsigned>(row)];
        if (static_cast<std::uint32_t>(col) >= stored.size)
            return {};
        if (stored.isLine)
            return lineField(stored, col);
        const std::uint64_t packed = cells_[stored.firstCell + col];
        return resolve(packed >> kLengthBits, packed & kLongLength);
    }
    void setCell(int col, int row, std::string_view text);
    // Copies a cell of this table.
    void copyCell(int toCol, int toRow, int fromCol, int fromRow);
    // Copies cells 0..cols-1 of a row of another table into a row of this one.
    void copyRowFrom(const Table& source, int sourceRow, int row, int cols);

    // Grows the table by one row and returns the index of the row that was the
    // last one before growing: the row that takes the appended entry.
    int appendRow();

    // Make room ahead of writing, so that a table of millions of cells is not moved
    // again and again while it grows; no cell changes.
    void reserveRows(int rows);
    void reserveRow(int row, int cells);

  private:
    friend class LoadedTableBuilder;

    // Storage, compact for million-row tables. Texts lie in arenas: blocks of bytes with
    // an address range of their own, written once and shared by the tables that copy
    // cells from each other. A cell is a packed 8-byte reference into them. A loaded
    // file's bytes are one arena, and a line of it whose fields follow each other at
    // single separator bytes is kept as the line and the 16-bit ends of its fields: a
    // quarter of the room of separate cells.
    struct Arena {
        std::uint64_t base = 0;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::shared_ptr<char[]> bytes;
    };

    // Lines longer than this are kept as separate cells: their field ends would not fit.
    static constexpr std::size_t kLongestLine = 0xFFFF;
    using FieldEnd = std::uint16_t;

    // A row is kept one of two ways:
    //  - cells: cells_[firstCell .. firstCell + capacity) is its room, the first `size`
    //    of them written;
    //  - a line: `lineText` is its first byte in an arena and lineEnds_[firstEnd ..
    //    firstEnd + size) the ends of its `size` fields counted from there; field c + 1
    //    begins one byte after field c ends. A cell written into a line first turns it
    //    into cells.
    struct Row {
        union {
            std::uint64_t firstCell = 0;  // cells
            const char* lineText;         // a line
        };
        union {
            std::uint32_t capacity = 0;  // cells
            std::uint32_t firstEnd;      // a line
        };
        std::uint32_t size : 31 = 0;
        std::uint32_t isLine : 1 = 0;
    };

    std::string_view lineField(const Row& line, int col) const {
        const FieldEnd* ends = lineEnds_.data() + line.firstEnd;
        const std::uint32_t begin = col == 0 ? 0 : ends[col - 1] + 1u;
        if (ends[col] == begin)
            return {};
        return {line.lineText + begin, ends[col] - begin};
    }
    struct LongRef {
        std::uint64_t address;
        std::uint64_t length;
    };

    // A packed cell: the low 24 bits hold the length, the high 40 bits the address.
    // The length kLongLength marks a cell whose address field indexes longRefs_.
    static constexpr int kLengthBits = 24;
    static constexpr std::uint64_t kLongLength = (std::uint64_t{1} << kLengthBits) - 1;

    std::uint64_t& slot(int col, int row);
    std::uint64_t packedCell(int col, int row) const;
    std::uint64_t packedLineField(const Row& line, int col) const;
    void lineToCells(Row& row);
    std::uint64_t pack(std::uint64_t address, std::uint64_t length);
    std::string_view resolve(std::uint64_t address, std::uint64_t length) const {
        if (length == 0)
            return {};
        const std::size_t hint = lastArena_;
        if (length != kLongLength && hint < arenas_.size()) {
            const Arena& arena = arenas_[hint];
            if (address >= arena.base && address < arena.base + arena.capacity)
                return {arena.bytes.get() + (address - arena.base), static_cast<std::size_t>(length)};
        }
        return resolveSlow(address, length);
    }
    std::string_view resolveSlow(std::uint64_t address, std::uint64_t length) const;
    const Arena& arenaOf(std::uint64_t address) const;
    const Arena* arenaHolding(const char* bytes) const;
    bool shareLineOf(const Table& source, int sourceRow, int row, int cols);
    std::uint64_t store(std::string_view text);
    std::uint64_t addArena(std::shared_ptr<char[]> bytes, std::size_t capacity, std::size_t used);
    std::uint64_t importArena(const Arena& arena);

    int colCount_ = 1;
    int rowCount_ = 1;

    std::vector<Row, LargeAllocator<Row>> rows_;
    std::vector<std::uint64_t, LargeAllocator<std::uint64_t>> cells_;
    std::vector<FieldEnd, LargeAllocator<FieldEnd>> lineEnds_;
    std::vector<LongRef> longRefs_;
    std::vector<Arena> arenas_;
    std::vector<std::pair<const char*, std::uint64_t>> imported_;  // another table's block → our base
    std::uint64_t nextBase_ = 1;                                   // address 0 is never handed out
    int writeArena_ = -1;                // arena that takes written text, -1 for none yet
    mutable std::size_t lastArena_ = 0;  // the arena of the cell resolved last, a hint
};

}  // namespace dovin
