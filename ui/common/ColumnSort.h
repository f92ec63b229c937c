#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "Table.h"

namespace dovin::ui {

enum class SortOrder { Ascending, Descending };

// What a column holds, judged by all of its non-empty cells together: a column is of the
// first kind every such cell reads as, else text.
enum class ColumnKind {
    Date,      // "ДД.ММ.ГГГГ" or "ДД.ММ.ГГГГ ЧЧ:ММ:СС"
    Month,     // "ММ.ГГГГ"
    Week,      // "2011-W09"
    Duration,  // "ЧЧ:ММ:СС", "ММ:СС" or "1 д 2 ч 3 м 4 с" (any of the parts)
    Number,    // "-1 234,5", "12.5", "75 %", with blanks between digit groups
    Counted,   // a number and words after it: "100 заездов"
    Text,
};

ColumnKind KindOfColumn(const QStringList& cells);

// The order of the cells: indices into `cells`, empty cells last in both orders (in
// their own order); the rest by what they mean, as the column's kind reads them, the
// descending order being the ascending one reversed.
std::vector<int> SortedCells(const QStringList& cells, SortOrder order);

// The rows of a table below its header (1 …) in the order of a column's cells, the cells
// decoded from Windows-1251.
std::vector<int> SortedTableRows(const dovin::Table& table, int col, SortOrder order);

}  // namespace dovin::ui
