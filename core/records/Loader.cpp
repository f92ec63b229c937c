/*
 * Reads a statistics file whole into one shared block and splits it into table rows. ReadWholeFile
 * gets the bytes, and Load sizes the builder from a sample of them. LineWriter then hands each
 * line's field ends to LoadedTableBuilder, and the table's row and column counts are set only
 * after the last line. LoadStatisticsBytes takes the same path from a copy of bytes in memory.
 * OpenStatistics is the open step built on these, and ForeignEncodingOfHeader inspects an already
 * loaded header row.
 */
#include "Loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "GridOps.h"
#include "LargeBlocks.h"
#include "LoadedTableBuilder.h"
#include "StatisticsFileError.h"
#include "StatisticsLines.h"

namespace dovin {

namespace {

using statistics_lines::CleanLine;
using statistics_lines::kDateColumn;
using statistics_lines::kEndOfFile;
using FileBytes = StatisticsFileBytes;

// The UnreadableFile carries the path, the reason and, for system failures, the errno value.
[[noreturn]] void Unreadable(const std::string& path, UnreadableFile::Why why, int error = 0) {
    throw StatisticsFileError(UnreadableFile{path, why, error});
}

// Reads the whole file in large blocks; the file may grow or shrink meanwhile.
FileBytes ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Unreadable(path, UnreadableFile::Why::System, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};  // also when a buffer cannot be had
    struct stat info {};
    // If fstat fails, the stat is zeroed: the directory test fails, the default capacity is used
    // and the later change check is skipped.
    if (::fstat(fd, &info) != 0)
        info = {};
    if (S_ISDIR(info.st_mode))
        Unreadable(path, UnreadableFile::Why::System, EISDIR);
    std::size_t capacity = 1 << 16;
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    FileBytes file;
    file.bytes = SharedLargeBlock(capacity);
    for (;;) {
        if (file.size == capacity) {
            // Doubling the block keeps the copies of a growing or unsized input few. A pipe starts
            // at 64 KiB and goes to 128 KiB, then 256 KiB.
            std::size_t grown = capacity * 2;
            std::shared_ptr<char[]> bigger = SharedLargeBlock(grown);
            std::memcpy(bigger.get(), file.bytes.get(), file.size);
            file.bytes = std::move(bigger);
            capacity = grown;
        }
        ssize_t got = ::read(fd, file.bytes.get() + file.size, capacity - file.size);
        if (got < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR)
                continue;
            Unreadable(path, UnreadableFile::Why::System, errno);
        }
        if (got == 0)
            break;
        file.size += static_cast<std::size_t>(got);
    }
    // A file rewritten while it was read would give a mix of two versions.
    struct stat after {};
    // A failed second fstat also counts as a change. Size and modification time are compared only
    // for regular files, since a pipe has neither.
    bool changed = ::fstat(fd, &after) != 0 ||
                   (S_ISREG(info.st_mode) &&
                    (after.st_size != info.st_size || after.st_mtim.tv_sec != info.st_mtim.tv_sec ||
                     after.st_mtim.tv_nsec != info.st_mtim.tv_nsec));
    if (changed)
        Unreadable(path, UnreadableFile::Why::ChangedWhileRead);
    return file;
}

// Sizes the table's storage from the first 64 KiB, so that a large file's rows are
// not copied again and again while the arrays grow.
void ReserveFromSample(LoadedTableBuilder& builder, const char* data, std::size_t size, char separator) {
    const std::size_t sample = std::min<std::size_t>(size, 1 << 16);
    if (sample == 0)
        return;
    std::size_t lines = 1, separators = 0;
    for (std::size_t i = 0; i < sample; ++i) {
        lines += data[i] == '\n';
        separators += data[i] == separator;
    }
    // The sample's counts are scaled to the whole size with a 2% margin. A 1 MiB file with 1000
    // newlines in its first 64 KiB scales by 16.32, giving 16336 rows, plus 16, and row
    // reservation is capped at 2e9.
    const double scale = static_cast<double>(size) / static_cast<double>(sample) * 1.02;
    builder.reserve(static_cast<std::size_t>(std::min(static_cast<double>(lines) * scale + 16, 2e9)),
                    static_cast<std::size_t>(static_cast<double>(lines + separators) * scale) + 64);
}

bool IsLineByte(char ch) {
    return ch == '\n' || ch == '\r' || ch == kEndOfFile;
}

// Writes the lines of the data one row after another and counts them.
class LineWriter {
  public:
    LineWriter(LoadedTableBuilder& builder, const std::string& path) : builder_(builder), path_(path) {}

