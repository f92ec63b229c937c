/*
 * Checks how GridView sizes its columns after reload(). Each column must be at least as wide as
 * its header and its widest cell among the first 1000 rows below the header, a width given through
 * setSpecifiedWidths is the least a column gets, and a narrow column without one keeps
 * kDefaultColumnWidth.
 */
#include <QFontMetrics>
#include <QHeaderView>
#include <QtTest>
#include <string>

#include "GridView.h"
#include "Table.h"

using dovin::ui::GridView;

namespace {

// Header in row 0, then `rows` rows of short texts.
dovin::Table ShortTable(int rows) {
    // Three columns and rows + 1 rows; setCell takes the column first and the row second, so row 0
    // holds the headers.
    dovin::Table table(3, rows + 1);
    table.setCell(0, 0, "ID");
    table.setCell(1, 0, "A header wider than sixty-four pixels");
    table.setCell(2, 0, "C");
    for (int r = 1; r <= rows; ++r) {
        table.setCell(0, r, std::to_string(r));
        table.setCell(1, r, "x");
        table.setCell(2, r, "y");
    }
    return table;
}

// Pixel advance of the text in the given widget's font, which the assertions compare column widths
// with.
int TextWidth(const QWidget* widget, const QString& text) {
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

}  // namespace

class TestGridView : public QObject {
    Q_OBJECT

  private slots:
    void columnsHoldTheirHeaderAndWidestEarlyCell() {
        dovin::Table table = ShortTable(1200);
        const std::string date = "01.03.2011 18:14:00";
        table.setCell(2, 1000, date);  // the 1000th row below the header: measured
        table.setCell(0, 1001, std::string(200, 'W'));  // beyond the first 1000: not measured
        const dovin::ui::FileEncoding encoding = dovin::ui::FileEncoding::Cp1251;
        GridView grid(table, dovin::ui::TableModel::HeaderOrigin::Program, encoding, GridView::Selection::Rows);
        grid.setSpecifiedWidths({{0, 100}});
        grid.reload();

        QCOMPARE(grid.columnWidth(0), 100);  // the specified width is the least
        // Column 0 stays at exactly 100 although row 1001 holds 200 W's, so that row was not
        // measured.
        QVERIFY(grid.columnWidth(0) < TextWidth(&grid, QString(200, QLatin1Char('W'))));
        // The header text is measured with the header view's font, since that is where it is
        // drawn.
        QVERIFY(grid.columnWidth(1) > TextWidth(grid.horizontalHeader(), QStringLiteral(
                                                                              "A header wider than sixty-four pixels")));
        QVERIFY(grid.columnWidth(2) > TextWidth(&grid, QString::fromStdString(date)));
    }

    void narrowContentKeepsTheSpecifiedWidths() {
        dovin::Table table(2, 3);
        table.setCell(0, 0, "a");
        table.setCell(1, 1, "b");
        const dovin::ui::FileEncoding encoding = dovin::ui::FileEncoding::Cp1251;
        GridView grid(table, dovin::ui::TableModel::HeaderOrigin::Program, encoding, GridView::Selection::Cells);
        grid.setSpecifiedWidths({{1, 120}});
        grid.reload();
        // Column 0 has no given width and only the one-letter "a", so it keeps the default; column
        // 1 keeps its 120 even though "b" needs less.
        QCOMPARE(grid.columnWidth(0), GridView::kDefaultColumnWidth);
        QCOMPARE(grid.columnWidth(1), 120);
    }
};

QTEST_MAIN(TestGridView)
#include "test_grid_view.moc"
