#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Table.h"

namespace dovin {

// Removes one row; the rows below move up. A row outside the counts changes nothing.
void DeleteGridRow(Table& table, int row);
// Removes the column at `position` counted from 1 (the column's index plus one);
// the columns to its right move left. A position past the column count changes nothing.
void DeleteGridColumn(Table& table, int position);

// Removes every row below the header whose cell in `column` is empty, leaving the table
// exactly as DeleteGridRow would, called for each such row from the bottom up; returns
// the removed rows, counted as they stood before, in ascending order.
std::vector<int> DeleteGridRowsWithEmptyCell(Table& table, int column);

// Writes the texts into the header row, one a column from column 0 on.
void SetHeaderRow(Table& table, std::initializer_list<std::string_view> header);

// All rows of the table by the line rule of every saved table, each line ended by CR LF:
// cells joined left to right, ";" put before a cell only when the line built so far is
// not empty; no quoting.
std::string TableText(const Table& table);

}  // namespace dovin
