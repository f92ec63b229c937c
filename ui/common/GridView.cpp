/*
 * Shows a core Table in a read-only QTableView through a TableModel, and every row number in its
 * interface is a table row, not a view row. SelectionGate takes the place of the view's own
 * selection model, so the select-cell handler is asked before any change of the current row,
 * whatever starts it. Sorting is done by giving the model a row order, and the sort is kept across
 * reloads. reload and sortBy move to the first view row with the gate's bypass set, so the handler
 * is not asked for those moves. Column widths come from the specified widths, the content, and the
 * room the sort arrow needs.
 */
#include "GridView.h"

#include <algorithm>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>

namespace dovin::ui {

// Every change of the current index goes through setCurrentIndex, whether a mouse
// click, a key or code makes it, so the selection event is raised here, before the
// view moves or scrolls.
class SelectionGate : public QItemSelectionModel {
  public:
    using QItemSelectionModel::QItemSelectionModel;

    // Receives the column and the table row, not the view row, so a sort does not change what it
    // is told; returning false cancels the move.
    std::function<bool(int col, int row)> handler;
    // Set only around moves the grid makes itself: either the handler has already been asked, or
    // the move should raise no event.
    bool bypass = false;

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        // Only a change of row asks the handler: moving from cell (2, 5) to cell (4, 5) passes
        // without asking, and so does an invalid index.
        if (!bypass && handler && index.isValid() && index.row() != currentIndex().row()) {
            // The gate is only ever created over model_, so the model is always a TableModel.
            if (!handler(index.column(), static_cast<const TableModel*>(model())->tableRow(index.row())))
                return;
        }
        QItemSelectionModel::setCurrentIndex(index, command);
    }
};

namespace {

constexpr int kRowHeight = 24;  // the grids' default row height

}  // namespace

// The model and the gate both have the view as parent, so they are deleted with it.
GridView::GridView(const dovin::Table& table, TableModel::HeaderOrigin header, const FileEncoding& encoding,
                   Selection selection, QWidget* parent)
    : QTableView(parent), model_(new TableModel(table, header, encoding, this)) {
    setModel(model_);
    gate_ = new SelectionGate(model_, this);
    // setSelectionModel does not delete the model it replaces, so the view's default selection
    // model is deleted here after the gate takes its place.
    QItemSelectionModel* old = selectionModel();
    setSelectionModel(gate_);
    delete old;

    // The grid is for display only, so no cell can be edited.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(selection == Selection::Rows ? QAbstractItemView::SelectRows
                                                      : QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setShowGrid(true);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    // A minimum of 1 lets a specified width narrower than the style's minimum section size still
    // take effect.
    horizontalHeader()->setMinimumSectionSize(1);
    // The header is as tall as one row.
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fixed cells are painted white.
    QPalette fixedCells = horizontalHeader()->palette();
    // Both roles are set because header sections paint their background from either one, depending
    // on the style.
    fixedCells.setColor(QPalette::Button, Qt::white);
    fixedCells.setColor(QPalette::Window, Qt::white);
    horizontalHeader()->setPalette(fixedCells);
}

// The sort is applied to the new rows before widths are set, and fitSortedTitle runs after the
// widths, because setColumnWidth overwrites the room made for the arrow.
void GridView::reload() {
    model_->reload();
    applySort();
    const dovin::Table& table = model_->table();
    for (int c = 0; c < table.colCount(); ++c)
        setColumnWidth(c, std::max(specifiedWidth(c), contentWidth(c)));
    fitSortedTitle();
    // An empty table keeps no current index, so currentRow returns 0.
    if (model_->rowCount() > 0) {
        gate_->bypass = true;
        // In row mode the Rows flag selects the whole row; in cell mode NoUpdate adds nothing, so
        // only the cell is selected.
        gate_->setCurrentIndex(model_->index(0, 0),
                               QItemSelectionModel::ClearAndSelect |
                                   (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                      : QItemSelectionModel::NoUpdate));
        gate_->bypass = false;
    }
}

// Widths only ever grow here, so columns the user widened keep their width.
void GridView::widenColumnsToContents() {
    for (int c = 0; c < model_->columnCount(); ++c)
        setColumnWidth(c, std::max(columnWidth(c), contentWidth(c)));
}

int GridView::contentWidth(int col) const {
    const QFontMetrics cells = fontMetrics();
    const int cellPadding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    // Only the first kRowsMeasured rows are measured, which keeps the time spent bounded on large
    // tables.
    const int rows = std::min(model_->rowCount(), kRowsMeasured);
    int widest = 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex cell = model_->index(r, col);
        const QVariant font = cell.data(Qt::FontRole);  // a marked row's bold is wider
        // Rows without a font of their own are measured in the view's font.
        const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : cells;
        const int advance = metrics.horizontalAdvance(cell.data().toString());
        widest = std::max(widest, advance + cellPadding);
    }
    const QFontMetrics header = horizontalHeader()->fontMetrics();
    const int headerPadding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
    const QString title = model_->headerData(col, Qt::Horizontal).toString();
    // The header title, plus its margins, sets the minimum even for an empty column.
    return std::max(widest, header.horizontalAdvance(title) + headerPadding);
}

