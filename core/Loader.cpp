#include "Loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "StatisticsFileError.h"
#include "ByteScanner.h"
#include "GridOps.h"
#include "Halves.h"
#include "LargeBlocks.h"

namespace dovin {

namespace {

constexpr char kEndOfFile = 0x1A;
constexpr std::size_t kLongestLoadedLine = 0xFFFF;  // as Table keeps a loaded line

struct FileBytes {
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
};

// Reads the whole file in large blocks; the file may grow or shrink meanwhile.
FileBytes ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};  // also when a buffer cannot be had
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        info = {};
    std::size_t capacity = 1 << 16;
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    FileBytes file;
    file.bytes = SharedLargeBlock(capacity);
    for (;;) {
        if (file.size == capacity) {
            std::size_t grown = capacity * 2;
            std::shared_ptr<char[]> bigger = SharedLargeBlock(grown);
            std::memcpy(bigger.get(), file.bytes.get(), file.size);
            file.bytes = std::move(bigger);
            capacity = grown;
        }
        ssize_t got = ::read(fd, file.bytes.get() + file.size, capacity - file.size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            throw std::runtime_error("cannot read " + path + ": " + std::strerror(error));
        }
        if (got == 0)
            break;
        file.size += static_cast<std::size_t>(got);
    }
    // A file rewritten while it was read would give a mix of two versions.
    struct stat after {};
    bool changed = ::fstat(fd, &after) != 0 ||
                   (S_ISREG(info.st_mode) &&
                    (after.st_size != info.st_size || after.st_mtim.tv_sec != info.st_mtim.tv_sec ||
                     after.st_mtim.tv_nsec != info.st_mtim.tv_nsec));
    if (changed)
        throw std::runtime_error(path + " changed while it was read");
    return file;
}

// Splits the text of one line, [begin, end) of `data`, at the separator.
void SplitLine(const char* data, std::size_t begin, std::size_t end, char separator,
               std::vector<Table::CellSpan>& fields) {
    fields.clear();
    std::size_t fieldStart = begin;
    for (;;) {
        const void* found = std::memchr(data + fieldStart, separator, end - fieldStart);
        if (found == nullptr)
            break;
        std::size_t at = static_cast<const char*>(found) - data;
        fields.push_back({fieldStart, at - fieldStart});
        fieldStart = at + 1;
    }
    fields.push_back({fieldStart, end - fieldStart});
}

// Drops the CRs of [begin, end) and cuts it at a 0x1A, in place; returns the new end.
std::size_t CleanLine(char* data, std::size_t begin, std::size_t end) {
    std::size_t write = begin;
    for (std::size_t read = begin; read < end; ++read) {
        char ch = data[read];
        if (ch == kEndOfFile)
            break;
        if (ch != '\r')
            data[write++] = ch;
    }
    return write;
}

// Sizes the table's storage from the first 64 KiB, so that a large file's rows are
// not copied again and again while the cell array grows.
void ReserveFromSample(Table& table, const char* data, std::size_t size, char separator) {
    const std::size_t sample = std::min<std::size_t>(size, 1 << 16);
    if (sample == 0)
        return;
    std::size_t lines = 1, separators = 0;
    for (std::size_t i = 0; i < sample; ++i) {
        lines += data[i] == '\n';
        separators += data[i] == separator;
    }
    const double scale = static_cast<double>(size) / static_cast<double>(sample) * 1.02;
    table.reserveRows(static_cast<int>(std::min(static_cast<double>(lines) * scale + 16, 2e9)));
    table.reserveCells(static_cast<std::size_t>(static_cast<double>(lines + separators) * scale) + 64);
}

// Splits the line [lineStart, lineEnd) the plain way: drops a CR before the line end,
// cleans a line that still holds a CR or a 0x1A in place, then splits it.
void SplitLineWithCleaning(char* data, std::size_t lineStart, std::size_t lineEnd, char separator,
                           std::vector<Table::CellSpan>& fields) {
    std::size_t textEnd = lineEnd;
    if (textEnd > lineStart && data[textEnd - 1] == '\r')
        --textEnd;
    if (std::memchr(data + lineStart, '\r', textEnd - lineStart) ||
        std::memchr(data + lineStart, kEndOfFile, textEnd - lineStart))
        textEnd = CleanLine(data, lineStart, textEnd);
    SplitLine(data, lineStart, textEnd, separator, fields);
}

