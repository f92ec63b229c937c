#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "StatisticsFileError.h"
#include "Table.h"
#include "Workspace.h"

namespace dovin {

// A whole file as the loader reads it: one block, on huge pages when it is large.
struct StatisticsFileBytes {
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
};

// Reads the whole file; one that changes while it is read is refused. Throws
// StatisticsFileError with UnreadableFile.
StatisticsFileBytes ReadStatisticsFileBytes(const std::string& path);

// Reads a separator-delimited text file into the table: row r holds line r + 1,
// counts from the last line read; the table is not emptied first. Throws
// StatisticsFileError, naming the path and the reason, when the file cannot be
// read or holds more lines or fields than a table does.
void LoadStatisticsFile(Table& table, const std::string& path, char separator = ';');

// The same rules applied to bytes already in memory.
void LoadStatisticsBytes(Table& table, std::string_view bytes, char separator = ';');

// The encoding the header row (row 0) of a loaded table shows when it is not one the loader
// reads as such: UTF-16 (its byte-order mark, or a NUL byte in the line) or UTF-8 with its
// byte-order mark.
ForeignEncoding ForeignEncodingOfHeader(const Table& table);

// The open step's loading: load with ";", remove the rows without a date and keep
// which line of the file each remaining row holds. Throws StatisticsFileError.
void OpenStatistics(Workspace& ws, const std::string& path);

}  // namespace dovin
