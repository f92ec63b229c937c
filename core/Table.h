#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LargeBlocks.h"

namespace dovin {

// A grid of text cells addressed by (column, row), both counted from 0.
//
// Cells live independently of the column and row counts: a cell never written
// reads as empty, writing outside the counts stores the text and leaves the
// counts alone, and changing a count neither clears nor moves a cell, so cells
// beyond a reduced count show again when the count grows back.
//
// Storage is compact for million-row tables: every cell is an 8-byte reference
// into a byte arena. A loaded file's bytes stay in one arena that its cells point
// into; written cells get bytes of their own in append-only arenas. Rows are
// stored densely as spans of one cell array. Views returned by cell() stay valid
// as long as the table lives.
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
        if (col < 0 || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
            return {};
        const RowSpan& span = rows_[row];
        if (static_cast<std::uint32_t>(col) >= span.size)
            return {};
        return resolve(cells_[span.start + col]);
    }
    void setCell(int col, int row, std::string_view text);
    // Copies a cell of this table without copying its bytes.
    void copyCell(int toCol, int toRow, int fromCol, int fromRow);

    // Copies cells 0..cols-1 of a row of another table into a row of this one. The
    // bytes are shared, not copied: the two tables hold the same immutable blocks.
    void copyRowFrom(const Table& source, int sourceRow, int row, int cols);

    // Grows the table by one row and returns the index of the row that was the
    // last one before growing: the row that takes the appended entry.
    int appendRow();

    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int rows) { fixedRows_ = rows; }
    void setFixedCols(int cols) { fixedCols_ = cols; }

    static constexpr int kDefaultColWidth = 64;
    int colWidth(int col) const;
    void setColWidth(int col, int width);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Hands a block of bytes to the table; returns the handle that setCellRef()
    // takes, so that loaded cells refer into the block without copying.
    std::uint64_t adoptBytes(std::shared_ptr<char[]> bytes, std::size_t size);
    void setCellRef(int col, int row, std::uint64_t blockHandle, std::size_t offset, std::size_t length);
    // Sets cells 0..n-1 of a row to refer into a block handed over with adoptBytes().
    struct CellSpan {
        std::size_t offset;
        std::size_t length;
    };
    void setRowRefs(int row, std::uint64_t blockHandle, const std::vector<CellSpan>& cells);
    // Makes room for a row of `cells` cells without writing them (loading speed).
    void reserveRow(int row, int cells);
    void reserveRows(int rows);
    void reserveCells(std::size_t cells) { cells_.reserve(cells_.size() + cells); }

  private:
    struct Arena {
        std::uint64_t base = 0;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::shared_ptr<char[]> bytes;
    };
    struct RowSpan {
        std::uint64_t start = 0;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };
    struct LongRef {
        std::uint64_t address;
        std::uint64_t length;
    };

    std::uint64_t& slot(int col, int row);
    std::uint64_t pack(std::uint64_t address, std::uint64_t length);
    std::string_view resolve(std::uint64_t packed) const {
        constexpr std::uint64_t kLong = (std::uint64_t{1} << 24) - 1;
        const std::uint64_t length = packed & kLong;
        if (length == 0)
            return {};
        const std::uint64_t address = packed >> 24;
        if (length != kLong && lastArena_ < arenas_.size()) {
            const Arena& arena = arenas_[lastArena_];
            if (address >= arena.base && address < arena.base + arena.capacity)
                return {arena.bytes.get() + (address - arena.base), static_cast<std::size_t>(length)};
        }
        return resolveSlow(packed);
    }
    std::string_view resolveSlow(std::uint64_t packed) const;
    const Arena& arenaOf(std::uint64_t address) const;
    std::uint64_t store(std::string_view text);
    std::uint64_t importArena(const Arena& arena);

    int colCount_ = 1;
    int rowCount_ = 1;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    bool visible_ = true;
    std::vector<int> colWidths_;

    std::vector<RowSpan, LargeAllocator<RowSpan>> rows_;
    std::vector<std::uint64_t, LargeAllocator<std::uint64_t>> cells_;
    std::vector<LongRef> longRefs_;
    std::vector<Arena> arenas_;
    std::vector<std::pair<const char*, std::uint64_t>> imported_;  // another table's block → our base
    std::uint64_t nextBase_ = 1;                                   // address 0 is never handed out
    int writeArena_ = -1;  // arena that takes written text, -1 for none yet
    mutable std::size_t lastArena_ = 0;
};

}  // namespace dovin