bool IsLineByte(char ch) {
    return ch == '\n' || ch == '\r' || ch == kEndOfFile;
}

// How far splitting has come: the first byte not split yet, the next row to write,
// the field count of the last line written, and whether a 0x1A that starts a line
// ended the file.
struct SplitProgress {
    std::size_t next = 0;
    int row = 0;
    int lastFieldCount = 0;
    bool endMarker = false;
};

void CountLine(SplitProgress& progress, std::size_t fields) {
    if (fields > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("line has too many fields");
    progress.lastFieldCount = static_cast<int>(fields);
    if (++progress.row == INT32_MAX)
        throw std::length_error("file has too many lines");
}

// Splits the lines of data[progress.next, end) into rows of `table`, whose block
// `handle` holds the data. One scan finds every separator and line end; a line
// holding a CR that does not end it, or a 0x1A, is cleaned in place and split again
// the plain way. With `loadedLinesOnly` it stops at the first line that needs
// cleaning or is too long to keep as a loaded line, and changes no byte of the data.
SplitProgress SplitLines(Table& table, char* data, std::size_t end, std::uint64_t handle, char separator,
                         SplitProgress progress, bool loadedLinesOnly) {
    const std::size_t begin = progress.next;
    ByteScanner scan(data + begin, end - begin, separator, '\n', '\r', kEndOfFile);
    std::vector<std::uint32_t> ends;  // of the fields, counted from the line start
    std::vector<Table::CellSpan> fields;
    std::size_t lineStart = begin;
    for (; lineStart < end; lineStart = progress.next) {
        if (data[lineStart] == kEndOfFile) {
            progress.endMarker = true;
            break;
        }
        ends.clear();
        std::size_t lineEnd = end;
        bool needsCleaning = false;
        for (std::size_t at = begin + scan.next(); at < end; at = begin + scan.next()) {
            const char ch = data[at];
            if (ch == '\n') {
                lineEnd = at;
                break;
            }
            if (ch == separator)  // ends of a line too long to keep this way are never read
                ends.push_back(static_cast<std::uint32_t>(at - lineStart));
            else if (ch != '\r' || at + 1 == end || data[at + 1] != '\n')
                needsCleaning = true;  // a CR LF's CR goes with the line end below
        }
        std::size_t textEnd = lineEnd;
        if (textEnd > lineStart && data[textEnd - 1] == '\r')
            --textEnd;
        const bool longLine = textEnd - lineStart > kLongestLoadedLine;
        if (loadedLinesOnly && (longLine || needsCleaning))
            break;
        ends.push_back(static_cast<std::uint32_t>(textEnd - lineStart));
        if (!needsCleaning && !longLine &&
            table.appendLine(progress.row, handle, lineStart, ends.data(), ends.size())) {
            CountLine(progress, ends.size());
        } else {
            SplitLineWithCleaning(data, lineStart, lineEnd, separator, fields);
            if (fields.size() <= static_cast<std::size_t>(INT32_MAX))
                table.setRowRefs(progress.row, handle, fields);
            CountLine(progress, fields.size());
        }
        progress.next = lineEnd + 1;
    }
    return progress;
}

// Where a second thread may start splitting: the start of the first line at or after
// the middle of a file large enough to pay for the thread, or `size` for none.
std::size_t SecondHalfStart(const char* data, std::size_t size) {
    constexpr std::size_t kWorthAThread = std::size_t{1} << 20;
    if (size < kWorthAThread || !SecondThreadAllowed())
        return size;
    const void* newline = std::memchr(data + size / 2, '\n', size - size / 2);
    return newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) + 1 : size;
}

