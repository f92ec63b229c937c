#include "TableModel.h"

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
    if (role == Qt::ForegroundRole)
        return index.row() + 1 < greyedBefore_ ? QVariant(QColor(Qt::gray)) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    return DecodeFileText(table_.cell(index.column(), index.row() + 1), encoding_);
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
    return header_ == HeaderOrigin::Program ? FromCp1251(text) : DecodeFileText(text, encoding_);
}

void TableModel::reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace dovin::ui
