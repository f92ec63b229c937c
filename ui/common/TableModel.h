#pragma once

#include <QAbstractTableModel>

#include "Table.h"
#include "TextCodec.h"

namespace dovin::ui {

// Shows a core Table to a view without copying it: table row 0 is the view's
// horizontal header and table row r is view row r - 1. Cells are decoded when the
// view asks for them.
class TableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Where the header row's texts come from: the statistics file itself (the source
    // table) or the program (the tables the analysis builds).
    enum class HeaderOrigin { File, Program };

    // `encoding` is the encoding of the loaded file, owned by the window and read on
    // every call, so that it may change with each load.
    TableModel(const dovin::Table& table, HeaderOrigin header, const FileEncoding& encoding,
               QObject* parent = nullptr);

    const dovin::Table& table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table changed as a whole.
    void reload();

    // Rows above `tableRow` are drawn grey: the races before the analysed range.
    void setGreyedRowsBefore(int tableRow);
    int greyedRowsBefore() const { return greyedBefore_; }

  private:
    const dovin::Table& table_;
    HeaderOrigin header_;
    const FileEncoding& encoding_;
    int greyedBefore_ = 0;
};

}  // namespace dovin::ui