// Splits the lines of the block (owned by the table as `handle`) into rows. A large
// file is split in two halves at once, the second into a table of its own whose
// rows are then appended; that half stops at a line that needs cleaning or is too
// long to keep as a loaded line, and the rest is split after it here.
void SplitInto(Table& table, const std::shared_ptr<char[]>& block, std::size_t size, std::uint64_t handle,
               char separator) {
    char* data = block.get();
    ReserveFromSample(table, data, size, separator);
    SplitProgress done;
    if (IsLineByte(separator)) {
        // No field can hold such a separator: every line is one cell.
        std::vector<Table::CellSpan> fields;
        while (done.next < size && data[done.next] != kEndOfFile) {
            const void* newline = std::memchr(data + done.next, '\n', size - done.next);
            std::size_t lineEnd = newline ? static_cast<const char*>(newline) - data : size;
            SplitLineWithCleaning(data, done.next, lineEnd, separator, fields);
            table.setRowRefs(done.row, handle, fields);
            CountLine(done, fields.size());
            done.next = lineEnd + 1;
        }
    } else if (const std::size_t middle = SecondHalfStart(data, size); middle < size) {
        Table later;
        const std::uint64_t laterHandle = later.adoptBytes(block, size);
        SplitProgress second;
        second.next = middle;
        RunBoth([&] { done = SplitLines(table, data, middle, handle, separator, done, false); },
                [&] {
                    ReserveFromSample(later, data + middle, size - middle, separator);
                    second = SplitLines(later, data, size, laterHandle, separator, second, true);
                });
        if (!done.endMarker) {
            if (static_cast<std::int64_t>(done.row) + second.row >= INT32_MAX)
                throw std::length_error("file has too many lines");
            if (table.appendLinesOf(later, done.row)) {
                if (second.row > 0)
                    done.lastFieldCount = second.lastFieldCount;
                done.row += second.row;
                done.next = second.next;
                done.endMarker = second.endMarker;
            }
            if (!done.endMarker)
                done = SplitLines(table, data, size, handle, separator, done, false);
        }
    } else {
        done = SplitLines(table, data, size, handle, separator, done, false);
    }
    if (done.row > 0) {
        table.setColCount(done.lastFieldCount);
        table.setRowCount(done.row + 1);
    }
}

}  // namespace

void LoadStatisticsFile(Table& table, const std::string& path, char separator) {
    FileBytes file = ReadWholeFile(path);
    std::uint64_t handle = table.adoptBytes(file.bytes, file.size);
    SplitInto(table, file.bytes, file.size, handle, separator);
}

void LoadStatisticsBytes(Table& table, std::string_view bytes, char separator) {
    std::shared_ptr<char[]> copy = SharedLargeBlock(bytes.size() + 1);
    if (!bytes.empty())
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    std::uint64_t handle = table.adoptBytes(copy, bytes.size());
    SplitInto(table, copy, bytes.size(), handle, separator);
}

void RemoveRowsWithoutDate(Table& table) {
    // The same result as removing each such row with DeleteGridRow from the bottom up,
    // in one pass: rows that stay move up in order, and the rows left beyond the new
    // count hold what the successive removals would have left there.
    const int count = table.rowCount();
    std::vector<int> removed;  // descending
    for (int r = count - 1; r >= 1; --r)
        if (table.cell(1, r).empty())
            removed.push_back(r);
    if (removed.empty())
        return;
    if (removed.size() == 1) {
        DeleteGridRow(table, removed.front());
        return;
    }
    const int newCount = count - static_cast<int>(removed.size());
    std::vector<int> sourceOf(count);
    std::vector<bool> gone(count, false);
    int kept = 0, next = 0;
    for (int r : removed)
        gone[r] = true;
    for (int r = 0; r < count; ++r)
        if (!gone[r])
            sourceOf[kept++] = r;
    std::fill(gone.begin(), gone.end(), false);
    int top = count - 1;
    for (int r : removed) {
        sourceOf[count - 1 - next++] = top;  // the last row before this removal stays in place
        gone[r] = true;
        while (top > 0 && gone[top])
            --top;
    }
    const int cols = table.colCount();
    for (int target = 0; target < count; ++target) {
        int from = sourceOf[target];
        if (from == target)
            continue;
        for (int c = 0; c < cols; ++c)
            table.copyCell(c, target, c, from);
    }
    table.setRowCount(newCount);
}

void OpenStatistics(Workspace& ws, const std::string& path) {
    try {
        LoadStatisticsFile(ws.source, path, ';');
        RemoveRowsWithoutDate(ws.source);
    } catch (...) {
        throw StatisticsFileError();
    }
}

}  // namespace dovin
