#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "GridOps.h"
#include "StatsBuilder.h"
#include "Table.h"

namespace dovin {
namespace {

using test::Label;

// A table of 4 columns and 5 rows whose cells, also those beyond the counts up to
// column 5 and row 6, hold their own original position.
Table Labelled(int cols = 4, int rows = 5) {
    Table table(cols, rows);
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 5; ++c)
            table.setCell(c, r, Label(c, r));
    return table;
}

// Expects position (c, r) to hold the original cell (c, rowFrom[r]) for columns below
// `movedCols`, and its own original cell elsewhere.
void ExpectRowsFrom(const Table& table, const std::array<int, 7>& rowFrom, int movedCols) {
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 5; ++c)
            EXPECT_EQ(table.cell(c, r), Label(c, c < movedCols ? rowFrom[r] : r)) << "cell " << c << "," << r;
}

TEST(DeleteGridRow, MovesTheRowsBelowUpAndLeavesTheOldLastRowBeyondTheCount) {
    const struct {
        int row;
        int count;
        std::array<int, 7> rowFrom;
    } cases[] = {
        {-1, 5, {0, 1, 2, 3, 4, 5, 6}},      {5, 5, {0, 1, 2, 3, 4, 5, 6}},
        {6, 5, {0, 1, 2, 3, 4, 5, 6}},       {INT_MIN, 5, {0, 1, 2, 3, 4, 5, 6}},
        {INT_MAX, 5, {0, 1, 2, 3, 4, 5, 6}}, {0, 4, {1, 2, 3, 4, 4, 5, 6}},
        {2, 4, {0, 1, 3, 4, 4, 5, 6}},       {3, 4, {0, 1, 2, 4, 4, 5, 6}},
        {4, 4, {0, 1, 2, 3, 4, 5, 6}},  // the last row: the count drops, nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Table table = Labelled();
        DeleteGridRow(table, c.row);
        EXPECT_EQ(table.rowCount(), c.count);
        EXPECT_EQ(table.colCount(), 4);
        ExpectRowsFrom(table, c.rowFrom, 4);
    }
}

