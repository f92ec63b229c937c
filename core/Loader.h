#pragma once

#include <string>

#include "Table.h"
#include "Workspace.h"

namespace dovin {

// Reads a separator-delimited text file into the table: row r holds line r + 1,
// counts from the last line read; the table is not emptied first. Throws
// std::runtime_error when the file cannot be opened or read.
void LoadStatisticsFile(Table& table, const std::string& path, char separator = ';');

// The same rules applied to bytes already in memory.
void LoadStatisticsBytes(Table& table, std::string_view bytes, char separator = ';');

// Removes, bottom up, every row below the header whose date cell (column 1) is empty.
void RemoveRowsWithoutDate(Table& table);

// The open step's loading: load with ";" and remove the rows without a date.
// Throws StatisticsFileError on any failure.
void OpenStatistics(Workspace& ws, const std::string& path);

}  // namespace dovin