    void write(std::size_t lineStart, const std::vector<std::size_t>& ends) {
        // Field counts are stored as int, so a line with more fields than INT32_MAX is refused.
        if (ends.size() > static_cast<std::size_t>(INT32_MAX))
            Unreadable(path_, UnreadableFile::Why::TooManyFields);
        if (rows_ == INT32_MAX - 1)  // the table has one more row than the file has lines
            Unreadable(path_, UnreadableFile::Why::TooManyLines);
        // Rows are numbered from 0 in file order, and the last line's field count decides the
        // table's column count.
        builder_.setLine(rows_++, lineStart, ends.data(), ends.size());
        lastFieldCount_ = static_cast<int>(ends.size());
    }
    int rows() const { return rows_; }
    int lastFieldCount() const { return lastFieldCount_; }

  private:
    LoadedTableBuilder& builder_;
    const std::string& path_;
    int rows_ = 0;
    int lastFieldCount_ = 0;
};

// Splits every line of data[0, size) into fields.
void SplitLines(LineWriter& lines, char* data, std::size_t size, char separator) {
    statistics_lines::ForEachLine(
        data, size, separator,
        [&](std::size_t lineStart, const std::vector<std::size_t>& ends) { lines.write(lineStart, ends); });
}

// No field can hold a separator that ends or cleans lines: every line is one cell.
void SplitLinesIntoOneCellEach(LineWriter& lines, char* data, std::size_t size) {
    std::vector<std::size_t> ends(1);
    for (std::size_t lineStart = 0, next; lineStart < size && data[lineStart] != kEndOfFile;
         lineStart = next) {
        const void* newline = std::memchr(data + lineStart, '\n', size - lineStart);
        const std::size_t lineEnd = newline ? static_cast<const char*>(newline) - data : size;
        next = lineEnd + 1;
        // Each line is one field, ending where CleanLine leaves the line's cleaned end.
        ends[0] = CleanLine(data, lineStart, lineEnd) - lineStart;
        lines.write(lineStart, ends);
    }
}

void Load(Table& table, std::shared_ptr<char[]> block, std::size_t size, char separator,
          const std::string& path) {
    char* data = block.get();
    LoadedTableBuilder builder(table, std::move(block), size);
    ReserveFromSample(builder, data, size, separator);
    LineWriter lines(builder, path);
    // A separator that is a newline, carriage return or end-of-file byte can never split fields,
    // so each line is taken whole.
    if (IsLineByte(separator))
        SplitLinesIntoOneCellEach(lines, data, size);
    else
        SplitLines(lines, data, size, separator);
    // With no lines read, the table's counts are left as they were.
    if (lines.rows() > 0) {
        table.setColCount(lines.lastFieldCount());
        table.setRowCount(lines.rows() + 1);
    }
}

}  // namespace

StatisticsFileBytes ReadStatisticsFileBytes(const std::string& path) {
    return ReadWholeFile(path);
}

void LoadStatisticsFile(Table& table, const std::string& path, char separator) {
    FileBytes file = ReadWholeFile(path);
    Load(table, std::move(file.bytes), file.size, separator, path);
}

void LoadStatisticsBytes(Table& table, std::string_view bytes, char separator) {
    // The extra byte matches ReadWholeFile's spare byte, and empty input still gets a one-byte
    // block.
    std::shared_ptr<char[]> copy = SharedLargeBlock(bytes.size() + 1);
    if (!bytes.empty())
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    // An empty path stands in for the file name in any UnreadableFile this raises.
    Load(table, std::move(copy), bytes.size(), separator, std::string());
}

ForeignEncoding ForeignEncodingOfHeader(const Table& table) {
    const std::string_view first = table.cell(0, 0);
    // A UTF-16 byte-order mark or any NUL byte in the header is checked before the UTF-8 mark, so
    // UTF-16 wins when both could match.
    if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
        return ForeignEncoding::Utf16;
    for (int col = 0; col < table.colCount(); ++col)
        if (table.cell(col, 0).find('\0') != std::string_view::npos)
            return ForeignEncoding::Utf16;
    return first.starts_with("\xEF\xBB\xBF") ? ForeignEncoding::Utf8WithByteOrderMark : ForeignEncoding::None;
}

void OpenStatistics(Workspace& ws, const std::string& path) {
    // This clearing comes before the load, so a load that throws leaves no races behind.
    ws.races = {};  // they were of the table about to be replaced
    LoadStatisticsFile(ws.source, path, ';');
    ws.sourceLines = SourceLines(DeleteGridRowsWithEmptyCell(ws.source, kDateColumn));
}

}  // namespace dovin