int GridView::specifiedWidth(int col) const {
    auto found = specifiedWidths_.find(col);
    return found == specifiedWidths_.end() ? kDefaultColumnWidth : found->second;
}

int GridView::currentRow() const {
    QModelIndex current = currentIndex();
    // The current view row is mapped back to its table row, so a sort does not change the answer.
    return current.isValid() ? model_->tableRow(current.row()) : 0;
}

void GridView::setCurrentRow(int row) {
    // Returning here, before the handler is asked, means no event is raised when the row is
    // already current.
    if (row == currentRow())
        return;
    // The current column is kept, or column 0 when there is no current cell.
    int col = currentIndex().isValid() ? currentIndex().column() : 0;
    // The handler is asked here with the table row, because the gate is bypassed for the move
    // below.
    if (gate_->handler && !gate_->handler(col, row))
        return;
    // The model's viewRow gives the position the sort shows the row at; if the index is invalid,
    // nothing moves.
    QModelIndex target = model_->index(model_->viewRow(row), col);
    if (!target.isValid())
        return;
    gate_->bypass = true;
    gate_->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                       (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                          : QItemSelectionModel::NoUpdate));
    gate_->bypass = false;
    scrollTo(target);
}

int GridView::topRow() const {
    // In ScrollPerItem mode the scroll bar's value is the first view row shown; adding 1 counts
    // from table row 1, since row 0 is the header.
    return verticalScrollBar()->value() + 1;
}

void GridView::setTopRow(int row) {
    // The scroll range follows the rows only after the delayed layout has run.
    executeDelayedItemsLayout();
    // The inverse of topRow: row 5 sets the scroll bar to 4.
    verticalScrollBar()->setValue(row - 1);
}

void GridView::showRow(int row) {
    // Lays the rows out first, so that rowShown and scrollTo measure current positions.
    executeDelayedItemsLayout();
    // When there is no current cell, column() is -1, and max turns it into column 0.
    QModelIndex index = model_->index(model_->viewRow(row), std::max(0, currentIndex().column()));
    // A row already shown whole does not scroll the grid; EnsureVisible scrolls the least distance
    // needed.
    if (index.isValid() && !rowShown(row))
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

bool GridView::rowShown(int row) const {
    const int at = model_->viewRow(row);
    // A row above the viewport has a negative top, and a row cut off at the bottom edge fails the
    // second test.
    const int top = rowViewportPosition(at);
    return top >= 0 && top + rowHeight(at) <= viewport()->height() && !isRowHidden(at);
}

void GridView::enableSorting() {
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 shows no arrow until a column is sorted.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GridView::headerClicked);
}

void GridView::headerClicked(int column) {
    // For example, clicking column 2 on an unsorted grid sorts it ascending, a second click sorts
    // it descending, and a third restores the table's order; clicking column 3 while column 2 is
    // sorted starts column 3 at ascending.
    if (!sort_ || sort_->column != column)
        sortBy(Sort{column, SortOrder::Ascending});
    else if (sort_->order == SortOrder::Ascending)
        sortBy(Sort{column, SortOrder::Descending});
    else
        sortBy(std::nullopt);
}

void GridView::sortBy(std::optional<Sort> sort) {
    sort_ = sort;
    applySort();
    // After a sort, the first view row becomes current without the handler being asked, and the
    // grid scrolls to the top.
    if (model_->rowCount() > 0) {
        gate_->bypass = true;
        gate_->setCurrentIndex(model_->index(0, std::max(0, currentIndex().column())),
                               QItemSelectionModel::ClearAndSelect |
                                   (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                      : QItemSelectionModel::NoUpdate));
        gate_->bypass = false;
    }
    scrollToTop();
}

void GridView::applySort() {
    const dovin::Table& table = model_->table();
    // A sort on a column the reloaded table no longer has is kept, but shows the table's own
    // order.
    const bool sorted = sort_ && sort_->column < table.colCount();
    if (sorted)
        model_->setRowOrder(SortedTableRows(table, sort_->column, sort_->order));
    else if (model_->reordered())
        model_->setRowOrder({});
    horizontalHeader()->setSortIndicator(
        sorted ? sort_->column : -1,
        sorted && sort_->order == SortOrder::Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    fitSortedTitle();
}

void GridView::fitSortedTitle() {
    // The sorted column makes room for the arrow beside its title, so that the title is not cut.
    if (sort_ && sort_->column < model_->table().colCount())
        setColumnWidth(sort_->column,
                       std::max(columnWidth(sort_->column), horizontalHeader()->sectionSizeHint(sort_->column)));
}

// Replaces any earlier handler; an empty function lets every move go through.
void GridView::setSelectCellHandler(std::function<bool(int col, int row)> handler) {
    gate_->handler = std::move(handler);
}

}  // namespace dovin::ui
