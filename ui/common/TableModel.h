#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QFont>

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
    // Rows from `tableRow` on are drawn grey too (0: none): rows on screen only.
    void setGreyedRowsFrom(int tableRow);
    // The table rows given (1 …, in any order) are drawn in `font`; none when empty.
    void setMarkedRows(std::vector<int> tableRows, const QFont& font);

    // The table rows (1 …) in the order the view shows them; empty: the table's order.
    // Kept until the next call, so it must be set again when the table changes.
    void setRowOrder(std::vector<int> tableRows);
    bool reordered() const { return !order_.empty(); }
    // The table row shown at view row `viewRow` (0 …), and back.
    int tableRow(int viewRow) const;
    int viewRow(int tableRow) const;

    // What a cell shows instead of its text, for texts that files keep in another form.
    void setDisplayText(std::function<QString(const QString&)> convert) { displayText_ = std::move(convert); }

  private:
    const dovin::Table& table_;
    HeaderOrigin header_;
    const FileEncoding& encoding_;
    int greyedBefore_ = 0;
    int greyedFrom_ = 0;
    std::vector<bool> marked_;  // by table row
    QFont markedFont_;
    std::vector<int> order_;
    std::vector<int> viewRows_;  // by table row
    std::function<QString(const QString&)> displayText_;
};

}  // namespace dovin::ui
