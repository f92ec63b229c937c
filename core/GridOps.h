#pragma once

#include "Table.h"

namespace dovin {

// Removes one row; the rows below move up. A row outside the counts changes nothing.
void DeleteGridRow(Table& table, int row);
// Removes the column at `position` counted from 1 (the column's index plus one);
// the columns to its right move left. A position past the column count changes nothing.
void DeleteGridColumn(Table& table, int position);

// The line rule of every saved table: cells joined left to right, ";" put before a
// cell only when the line built so far is not empty; no quoting.
std::string TableLine(const Table& table, int row);
// All rows of the table by the line rule, each line ended by CR LF.
std::string TableText(const Table& table);

}  // namespace dovin
