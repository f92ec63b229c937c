/*
 * Shows a core Table to Qt views by reference, decoding cells only when asked, and lays three
 * things over it: grey rows before or from given table rows, rows in a marked font, and a view
 * order. Each is kept by table row (1 … n, row 0 the header), and data() turns the view row into a
 * table row first, so grey and marks stay on their races when the order changes. reload() must
 * follow any change of the Table itself.
 */
#include "TableModel.h"

#include <algorithm>

#include <QColor>

namespace dovin::ui {

TableModel::TableModel(const dovin::Table& table, HeaderOrigin header, const FileEncoding& encoding,
                       QObject* parent)
    : QAbstractTableModel(parent), table_(table), header_(header), encoding_(encoding) {}

int TableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return table_.rowCount() - 1;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return table_.colCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = tableRow(index.row());
    if (role == Qt::ForegroundRole)
        return row < greyedBefore_ || (greyedFrom_ > 0 && row >= greyedFrom_) ? QVariant(QColor(Qt::gray))
                                                                                : QVariant();
    if (role == Qt::FontRole)
        return static_cast<std::size_t>(row) < marked_.size() && marked_[static_cast<std::size_t>(row)]
                   ? QVariant(markedFont_)
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    // The source table's cells are the file's own; the other tables' are the core's texts and figures.
    const std::string_view cell = table_.cell(index.column(), row);
    // Program tables go through ShownCell, which puts numbers and durations into the shown
    // language; the source table's cells are only decoded.
    const QString text =
        header_ == HeaderOrigin::Program ? ShownCell(cell, encoding_) : DecodeFileText(cell, encoding_);
    return displayText_ ? displayText_(text) : text;
}

void TableModel::setGreyedRowsFrom(int tableRow) {
    greyedFrom_ = tableRow;
    // The guard skips the signal for an empty model, whose last index would be row -1.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void TableModel::setMarkedRows(std::vector<int> tableRows, const QFont& font) {
    marked_.clear();
    for (const int row : tableRows) {
        if (row < 0)
            continue;
        if (static_cast<std::size_t>(row) >= marked_.size())
            marked_.resize(static_cast<std::size_t>(row) + 1, false);
        marked_[static_cast<std::size_t>(row)] = true;
    }
    markedFont_ = font;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

void TableModel::setRowOrder(std::vector<int> tableRows) {
    emit layoutAboutToBeChanged();
    order_ = std::move(tableRows);
    // viewRows_ is the inverse, indexed by table row from 1, hence one slot more; e.g. order {3,
    // 1, 2} gives viewRows_[3] = 0, [1] = 1, [2] = 2. order_ must hold each of 1 … n once.
    viewRows_.assign(order_.empty() ? 0 : order_.size() + 1, 0);
    for (std::size_t i = 0; i < order_.size(); ++i)
        viewRows_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
    emit layoutChanged();
}

int TableModel::tableRow(int viewRow) const {
    if (order_.empty() || viewRow < 0 || static_cast<std::size_t>(viewRow) >= order_.size())
        return viewRow + 1;
    return order_[static_cast<std::size_t>(viewRow)];
}

int TableModel::viewRow(int tableRow) const {
    if (order_.empty() || tableRow < 1 || static_cast<std::size_t>(tableRow) >= viewRows_.size())
        return tableRow - 1;
    return viewRows_[static_cast<std::size_t>(tableRow)];
}

void TableModel::setGreyedRowsBefore(int tableRow) {
    greyedBefore_ = tableRow;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    std::string_view text = table_.cell(section, 0);
    return header_ == HeaderOrigin::Program ? ShownText(text) : DecodeFileText(text, encoding_);
}

void TableModel::reload() {
    beginResetModel();
    // An order survives a reload only while it still has one entry per data row; e.g. 500 entries
    // are kept for a table of 501 rows with its header.
    if (order_.size() + 1 != static_cast<std::size_t>(std::max(table_.rowCount(), 1))) {
        order_.clear();
        viewRows_.clear();
    }
    endResetModel();
}

}  // namespace dovin::ui
