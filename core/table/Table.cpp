/*
 * Stores cell text as packed 64-bit references into arenas, which are shared byte blocks laid out
 * one after another in a 40-bit address space. Written text is appended to the current write
 * arena. Copied cells reuse the source's bytes by importing its arenas, so tables can share
 * memory. A row is held either as slots in cells_ or as a line of a loaded file, and any write
 * turns a line into slots first. The mutable lastArena_ hint lets repeated lookups skip the
 * search.
 */
#include "Table.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace dovin {

namespace {

// The address gets 40 bits because that is what the 24 length bits leave of a 64-bit cell.
constexpr std::uint64_t kMaxAddress = (std::uint64_t{1} << 40) - 1;
// Written text goes to arenas that grow with the table, from 64 KiB to 4 MiB: small
// tables stay small, large ones get few arenas, and those of 2 MiB and more lie on
// whole huge pages (1 MiB is skipped, as it would take a huge page anyway).
std::size_t NextWriteArenaSize(std::size_t previous) {
    constexpr std::size_t kFirst = std::size_t{64} << 10, kLargest = std::size_t{4} << 20;
    if (previous < kFirst)
        return kFirst;
    if (previous >= kLargest / 2)
        return kLargest;
    const std::size_t next = previous * 2;
    // Traced from none: 64 KiB, 128 KiB, 256 KiB, 512 KiB, then 2 MiB instead of 1 MiB, then 4 MiB
    // for every later arena.
    return next == (std::size_t{1} << 20) ? std::size_t{2} << 20 : next;
}

}  // namespace

Table::Table(int colCount, int rowCount)
    : colCount_(std::max(1, colCount)), rowCount_(std::max(1, rowCount)) {}

Table::Table(const Table& other)
    : colCount_(other.colCount_),
      rowCount_(other.rowCount_),
      rows_(other.rows_),
      cells_(other.cells_),
      lineEnds_(other.lineEnds_),
      longRefs_(other.longRefs_),
      arenas_(other.arenas_),
      imported_(other.imported_),
      nextBase_(other.nextBase_),
      writeArena_(-1) {}  // the copy shares the arenas but never writes into them

