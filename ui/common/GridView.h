#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QTableView>

#include "ColumnSort.h"
#include "TableModel.h"

namespace dovin::ui {

class SelectionGate;

// A string grid over a core Table. Row numbers in its interface are the table's:
// row 0 is the fixed header row, row 1 the first row below it, wherever a sort shows it.
class GridView : public QTableView {
    Q_OBJECT

  public:
    enum class Selection { Rows, Cells };

    GridView(const dovin::Table& table, TableModel::HeaderOrigin header, const FileEncoding& encoding,
             Selection selection, QWidget* parent = nullptr);

    TableModel* tableModel() const { return model_; }

    // The grid's default column width, for every column not given one of its own.
    static constexpr int kDefaultColumnWidth = 64;
    // Column widths in pixels by column index, applied at every reload.
    void setSpecifiedWidths(std::map<int, int> widths) { specifiedWidths_ = std::move(widths); }
    int specifiedWidth(int col) const;
    // The width that shows the column's header and its widest cell among the first rows.
    int contentWidth(int col) const;
    // Widens every column whose cells, in their own fonts, no longer fit it.
    void widenColumnsToContents();
    static constexpr int kRowsMeasured = 1000;

    // The table changed as a whole: new rows, columns and widths, each column at least its
    // specified width and as wide as its content needs. The current row goes back to row 1
    // without raising the selection event.
    void reload();

    // 0 when the table has no row below its header.
    int currentRow() const;
    // Raises the selection event first; when it lets the move go through, the row
    // becomes current and the grid scrolls to show it. Nothing happens when the row
    // is already current.
    void setCurrentRow(int row);

    // The first row shown below the header.
    int topRow() const;
    void setTopRow(int row);
    // Scrolls the least that shows the row, when it is not shown whole already.
    void showRow(int row);
    // Whether the row is shown whole between the header and the grid's bottom edge.
    bool rowShown(int row) const;

    // The selection event: called with the column and row about to become current,
    // before the grid moves or scrolls, however the move was started. Returning
    // false stops the move.
    void setSelectCellHandler(std::function<bool(int col, int row)> handler);

    // A click on a column's header sorts the rows by it, ascending; a second click on it
    // descending, a third back to the table's own order. The sort is the view's alone and
    // is kept when the table reloads.
    void enableSorting();
    struct Sort {
        int column;
        SortOrder order;
    };
    // None: the table's own order.
    void sortBy(std::optional<Sort> sort);
    std::optional<Sort> sort() const { return sort_; }
    // The table row shown at a view row, for the model indexes of the view's signals.
    int tableRowAt(const QModelIndex& index) const { return model_->tableRow(index.row()); }

  private:
    void applySort();
    void fitSortedTitle();
    void headerClicked(int column);

    std::optional<Sort> sort_;
    std::map<int, int> specifiedWidths_;
    TableModel* model_;
    SelectionGate* gate_;
};

}  // namespace dovin::ui
