/*
 * Checks column sorting at two levels. The data-driven cases check that KindOfColumn classifies a
 * column and that SortedCells orders it: ascending as listed, descending as the exact reverse,
 * blank cells last. The GridView tests click real header sections on a shown window. They check
 * the ascending, descending and unsorted cycle, the mapping between shown rows and table row
 * numbers, that the sort survives a reload, and the header room kept for the sort arrow. The
 * helpers build one-column Windows-1251 tables and read cells back in their shown order.
 */
#include <QHeaderView>
#include <QtTest>
#include <string>
#include <vector>

#include "ColumnSort.h"
#include "Cp1251.h"
#include "GridView.h"
#include "Table.h"

using dovin::ui::ColumnKind;
using dovin::ui::GridView;
using dovin::ui::SortOrder;

namespace {

// The cells in the order SortedCells gives.
QStringList Sorted(const QStringList& cells, SortOrder order) {
    // SortedCells yields table indices, so the indices are mapped back to text to let QCOMPARE
    // print readable lists.
    QStringList out;
    for (int i : dovin::ui::SortedCells(cells, order))
        out << cells[i];
    return out;
}

// The list is taken by value, so the caller's list is left as it was.
QStringList Reversed(QStringList list) {
    std::reverse(list.begin(), list.end());
    return list;
}

// A table with a header and one column of the given cells, Windows-1251.
dovin::Table OneColumn(const std::vector<std::string>& utf8) {
    // Row 0 holds the titles; column 1 holds 1-based row numbers, so a test can tell which table
    // row a shown row came from, e.g. {"1 500,5", "", "20", "3"} gets "1" to "4".
    dovin::Table table(2, static_cast<int>(utf8.size()) + 1);
    table.setCell(0, 0, "A");
    table.setCell(1, 0, "Row");
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Cells are stored as Windows-1251 to match the Cp1251 encoding the grid is given.
        table.setCell(0, static_cast<int>(i) + 1, dovin::Cp1251FromUtf8(utf8[i]));
        table.setCell(1, static_cast<int>(i) + 1, std::to_string(i + 1));
    }
    return table;
}

void ClickHeader(GridView& grid, int column) {
    const QHeaderView* header = grid.horizontalHeader();
    // The click aims at the centre of the section in viewport coordinates, so it lands on the
    // section even when the header is scrolled.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Reads through the grid's model, so the result is the shown order, not the table's.
QStringList Shown(const GridView& grid, int column) {
    QStringList cells;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        cells << grid.model()->index(r, column).data().toString();
    return cells;
}

}  // namespace

class TestColumnSort : public QObject {
    Q_OBJECT