Table& Table::operator=(const Table& other) {
    if (this != &other) {
        // Copying before moving leaves this table unchanged if the copy throws.
        Table copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Table::setColCount(int count) {
    colCount_ = std::max(1, count);
}
void Table::setRowCount(int count) {
    rowCount_ = std::max(1, count);
}

int Table::appendRow() {
    // With three rows it returns 2 and the count becomes 4.
    int row = rowCount_ - 1;
    setRowCount(rowCount_ + 1);
    return row;
}

void Table::reserveRows(int rows) {
    if (rows > 0 && static_cast<std::size_t>(rows) > rows_.size())
        rows_.reserve(rows);
}

void Table::reserveRow(int row, int cells) {
    if (row < 0 || cells <= 0)
        return;
    if (static_cast<std::size_t>(row) >= rows_.size())
        rows_.resize(row + 1);
    Row& stored = rows_[row];
    if (stored.isLine)
        lineToCells(stored);
    if (stored.capacity >= static_cast<std::uint32_t>(cells))
        return;
    std::uint64_t first = cells_.size();
    cells_.resize(cells_.size() + cells, 0);
    // The row moves to fresh room at the end of cells_ and carries its written cells along. Its
    // old slots stay in cells_ unused, and new slots past size hold 0, which reads as empty.
    std::copy_n(cells_.begin() + stored.firstCell, stored.size, cells_.begin() + first);
    stored.firstCell = first;
    stored.capacity = cells;
}

std::uint64_t& Table::slot(int col, int row) {
    if (col < 0 || row < 0)
        throw std::out_of_range("cell index below 0");
    if (static_cast<std::size_t>(row) >= rows_.size())
        rows_.resize(row + 1);
    Row& stored = rows_[row];
    if (stored.isLine)
        lineToCells(stored);
    if (static_cast<std::uint32_t>(col) >= stored.capacity) {
        // Relocate the row to the end of the cell array with room to grow.
        std::uint32_t capacity =
            std::max<std::uint32_t>(col + 1, std::max<std::uint32_t>(stored.capacity * 2, 8));
        reserveRow(row, static_cast<int>(capacity));
    }
    Row& grown = rows_[row];
    // Cells between the old size and col hold 0 and read as empty.
    if (static_cast<std::uint32_t>(col) >= grown.size)
        grown.size = col + 1;
    return cells_[grown.firstCell + col];
}

void Table::setCell(int col, int row, std::string_view text) {
    // Empty text is stored as 0 and takes no arena bytes.
    std::uint64_t packed = text.empty() ? 0 : store(text);
    slot(col, row) = packed;
}

void Table::copyCell(int toCol, int toRow, int fromCol, int fromRow) {
    // Only the packed reference is copied, so both cells share the same bytes.
    const std::uint64_t packed = packedCell(fromCol, fromRow);
    if (packed == 0 && (toRow < 0 || static_cast<std::size_t>(toRow) >= rows_.size() ||
                        static_cast<std::uint32_t>(toCol) >= rows_[toRow].size))
        return;  // an empty cell copied onto a never-written one changes nothing
    slot(toCol, toRow) = packed;
}

std::uint64_t Table::importArena(const Arena& arena) {
    for (const auto& [bytes, base] : imported_)
        if (bytes == arena.bytes.get())
            return base;
    // When the block is one of this table's own, as when the source is a copy of this table or the
    // table itself, its existing base is reused. Only otherwise does the block get a new, full
    // address range here.
    for (const Arena& own : arenas_)
        if (own.bytes == arena.bytes && own.capacity >= arena.capacity)
            return own.base;
    const std::uint64_t base = addArena(arena.bytes, arena.capacity, arena.capacity);  // never written here
    imported_.emplace_back(arena.bytes.get(), base);
    return base;
}

std::uint64_t Table::addArena(std::shared_ptr<char[]> bytes, std::size_t capacity, std::size_t used) {
    Arena arena;
    arena.base = nextBase_;
    arena.capacity = capacity;
    arena.used = used;
    arena.bytes = std::move(bytes);
    // Arenas lie one address apart, so that the address just past an arena's end still belongs to it.
    if (capacity > kMaxAddress || nextBase_ + capacity + 1 > kMaxAddress)
        throw std::bad_alloc();  // the address field of a packed cell is full
    // nextBase_ only grows, so arenas_ stays ordered by base, which the binary search in arenaOf
    // relies on.
    nextBase_ += capacity + 1;
    arenas_.push_back(std::move(arena));
    return arenas_.back().base;
}

void Table::copyRowFrom(const Table& source, int sourceRow, int row, int cols) {
    if (cols <= 0 || row < 0)
        return;
    if (&source != this && shareLineOf(source, sourceRow, row, cols))
        return;
    reserveRow(row, cols);
    for (int c = 0; c < cols; ++c) {
        std::uint64_t packed = source.packedCell(c, sourceRow);
        if (packed != 0) {
            std::uint64_t length = packed & kLongLength;
            std::uint64_t address = packed >> kLengthBits;
            if (length == kLongLength) {
                const LongRef& ref = source.longRefs_[address];
                address = ref.address;
                length = ref.length;
            }
            const Arena& from = source.arenaOf(address);
            // The offset within the source arena is kept: a cell at 130 in a source arena based at
            // 100 becomes the imported base plus 30. Long cells were resolved above and are packed
            // again into this table's longRefs_.
            packed = pack(importArena(from) + (address - from.base), length);
        }
        // Empty source cells are written as well, so cells 0..cols-1 of this row all end up
        // matching the source.
        slot(c, row) = packed;
    }
}

bool Table::shareLineOf(const Table& source, int sourceRow, int row, int cols) {
    // As in LoadedTableBuilder::setLine, only a newly appended row can become a line.
    if (static_cast<std::size_t>(row) != rows_.size() || sourceRow < 0 ||
        static_cast<std::size_t>(sourceRow) >= source.rows_.size())
        return false;
    const Row& from = source.rows_[sourceRow];
    const auto count = std::min(static_cast<std::uint32_t>(from.size), static_cast<std::uint32_t>(cols));
    if (!from.isLine || count == 0 || lineEnds_.size() + count > UINT32_MAX)
        return false;
    // The lookup goes by raw pointer, because a line holds a pointer and not an address.
    const Arena* arena = source.arenaHolding(from.lineText);
    if (arena == nullptr)
        return false;
    importArena(*arena);  // keeps the line's bytes alive as long as this table
    Row line;
    line.lineText = from.lineText;
    line.firstEnd = static_cast<std::uint32_t>(lineEnds_.size());
    line.size = count;
    line.isLine = 1;
    rows_.push_back(line);
    const FieldEnd* ends = source.lineEnds_.data() + from.firstEnd;
    // The line keeps the source's text pointer but gets its own copy of the field ends.
    lineEnds_.insert(lineEnds_.end(), ends, ends + count);
    return true;
}

std::uint64_t Table::packedCell(int col, int row) const {
    if (col < 0 || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return 0;
    const Row& stored = rows_[row];
    if (static_cast<std::uint32_t>(col) >= stored.size)
        return 0;
    if (!stored.isLine)
        return cells_[stored.firstCell + col];
    return packedLineField(stored, col);
}

std::uint64_t Table::packedLineField(const Row& line, int col) const {
    const std::string_view text = lineField(line, col);
    if (text.empty())
        return 0;
    const Arena* arena = arenaHolding(text.data());
    if (arena == nullptr)
        throw std::logic_error("cell outside the table's storage");
    // Rebuilds this table's address for the field from its pointer, as the arena base plus the
    // offset.
    const std::uint64_t address = arena->base + static_cast<std::uint64_t>(text.data() - arena->bytes.get());
    return (address << kLengthBits) | text.size();  // a line is never longer than kLongestLine
}

void Table::lineToCells(Row& row) {
    const std::uint64_t first = cells_.size();
    for (std::uint32_t c = 0; c < row.size; ++c)
        cells_.push_back(packedLineField(row, static_cast<int>(c)));
    // firstCell and capacity share storage with lineText and firstEnd, so they are set only after
    // every field has been read.
    row.firstCell = first;
    // Capacity equals size, so the next write past the end relocates the row.
    row.capacity = row.size;
    row.isLine = 0;
}

std::uint64_t Table::pack(std::uint64_t address, std::uint64_t length) {
    // Lengths up to 2^24 - 2 fit inline. A length of 20,971,520 goes to longRefs_, and the address
    // field then carries its index.
    if (length < kLongLength)
        return (address << kLengthBits) | length;
    longRefs_.push_back({address, length});
    return (static_cast<std::uint64_t>(longRefs_.size() - 1) << kLengthBits) | kLongLength;
}

std::uint64_t Table::store(std::string_view text) {
    bool fits = writeArena_ >= 0 && arenas_[writeArena_].capacity - arenas_[writeArena_].used >= text.size();
    if (!fits) {
        const std::size_t previous = writeArena_ >= 0 ? arenas_[writeArena_].capacity : 0;
        // For example, with 10 bytes left in a 64 KiB arena, a 100-byte text gets a new 128 KiB
        // arena and the old arena's leftover room is never used. A text larger than the next size
        // gets an arena of its own length.
        std::size_t capacity = std::max(NextWriteArenaSize(previous), text.size());
        addArena(SharedLargeBlock(capacity), capacity, 0);
        writeArena_ = static_cast<int>(arenas_.size() - 1);
    }
    Arena& arena = arenas_[writeArena_];
    std::memcpy(arena.bytes.get() + arena.used, text.data(), text.size());
    std::uint64_t address = arena.base + arena.used;
    arena.used += text.size();
    return pack(address, text.size());
}

const Table::Arena& Table::arenaOf(std::uint64_t address) const {
    const std::size_t hint = lastArena_;
    const Arena& cached = arenas_[hint < arenas_.size() ? hint : 0];
    // The range includes one past the end. The first 64 KiB arena has base 1, so both 65536 and
    // 65537 resolve to it, and the next arena starts at 65538.
    if (address >= cached.base && address < cached.base + cached.capacity + 1)
        return cached;
    auto it = std::upper_bound(arenas_.begin(), arenas_.end(), address,
                               [](std::uint64_t a, const Arena& arena) { return a < arena.base; });
    // upper_bound finds the first arena whose base lies past the address, and the arena before it
    // holds the address.
    const std::size_t found = static_cast<std::size_t>(it - arenas_.begin()) - 1;
    lastArena_ = found;
    return arenas_[found];
}

const Table::Arena* Table::arenaHolding(const char* bytes) const {
    const auto at = reinterpret_cast<std::uintptr_t>(bytes);
    auto holds = [at](const Arena& arena) {
        const auto begin = reinterpret_cast<std::uintptr_t>(arena.bytes.get());
        // The whole capacity counts, not only the used bytes.
        return at >= begin && at - begin < arena.capacity;
    };
    const std::size_t hint = lastArena_;
    if (hint < arenas_.size() && holds(arenas_[hint]))
        return &arenas_[hint];
    for (std::size_t i = 0; i < arenas_.size(); ++i) {
        if (holds(arenas_[i])) {
            lastArena_ = i;
            return &arenas_[i];
        }
    }
    return nullptr;
}

std::string_view Table::resolveSlow(std::uint64_t address, std::uint64_t length) const {
    if (length == 0)
        return {};
    if (length == kLongLength) {
        // For a long cell, the address field indexes longRefs_, which holds the real address and
        // length.
        const LongRef& ref = longRefs_[address];
        address = ref.address;
        length = ref.length;
    }
    const Arena& arena = arenaOf(address);
    return {arena.bytes.get() + (address - arena.base), static_cast<std::size_t>(length)};
}

}  // namespace dovin