TEST(DeleteGridRow, OfTheLastRowShowsItsOldCellsWhenTheTableGrowsAgain) {
    Table table = Labelled();
    DeleteGridRow(table, 4);
    DeleteGridRow(table, 3);
    table.setRowCount(table.rowCount() + 1);
    EXPECT_EQ(table.rowCount(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(table.cell(c, 3), Label(c, 3));
    int appended = table.appendRow();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(table.cell(c, appended + 1), Label(c, 4));
}

TEST(DeleteGridRow, WithOneColumnMovesOnlyColumnZero) {
    Table table = Labelled(1, 5);
    DeleteGridRow(table, 1);
    EXPECT_EQ(table.rowCount(), 4);
    ExpectRowsFrom(table, {0, 2, 3, 4, 4, 5, 6}, 1);
}

TEST(DeleteGridRow, OfTheOnlyRowLeavesOneRowUnchanged) {
    Table table = Labelled(4, 1);
    DeleteGridRow(table, 0);
    EXPECT_EQ(table.rowCount(), 1);
    ExpectRowsFrom(table, {0, 1, 2, 3, 4, 5, 6}, 4);
}

TEST(DeleteGridRow, MovesEmptyCellsOverWrittenOnes) {
    Table table(2, 3);
    table.setCell(0, 1, "gone");
    table.setCell(1, 1, "gone too");
    table.setCell(1, 2, "stays");
    DeleteGridRow(table, 1);
    EXPECT_EQ(table.cell(0, 1), "");
    EXPECT_EQ(table.cell(1, 1), "stays");
}

// Expects position (c, r) to hold the original cell (colFrom[c], r) for rows below
// `movedRows`, and its own original cell elsewhere.
void ExpectColumnsFrom(const Table& table, const std::array<int, 6>& colFrom, int movedRows) {
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c <= 5; ++c)
            EXPECT_EQ(table.cell(c, r), Label(r < movedRows ? colFrom[c] : c, r)) << "cell " << c << "," << r;
}

TEST(DeleteGridColumn, RemovesTheColumnAtPositionMinusOneWithItsHeader) {
    const struct {
        int position;
        int count;
        std::array<int, 6> colFrom;
    } cases[] = {
        {1, 3, {1, 2, 3, 3, 4, 5}}, {2, 3, {0, 2, 3, 3, 4, 5}},
        {3, 3, {0, 1, 3, 3, 4, 5}}, {4, 3, {0, 1, 2, 3, 4, 5}},  // the last: the count drops only
        {5, 4, {0, 1, 2, 3, 4, 5}}, {INT_MAX, 4, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        Table table = Labelled();
        DeleteGridColumn(table, c.position);
        EXPECT_EQ(table.colCount(), c.count);
        EXPECT_EQ(table.rowCount(), 5);
        ExpectColumnsFrom(table, c.colFrom, 5);
    }
}

TEST(DeleteGridColumn, OfTheOnlyColumnLeavesOneColumnUnchanged) {
    Table table = Labelled(1, 5);
    DeleteGridColumn(table, 1);
    EXPECT_EQ(table.colCount(), 1);
    ExpectColumnsFrom(table, {0, 1, 2, 3, 4, 5}, 5);
}

TEST(DeleteGridColumn, RepeatedRemovalsByHeaderKeepTheOtherColumnsInOrder) {
    // The records table drops its unchecked columns one after another, found by header text.
    Table table(5, 3);
    const char* headers[] = {"N", "ID", "Date", "Time", "Speed"};
    for (int c = 0; c < 5; ++c) {
        table.setCell(c, 0, headers[c]);
        table.setCell(c, 1, std::string(headers[c]) + "1");
    }
    for (std::string drop : {"ID", "Time"}) {
        for (int c = 0; c < table.colCount(); ++c)
            if (table.cell(c, 0) == drop) {
                DeleteGridColumn(table, c + 1);
                break;
            }
    }
    EXPECT_EQ(TableText(table), "N;Date;Speed\r\nN1;Date1;Speed1\r\n\r\n");
}

// The removal as the open step and the collection window describe it.
void DeleteEachRowWithEmptyCellFromTheBottomUp(Table& table, int column) {
    for (int r = table.rowCount() - 1; r >= 1; --r)
        if (table.cell(column, r).empty())
            DeleteGridRow(table, r);
}

TEST(DeleteGridRowsWithEmptyCell, EqualsDeleteGridRowForEachSuchRowFromTheBottomUpInEveryCell) {
    // Row 0 is never examined, and a cell of blanks is not empty.
    Table fixed(3, 6);
    const char* dates[] = {"", "d1", "", " ", "", "d5"};
    for (int r = 0; r < 6; ++r) {
        fixed.setCell(0, r, std::to_string(r));
        fixed.setCell(1, r, dates[r]);
    }
    EXPECT_EQ(DeleteGridRowsWithEmptyCell(fixed, 1), (std::vector<int>{2, 4}));
    EXPECT_EQ(TableText(fixed), "0;;\r\n1;d1;\r\n3; ;\r\n5;d5;\r\n");

    // Random tables against the removal one row at a time, header-only ones included.
    std::mt19937 rng(4711);
    for (int round = 0; round < 3000; ++round) {
        const int cols = 1 + static_cast<int>(rng() % 5);
        const int rows = 1 + static_cast<int>(rng() % 25);
        const int column = static_cast<int>(rng() % 3);      // inside the column count or beyond it
        const int emptyShare = static_cast<int>(rng() % 5);  // from no empty cells to mostly empty
        Table table(cols, rows);
        // Cells beyond both counts too: they must stay where they are.
        for (int r = 0; r < rows + 3; ++r)
            for (int c = 0; c < cols + 2; ++c) {
                bool empty = c == column ? static_cast<int>(rng() % 4) < emptyShare : rng() % 6 == 0;
                if (!empty)
                    table.setCell(c, r, std::to_string(c * 1000 + r));
            }
        std::vector<int> expectedRemoved;
        for (int r = 1; r < rows; ++r)
            if (table.cell(column, r).empty())
                expectedRemoved.push_back(r);
        Table expected(table);
        DeleteEachRowWithEmptyCellFromTheBottomUp(expected, column);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(cols) + "x" +
                     std::to_string(rows) + ", column " + std::to_string(column));
        ASSERT_EQ(DeleteGridRowsWithEmptyCell(table, column), expectedRemoved);
        ASSERT_EQ(table.rowCount(), expected.rowCount());
        ASSERT_EQ(table.colCount(), expected.colCount());
        for (int r = 0; r < rows + 3; ++r)
            for (int c = 0; c < cols + 2; ++c)
                ASSERT_EQ(table.cell(c, r), expected.cell(c, r)) << "cell " << c << "," << r;
    }
}

TEST(TableText, PutsTheSeparatorOnlyAfterANonEmptyStart) {
    const struct {
        std::vector<std::string> cells;
        std::string line;
    } cases[] = {
        {{"", "", "5", ""}, "5;"},
        {{"", "", "", ""}, ""},
        {{"a", "b", "c"}, "a;b;c"},
        {{"a", "", "b"}, "a;;b"},
        {{"a", "", ""}, "a;;"},
        {{"", "a"}, "a"},
        {{"a;b", "c"}, "a;b;c"},
        {{";", ""}, ";;"},
        {{"", ";"}, ";"},
        {{" ", ""}, " ;"},
        {{"x\r\ny", "\xD4\xE0\xE9\xEB"}, "x\r\ny;\xD4\xE0\xE9\xEB"},
    };
    for (const auto& c : cases) {
        Table table(static_cast<int>(c.cells.size()), 1);
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            table.setCell(static_cast<int>(i), 0, c.cells[i]);
        EXPECT_EQ(TableText(table), c.line + "\r\n") << c.line;
    }
}

TEST(TableText, WritesEveryRowAndColumnWithinTheCountsEndedByCrLf) {
    Table table = Labelled(2, 3);
    table.setCell(0, 1, "");
    table.setCell(1, 1, "");
    table.setCell(0, 2, "");
    EXPECT_EQ(TableText(table), "c0r0;c1r0\r\n\r\nc1r2\r\n");
    Table single;
    EXPECT_EQ(TableText(single), "\r\n");
}

}  // namespace
}  // namespace dovin