  private slots:
    // Each column sorted ascending reads as `ascending`; descending is its reverse, with the
    // empty cells last in both orders.
    void cellsSortByWhatTheyMean_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("ascending");
        QTest::addColumn<int>("kind");
        auto add = [](const char* name, QStringList cells, QStringList ascending, ColumnKind kind) {
            QTest::newRow(name) << cells << ascending << static_cast<int>(kind);
        };
        // Digit groups and decimal commas are read as values, so "12 000" comes before "1 000
        // 000".
        add("numbers with decimal commas and digit groups",
            {"1 234,5", "99,75", "-3", "12 000", "100", "0,5", "1 000 000"},
            {"-3", "0,5", "99,75", "100", "1 234,5", "12 000", "1 000 000"}, ColumnKind::Number);
        add("no-break blanks between groups and decimal dots", {"1\u00a0500", "2.25", "−7", "800"},
            {"−7", "2.25", "800", "1\u00a0500"}, ColumnKind::Number);
        add("percentages", {"10 %", "9,5 %", "100 %"}, {"9,5 %", "10 %", "100 %"}, ColumnKind::Number);
        // Day.month.year dates order by year, then month, then day: "02.01.2012" comes before
        // "01.02.2012".
        add("dates across years", {"02.01.2012", "31.12.2011", "15.06.2010", "01.02.2012"},
            {"15.06.2010", "31.12.2011", "02.01.2012", "01.02.2012"}, ColumnKind::Date);
        // A date without a time sorts as the start of its day, before "09:59:59" on the same day.
        add("dates with times", {"01.03.2011 18:03:43", "01.03.2011 09:59:59", "28.02.2011 23:00:00", "01.03.2011"},
            {"28.02.2011 23:00:00", "01.03.2011", "01.03.2011 09:59:59", "01.03.2011 18:03:43"}, ColumnKind::Date);
        add("months", {"03.2012", "12.2011", "01.2012"}, {"12.2011", "01.2012", "03.2012"}, ColumnKind::Month);
        add("weeks", {"2012-W01", "2011-W52", "2011-W09"}, {"2011-W09", "2011-W52", "2012-W01"}, ColumnKind::Week);
        add("durations in words", {"1 д 0 ч 17 м 9 с", "16 м 17 с", "2 ч 0 м 1 с", "59 с"},
            {"59 с", "16 м 17 с", "2 ч 0 м 1 с", "1 д 0 ч 17 м 9 с"}, ColumnKind::Duration);
        // "59:59" is minutes and seconds, so it comes before "1:00:00".
        add("durations on a clock", {"1:00:00", "59:59", "10:00:01", "0:05"},
            {"0:05", "59:59", "1:00:00", "10:00:01"}, ColumnKind::Duration);
        add("counts with their words", {"1000 заездов", "10 заездов", "100 заездов"},
            {"10 заездов", "100 заездов", "1000 заездов"}, ColumnKind::Counted);
        add("years", {"2012", "2009", "2011"}, {"2009", "2011", "2012"}, ColumnKind::Number);
        // Case is ignored: "воскресенье" comes before "Вторник" because "о" is before "т".
        add("text", {"Вторник", "Понедельник", "воскресенье", "Среда"},
            {"воскресенье", "Вторник", "Понедельник", "Среда"}, ColumnKind::Text);
        // One cell that is not a number makes the whole column text.
        add("a mixed column is text", {"10", "9", "нет"}, {"10", "9", "нет"}, ColumnKind::Text);
    }
    void cellsSortByWhatTheyMean() {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, ascending);
        QFETCH(int, kind);
        QCOMPARE(static_cast<int>(dovin::ui::KindOfColumn(cells)), kind);
        QCOMPARE(Sorted(cells, SortOrder::Ascending), ascending);
        // An exact reverse only holds because no two cells in these rows are equal.
        QCOMPARE(Sorted(cells, SortOrder::Descending), Reversed(ascending));

        // Empty cells go last in both orders and change nothing else.
        QStringList withEmpty = cells;
        // A lone space counts as blank. Both blanks go last in their own order (" " before the
        // empty cell) whatever the direction.
        withEmpty.insert(1, QString());
        withEmpty.prepend(QStringLiteral(" "));
        QStringList expected = ascending;
        expected << QStringLiteral(" ") << QString();
        QCOMPARE(Sorted(withEmpty, SortOrder::Ascending), expected);
        expected = Reversed(ascending);
        expected << QStringLiteral(" ") << QString();
        QCOMPARE(Sorted(withEmpty, SortOrder::Descending), expected);
    }

    void equalCellsKeepTheirOrderAscending() {
        const QStringList cells = {"5", "3", "5", "3"};
        const std::vector<int> ascending = dovin::ui::SortedCells(cells, SortOrder::Ascending);
        // Equal "3"s (indices 1 and 3) and "5"s (indices 0 and 2) keep their input order.
        QCOMPARE(ascending, (std::vector<int>{1, 3, 0, 2}));
        QVERIFY(dovin::ui::SortedCells({}, SortOrder::Descending).empty());
        // A column of blanks alone has no kind to find, so it is text.
        QCOMPARE(dovin::ui::KindOfColumn({"", " "}), ColumnKind::Text);
    }

    // Clicks on a header: ascending, descending, the table's own order; the grid's row
    // numbers stay the table's, so the selection event and currentRow name the same rows.
    void headerClicksCycleAndRowsKeepTheirNumbers() {
        dovin::Table table = OneColumn({"1 500,5", "", "20", "3"});
        const dovin::ui::FileEncoding encoding = dovin::ui::FileEncoding::Cp1251;
        GridView grid(table, dovin::ui::TableModel::HeaderOrigin::Program, encoding, GridView::Selection::Rows);
        grid.enableSorting();
        grid.resize(400, 300);
        grid.show();
        // The window must be exposed before the header has the geometry that ClickHeader aims at.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.reload();

        ClickHeader(grid, 0);
        // First click sorts ascending, with the empty cell last.
        QCOMPARE(Shown(grid, 0), (QStringList{"3", "20", "1 500,5", ""}));
        QCOMPARE(grid.horizontalHeader()->sortIndicatorSection(), 0);
        ClickHeader(grid, 0);
        // Second click sorts descending, and the empty cell stays last.
        QCOMPARE(Shown(grid, 0), (QStringList{"1 500,5", "20", "3", ""}));
        // The number column follows the sort: "1 500,5" is table row 1 and the empty cell row 2.
        QCOMPARE(Shown(grid, 1), (QStringList{"1", "3", "4", "2"}));

        int asked = -1;
        grid.setSelectCellHandler([&asked](int, int row) {
            asked = row;
            return true;
        });
        const QPoint second = grid.visualRect(grid.model()->index(1, 0)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second);
        // The handler gets the table row, not the view row 1 that was clicked.
        QCOMPARE(asked, 3);  // "20" is the table's third row
        QCOMPARE(grid.currentRow(), 3);
        // setCurrentRow and rowShown take table row numbers, which the grid maps to view rows.
        grid.setCurrentRow(4);
        QCOMPARE(grid.currentIndex().row(), 2);  // "3", third when descending
        QVERIFY(grid.rowShown(4));

        // The table reloads with other rows: the sort is kept.
        table = OneColumn({"7", "70", "0,7"});
        grid.reload();
        // The descending sort on column 0 still holds for the new rows.
        QCOMPARE(Shown(grid, 0), (QStringList{"70", "7", "0,7"}));

        // The third click drops the sort: table order, no indicator, and sort() empty.
        ClickHeader(grid, 0);
        QCOMPARE(Shown(grid, 0), (QStringList{"7", "70", "0,7"}));
        QCOMPARE(grid.horizontalHeader()->sortIndicatorSection(), -1);
        QVERIFY(!grid.sort());

        // Clicking another column starts again from ascending there.
        ClickHeader(grid, 1);
        QCOMPARE(grid.sort()->column, 1);
        QCOMPARE(grid.sort()->order, SortOrder::Ascending);
    }

    // A sorted column's title keeps room for the sort arrow beside it.
    void sortedTitlesAreNotCut() {
        dovin::Table table(1, 3);
        // A long Cyrillic title, so the arrow room is measured against real text width.
        table.setCell(0, 0, dovin::Cp1251FromUtf8("Средний % ошибок"));
        table.setCell(0, 1, "0,97");
        table.setCell(0, 2, "1,12");
        GridView grid(table, dovin::ui::TableModel::HeaderOrigin::Program, dovin::ui::FileEncoding::Cp1251,
                      GridView::Selection::Rows);
        grid.enableSorting();
        grid.resize(600, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        ClickHeader(grid, 0);
        grid.reload();  // a table that reloads sorted keeps the room
        const QHeaderView* header = grid.horizontalHeader();
        const int arrow = grid.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        // The column must fit the title's text advance plus the header mark size; a failure
        // reports the actual width.
        QVERIFY2(grid.columnWidth(0) >= header->fontMetrics().horizontalAdvance(header->model()->headerData(
                                            0, Qt::Horizontal).toString()) + arrow,
                 qPrintable(QString::number(grid.columnWidth(0))));
    }
};

// Q_OBJECT on a class in a .cpp file needs the generated moc file included here.
QTEST_MAIN(TestColumnSort)
#include "test_column_sort.moc"
