#pragma once

#include <atomic>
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
// Storage is compact for million-row tables. A loaded file's bytes stay in one
// arena, and a loaded line is kept as a pointer into it with the 16-bit ends of
// its fields. Other rows are spans of one array of 8-byte cell references into
// arenas; written cells get bytes of their own in append-only arenas. Tables that
// copy cells from each other share the arenas. Views returned by cell() stay valid
// as long as the table lives. Reading cells from several threads at once is safe;
// writing is not.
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
        const RowSpan& span = rows_[static_cast<unsigned>(row)];
        if (static_cast<std::uint32_t>(col) >= span.size)
            return {};
        if (span.loaded)
            return lineField(span, col);
        const std::uint64_t packed = cells_[span.start + col];
        return resolve(packed >> kLengthBits, packed & kLongLength);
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
    // The loading path: stores `row`, the next row not yet stored, as the line of the
    // block that starts at `lineStart` and is split into fields at single separator
    // bytes, `ends` holding each field's end counted from the line start. Such a row
    // takes a quarter of the room of separate cells. Returns false, changing nothing,
    // when the row is not the next one or the line is longer than 65535 bytes.
    bool appendLine(int row, std::uint64_t blockHandle, std::size_t lineStart, const std::uint32_t* ends,
                    std::size_t count);
    // Appends the rows of `part`, every one of them a loaded line, from `row` on,
    // sharing their bytes. Returns false, changing nothing, when `row` is not the next
    // row not yet stored or `part` holds another kind of row.
    bool appendLinesOf(const Table& part, int row);
    // Makes room for a row of `cells` cells without writing them (loading speed).
    void reserveRow(int row, int cells);
    void reserveRows(int rows);
    // Makes room for loading `cells` more cells.
    void reserveCells(std::size_t cells) { lineEnds_.reserve(lineEnds_.size() + cells); }

  private:
    struct Arena {
        std::uint64_t base = 0;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::shared_ptr<char[]> bytes;
    };
    // A row is either a span of packed cells in cells_ (start, capacity), or a loaded
    // line: `start` points at its text in an arena and `capacity` is the index in
    // lineEnds_ of its fields' ends, counted from the line start. Field c + 1 begins
    // one byte after field c ends. A cell written into such a row first unpacks it.
    struct RowSpan {
        std::uint64_t start = 0;
        std::uint32_t size : 31 = 0;
        std::uint32_t loaded : 1 = 0;
        std::uint32_t capacity = 0;
    };
    std::string_view lineField(const RowSpan& span, int col) const {
        const std::uint16_t* ends = lineEnds_.data() + span.capacity;
        const std::uint32_t begin = col == 0 ? 0 : ends[col - 1] + 1u;
        if (ends[col] == begin)
            return {};
        return {reinterpret_cast<const char*>(span.start) + begin, ends[col] - begin};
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
    std::uint64_t packedLineField(const RowSpan& span, int col) const;
    void unpackLine(RowSpan& span);
    std::uint64_t pack(std::uint64_t address, std::uint64_t length);
    std::string_view resolve(std::uint64_t address, std::uint64_t length) const {
        if (length == 0)
            return {};
        const std::size_t hint = lastArena_.get();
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
    std::uint64_t importArena(const Arena& arena);

    int colCount_ = 1;
    int rowCount_ = 1;

    std::vector<RowSpan, LargeAllocator<RowSpan>> rows_;
    std::vector<std::uint64_t, LargeAllocator<std::uint64_t>> cells_;
    std::vector<std::uint16_t, LargeAllocator<std::uint16_t>> lineEnds_;
    std::vector<LongRef> longRefs_;
    std::vector<Arena> arenas_;
    std::vector<std::pair<const char*, std::uint64_t>> imported_;  // another table's block → our base
    std::uint64_t nextBase_ = 1;                                   // address 0 is never handed out
    int writeArena_ = -1;  // arena that takes written text, -1 for none yet
    // The arena of the cell resolved last. Readers of a table may run on several
    // threads at once, so the hint is a relaxed atomic; copies start afresh.
    class ArenaHint {
      public:
        ArenaHint() = default;
        ArenaHint(const ArenaHint&) noexcept {}
        ArenaHint& operator=(const ArenaHint&) noexcept { return *this; }
        std::size_t get() const { return value_.load(std::memory_order_relaxed); }
        void set(std::size_t index) const { value_.store(index, std::memory_order_relaxed); }

      private:
        mutable std::atomic<std::size_t> value_{0};
    };
    ArenaHint lastArena_;
    std::size_t lineArena_ = 0;  // the arena of the lines appended last
};

}  // namespace dovin
