/*
 * Tests pin down Table as a sparse grid of byte strings. Any cell can be written or read at any
 * coordinate, and never-written cells read as empty. The column and row counts are separate
 * numbers that cell writes never change. The tests cover the counts' floor of one, appendRow
 * keeping an empty last row, copyCell and copyRowFrom, copies and assignment staying independent,
 * views from cell surviving later writes, and very long cells. A randomized test checks all of it
 * against a std::map model, loading semicolon-separated lines through LoadStatisticsBytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Loader.h"
#include "StatsBuilder.h"
#include "Table.h"

namespace dovin {
namespace {

using test::Label;

// The probes surround the one written cell and add far, negative and INT_MAX coordinates, all of
// which must read empty. The written cell is read last to show that the probes disturbed nothing.
TEST(Table, NeverWrittenCellsReadEmptyAnywhere) {
    Table table(3, 3);
    table.setCell(1, 1, "x");
    const std::pair<int, int> probes[] = {{0, 0},
                                          {2, 2},
                                          {0, 1},
                                          {2, 1},
                                          {1, 0},
                                          {1, 2},
                                          {3, 3},
                                          {100, 100000},
                                          {-1, 0},
                                          {0, -1},
                                          {INT_MAX, INT_MAX}};
    // Each pair is (column, row), the same argument order that cell and setCell take.
    for (auto [col, row] : probes)
        EXPECT_EQ(table.cell(col, row), "") << col << "," << row;
    EXPECT_EQ(table.cell(1, 1), "x");
}

// Writes far to the right and far below a 2x3 table store their text, but the counts stay at 2 and
// 3, so writing never widens the visible table.
TEST(Table, WritingOutsideTheCountsStoresTheCellAndKeepsTheCounts) {
    Table table(2, 3);
    table.setCell(7, 1, "right");
    table.setCell(0, 50, "below");
    table.setCell(9, 9, "both");
    EXPECT_EQ(table.colCount(), 2);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(7, 1), "right");
    EXPECT_EQ(table.cell(0, 50), "below");
    EXPECT_EQ(table.cell(9, 9), "both");
    // Neighbours of the far cells were never written.
    EXPECT_EQ(table.cell(6, 1), "");
    EXPECT_EQ(table.cell(8, 9), "");
    EXPECT_EQ(table.cell(0, 49), "");
}

// Shrinking the counts to 1x1 keeps all sixteen cells. A cell written while outside the counts
// shows up once the counts grow back to 4x4.
TEST(Table, ReducingThenGrowingACountShowsTheOldCellsAgain) {
    Table table(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            table.setCell(c, r, Label(c, r));
    table.setColCount(1);
    table.setRowCount(1);
    // Cells beyond the counts keep their text and can be rewritten out of sight.
    EXPECT_EQ(table.cell(3, 3), "c3r3");
    table.setCell(2, 2, "hidden");
    table.setColCount(4);
    table.setRowCount(4);
    // Every cell except (2,2) must still match the Label it got in the first loop.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(table.cell(c, r), c == 2 && r == 2 ? "hidden" : Label(c, r));
}

// Each requested count at or below zero, down to INT_MIN, is clamped to 1 by both the setters and
// the constructor. Positive values, even a million, are kept as given.
TEST(Table, CountsNeverGoBelowOne) {
    const struct {
        int set;
        int expected;
    } cases[] = {{1, 1}, {7, 7}, {0, 1}, {-1, 1}, {INT_MIN, 1}, {1000000, 1000000}};
    for (const auto& c : cases) {
        Table table(5, 5);
        table.setColCount(c.set);
        table.setRowCount(c.set);
        EXPECT_EQ(table.colCount(), c.expected) << c.set;
        EXPECT_EQ(table.rowCount(), c.expected) << c.set;
        Table constructed(c.set, c.set);
        EXPECT_EQ(constructed.colCount(), c.expected) << c.set;
        EXPECT_EQ(constructed.rowCount(), c.expected) << c.set;
    }
}

// appendRow returns the index of the current last row and raises rowCount by one. Starting from 2
// rows it returns 1, 2, then 3, leaving rowCount at 5 with row 4 still unwritten.
TEST(Table, AppendRowWritesIntoTheRowThatWasLastAndKeepsAnEmptyRowAtTheBottom) {
    Table table(2, 2);  // a header row and one empty row
    table.setCell(0, 0, "head");
    for (int i = 0; i < 3; ++i) {
        int row = table.appendRow();
        EXPECT_EQ(row, i + 1);
        EXPECT_EQ(table.rowCount(), i + 3);
        table.setCell(0, row, "entry" + std::to_string(i));
    }
    EXPECT_EQ(table.cell(0, 0), "head");
    EXPECT_EQ(table.cell(0, 1), "entry0");
    EXPECT_EQ(table.cell(0, 3), "entry2");
    EXPECT_EQ(table.cell(0, table.rowCount() - 1), "");
}

// After the count is cut to 3, appendRow returns 2, the last row of the reduced count. With
// rowCount back at 4, the hidden row 3 reappears with the text it held before.
TEST(Table, AppendRowAfterAReducedCountReusesTheOldCells) {
    Table table(1, 4);
    table.setCell(0, 3, "old");
    table.setRowCount(3);
    int row = table.appendRow();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cell(0, 3), "old");  // appending grows the count; it does not clear
}

// Arguments are the destination column and row, then the source column and row, as (1,1,0,0)
// copying "a" into (1,1) shows. Copying a never-written source clears the destination, and no copy
// changes the counts.
TEST(Table, CopyCellCopiesTextEmptinessAndWorksOutsideTheCounts) {
    Table table(2, 2);
    table.setCell(0, 0, "a");
    table.setCell(1, 0, "b");
    table.copyCell(1, 1, 0, 0);  // written onto never-written
    EXPECT_EQ(table.cell(1, 1), "a");
    table.copyCell(0, 0, 5, 5);  // never-written onto written clears it
    EXPECT_EQ(table.cell(0, 0), "");
    table.copyCell(9, 20, 1, 0);  // outside the counts
    EXPECT_EQ(table.cell(9, 20), "b");
    table.copyCell(1, 0, 1, 0);  // onto itself
    EXPECT_EQ(table.cell(1, 0), "b");
    table.copyCell(3, 3, 4, 4);  // empty onto never-written
    EXPECT_EQ(table.cell(3, 3), "");
    EXPECT_EQ(table.colCount(), 2);
    EXPECT_EQ(table.rowCount(), 2);
    // The copy is a cell of its own: rewriting the source leaves it alone.
    table.setCell(1, 0, "changed");
    EXPECT_EQ(table.cell(9, 20), "b");
}

// An embedded NUL, high bytes, CR LF, the field separator and a lone space each round-trip
// unchanged. Cells therefore hold raw bytes with no encoding conversion or trimming.
TEST(Table, KeepsBytesAsTheyAre) {
    Table table;
    const std::string texts[] = {
        std::string("a\0b", 3), "\xC4\xEE\xE2\xE8\xED", "\r\n", ";", " ", "\xFF\x1A"};
    for (int i = 0; i < 6; ++i)
        table.setCell(i, 0, texts[i]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(table.cell(i, 0), texts[i]) << i;
}

// Builds a repeatable text of the given size by cycling through 23 characters from seed, so cells
// with different seeds differ from their first byte. For example, size 25 from 'a' gives 'a'
// through 'w', then 'a', 'b'.
std::string Pattern(std::size_t size, char seed) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(seed + i % 23);
    return text;
}

// The four sizes are 16777214, 16777215, 16777216 and 16789561 bytes, straddling 2^24. Short cells
// in row 0 beside them check that neighbours stay intact.
TEST(Table, LongCellsAroundSixteenMegabytesReadBackWhole) {
    // Cell references keep short lengths inline; lengths at and past that limit go elsewhere.
    const std::size_t sizes[] = {(std::size_t{1} << 24) - 2, (std::size_t{1} << 24) - 1, std::size_t{1} << 24,
                                 (std::size_t{1} << 24) + 12345};
    Table table;
    for (int i = 0; i < 4; ++i) {
        table.setCell(i, 1, Pattern(sizes[i], static_cast<char>('a' + i)));
        table.setCell(i, 0, "short" + std::to_string(i));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table.cell(i, 0), "short" + std::to_string(i));
        std::string_view cell = table.cell(i, 1);
        ASSERT_EQ(cell.size(), sizes[i]) << i;
        EXPECT_TRUE(cell == Pattern(sizes[i], static_cast<char>('a' + i))) << i;
    }
    // Copying with copyCell and with the copy constructor must also keep the full 16789561-byte
    // and 16777216-byte texts.
    table.copyCell(0, 5, 3, 1);
    EXPECT_EQ(table.cell(0, 5).size(), sizes[3]);
    Table copy(table);
    EXPECT_TRUE(copy.cell(2, 1) == Pattern(sizes[2], 'c'));
    EXPECT_TRUE(copy.cell(0, 5) == table.cell(3, 1));
}

// Writing column by column across three rows makes each row's storage grow in turn. The 300000
// cells each read back as the decimal of c*3+r; for example, cell (2,1) holds "7".
TEST(Table, RowsOfManyFieldsKeepEveryCellWhileRowsGrowInTurn) {
    // Rows grow alternately, so each relocates many times past the others.
    constexpr int kFields = 100000;
    Table table;
    for (int c = 0; c < kFields; ++c)
        for (int r = 0; r < 3; ++r)
            table.setCell(c, r, std::to_string(c * 3 + r));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kFields; ++c)
            ASSERT_EQ(table.cell(c, r), std::to_string(c * 3 + r)) << c << "," << r;
    // Column kFields is one past the last written column and must read empty.
    EXPECT_EQ(table.cell(kFields, 0), "");
}

// After copy construction and copy assignment, writes and count changes on either side must not
// show on the other. The original keeps colCount 3 although the copies set 7, and the copies keep
// rowCount 3 although the original set 9.
TEST(Table, CopiesAreIndependentBothWays) {
    Table original(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            original.setCell(c, r, Label(c, r));

    Table copy(original);
    Table assigned;
    assigned = original;
    for (Table* t : {&copy, &assigned}) {
        t->setCell(0, 0, "copy");
        t->setCell(5, 5, "copy far");
        t->setColCount(7);
    }
    original.setCell(1, 1, "original");
    original.setCell(6, 6, "original far");
    original.setRowCount(9);

    EXPECT_EQ(original.cell(0, 0), "c0r0");
    EXPECT_EQ(original.cell(5, 5), "");
    EXPECT_EQ(original.colCount(), 3);
    for (const Table* t : {&copy, &assigned}) {
        EXPECT_EQ(t->cell(0, 0), "copy");
        EXPECT_EQ(t->cell(1, 1), "c1r1");
        EXPECT_EQ(t->cell(6, 6), "");
        EXPECT_EQ(t->cell(5, 5), "copy far");
        EXPECT_EQ(t->rowCount(), 3);
    }
}

// The original is destroyed after being assigned, and the copy is then assigned to itself through
// a reference. All 1000 cells, laid out 10 per row so i = 123 sits at (3,12), must survive both.
TEST(Table, ACopyOutlivesItsOriginalAndSurvivesSelfAssignment) {
    Table copy;
    {
        Table original;
        for (int i = 0; i < 1000; ++i)
            original.setCell(i % 10, i / 10, "text" + std::to_string(i));
        copy = original;
    }
    Table& alias = copy;
    copy = alias;
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(copy.cell(i % 10, i / 10), "text" + std::to_string(i));
}

TEST(Table, CellViewsStayValidAfterManyLaterWrites) {
    Table table;
    // Views of cells that came from loading are held as well as views of cells set directly, so
    // both sources of text are checked.
    LoadStatisticsBytes(table, "l0;l1;l2");

    std::vector<std::pair<std::string_view, std::string>> held;
    held.emplace_back(table.cell(0, 0), "l0");
    held.emplace_back(table.cell(1, 0), "l1");
    for (int i = 0; i < 200; ++i) {
        std::string text = "early" + std::to_string(i);
        // Rows take seven columns each, so i = 10 goes to (3,2).
        table.setCell(i % 7, 1 + i / 7, text);
        held.emplace_back(table.cell(i % 7, 1 + i / 7), text);
    }
    // Enough later writes to fill several storage blocks and move every row.
    for (int i = 0; i < 300000; ++i)
        table.setCell(i % 50, 100 + i / 50, std::string(17, static_cast<char>('A' + i % 26)));
    for (int i = 0; i < 200; ++i)
        table.setCell(i % 7 + 100, 1 + i / 7, "overwrite neighbours");
    table.setCell(0, 0, "replaced");  // the view of the old text still shows the old text
    // Each view must still show the text it showed when taken. Later writes, relocations and even
    // replacement of that cell may not move or release text already handed out.
    for (const auto& [view, text] : held)
        EXPECT_EQ(view, text);
}

// Random operations against a plain map model of the table's documented behaviour.
TEST(Table, BehavesLikeAMapOfCellsUnderRandomOperations) {
    std::mt19937 rng(20260817);
    // Each of the 20 rounds starts from a table of 1 to 5 columns and rows. cols and rows track
    // the counts the table should report after every step.
    for (int round = 0; round < 20; ++round) {
        Table table(1 + static_cast<int>(rng() % 5), 1 + static_cast<int>(rng() % 5));
        std::map<std::pair<int, int>, std::string> model;
        int cols = table.colCount(), rows = table.rowCount();
        // Copies of the table and model are taken mid-run and checked at the end, proving that
        // later operations never reach into a copy.
        std::vector<std::pair<Table, std::map<std::pair<int, int>, std::string>>> snapshots;
        // A loaded file: its rows are kept as lines where they are new, and written over
        // rows already there, whose cells beyond the line's fields stay.
        auto loadLines = [&](int lines) {
            std::string file;
            int fields = 0;
            for (int row = 0; row < lines; ++row) {
                fields = 1 + static_cast<int>(rng() % 8);
                for (int c = 0; c < fields; ++c) {
                    std::string text(rng() % 4, static_cast<char>('k' + c));
                    file += (c > 0 ? ";" : "") + text;
                    model[{c, row}] = text;
                }
                file += "\r\n";
            }
            LoadStatisticsBytes(table, file);
            // A load of at least one line sets colCount to the last line's field count and
            // rowCount to one more than the line count. Three lines with 5 fields in the last give
            // 5 columns and 4 rows. An empty file leaves both counts unchanged.
            if (lines > 0) {
                cols = fields;
                rows = lines + 1;
            }
        };
        loadLines(static_cast<int>(rng() % 12));
        for (int step = 0; step < 3000; ++step) {
            int col = static_cast<int>(rng() % 12), row = static_cast<int>(rng() % 12);
            // Cases 0 to 2 all write, so writes are three times as frequent as any other
            // operation.
            switch (rng() % 11) {
                case 0:
                case 1:
                case 2: {
                    std::string text =
                        rng() % 5 == 0 ? "" : std::string(rng() % 40, static_cast<char>('a' + rng() % 26));
                    table.setCell(col, row, text);
                    model[{col, row}] = text;
                    break;
                }
                case 3: {
                    int fromCol = static_cast<int>(rng() % 12), fromRow = static_cast<int>(rng() % 12);
                    table.copyCell(col, row, fromCol, fromRow);
                    auto it = model.find({fromCol, fromRow});
                    // A never-written source reads empty, so the model records "" for the
                    // destination.
                    model[{col, row}] = it == model.end() ? "" : it->second;
                    break;
                }
                case 4:
                    // max(1, x - 2) on x from 0 to 11 gives counts 1 to 9, so x of 0 to 3 all land
                    // on 1, matching the table's floor.
                    cols = std::max(1, static_cast<int>(rng() % 12) - 2);
                    table.setColCount(cols);
                    break;
                case 5:
                    rows = std::max(1, static_cast<int>(rng() % 12) - 2);
                    table.setRowCount(rows);
                    break;
                case 6:
                    // The returned row is the one that was last before the call, rows - 1, and the
                    // count then grows by one.
                    EXPECT_EQ(table.appendRow(), rows - 1);
                    ++rows;
                    break;
                case 7:
                    // A round keeps at most five mid-run snapshots, plus the final one taken after
                    // the loop.
                    if (snapshots.size() < 5)
                        snapshots.emplace_back(table, model);
                    break;
                case 8:
                    table.reserveRow(row, static_cast<int>(rng() % 20));  // room only: no cell changes
                    break;
                case 9: {
                    Table other(3, 3);
                    const int fromRow = static_cast<int>(rng() % 3), count = static_cast<int>(rng() % 6);
                    // The loaded rows of other have 3, 6 and 2 fields, and one random cell is then
                    // overwritten, so a copied row may mix loaded and written text.
                    LoadStatisticsBytes(other, "a;;bb\r\nccc;d;e;f;g;h\r\n;i\r\n");
                    other.setCell(static_cast<int>(rng() % 6), static_cast<int>(rng() % 3), "written");
                    table.copyRowFrom(other, fromRow, row, count);
                    // Columns 0 to count-1 are copied, including empty ones past a line's end, so
                    // the model takes other's text for each of them, even "".
                    for (int c = 0; c < count; ++c)
                        model[{c, row}] = std::string(other.cell(c, fromRow));
                    break;
                }
                case 10:
                    loadLines(1 + static_cast<int>(rng() % 4));
                    break;
            }
            // Only loads, setColCount, setRowCount and appendRow move cols and rows, so each step
            // checks that the table agrees with the model's counts.
            ASSERT_EQ(table.colCount(), cols);
            ASSERT_EQ(table.rowCount(), rows);
        }
        snapshots.emplace_back(table, model);
        for (const auto& [t, m] : snapshots) {
            // Checking the 12x12 region covers everything, since every operation here uses
            // coordinates below 12.
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 12; ++c) {
                    auto it = m.find({c, r});
                    ASSERT_EQ(t.cell(c, r), it == m.end() ? "" : it->second)
                        << round << ": " << c << "," << r;
                }
        }
    }
}

}  // namespace
}  // namespace dovin

// Source row 1 goes to target row 1. Source row 2, holding only the 20000000-byte cell in column
// 1, goes to target row 0. After the source changes and is destroyed, the target still reads the
// copied text, and rewriting one copied cell leaves its neighbours alone.
TEST(Table, CopyRowFromAnotherTableOutlivesItsChanges) {
    auto target = std::make_unique<dovin::Table>(6, 2);
    {
        dovin::Table source(3, 3);
        dovin::LoadStatisticsBytes(source, "h0;h1;h2\r\na;bb;\r\n");
        source.setCell(2, 1, "written");
        source.setCell(1, 2, std::string(20'000'000, 'L'));  // a cell past the short length field
        target->copyRowFrom(source, 1, 1, 3);
        target->copyRowFrom(source, 2, 0, 3);
        source.setCell(0, 1, "changed later");
    }  // the source is gone: the copies keep the bytes they share
    EXPECT_EQ(target->cell(0, 1), "a");
    EXPECT_EQ(target->cell(1, 1), "bb");
    EXPECT_EQ(target->cell(2, 1), "written");
    EXPECT_EQ(target->cell(1, 0), std::string(20'000'000, 'L'));
    EXPECT_EQ(target->cell(0, 0), "");
    target->setCell(1, 1, "own");
    EXPECT_EQ(target->cell(1, 1), "own");
    EXPECT_EQ(target->cell(0, 1), "a");
}

TEST(Table, RowsCopiedAsTheNextRowsShareTheLoadedLinesAndOutliveTheSource) {
    dovin::Table target(6, 1);
    dovin::Table third(6, 1);
    target.setCell(0, 0, "header");
    {
        dovin::Table source(5, 5);
        dovin::LoadStatisticsBytes(source, "h\r\na;bb;;d;e;f;g\r\nx\r\n;\r\n");
        // The loaded lines are source rows 0 to 3, so row 1 is the seven-field line and the count
        // of 6 leaves target column 6 empty.
        target.copyRowFrom(source, 1, 1, 6);  // seven fields, six copied
        target.copyRowFrom(source, 2, 2, 6);  // one field
        target.copyRowFrom(source, 3, 3, 6);  // two empty fields
        target.copyRowFrom(source, 1, 4, 2);
    }
    // clang-format off
    const std::vector<std::vector<std::string>> expected = {
        {"header", "", "", "", "", "", ""},
        {"a", "bb", "", "d", "e", "f", ""},
        {"x", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"a", "bb", "", "", "", "", ""},
    };
    // clang-format on
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(target.cell(c, r), expected[r][c]) << c << "," << r;
    // A shared row copied on, then written to, in either table.
    third.copyRowFrom(target, 1, 1, 6);
    target.setCell(6, 1, "added");
    third.setCell(0, 1, "own");
    EXPECT_EQ(target.cell(0, 1), "a");
    EXPECT_EQ(target.cell(3, 1), "d");
    EXPECT_EQ(target.cell(6, 1), "added");
    EXPECT_EQ(third.cell(0, 1), "own");
    EXPECT_EQ(third.cell(5, 1), "f");
    // Column 6 was written only in target after the copy, so third still reads it as empty.
    EXPECT_EQ(third.cell(6, 1), "");
}
