#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "CareerTables.h"
#include "Dialogs.h"
#include "GridView.h"
#include "Table.h"
#include "TextCodec.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;

namespace dovin::ui {

// One table of the list of career tables as the core built it, in the grid of the other
// windows, with a bar above it: a label and a selector for each of the table's options,
// room for the tab's captions, and the save button. The save writes exactly the table's
// bytes, as the command line does.
class OverviewTable : public QWidget {
    Q_OBJECT

  public:
    // The save dialog offers the entry's file name the first time.
    OverviewTable(Dialogs& dialogs, const dovin::CareerTable& entry, QWidget* parent = nullptr);

    // The table of the list that this one shows.
    const dovin::CareerTable& entry() const { return entry_; }
    // The values the option selectors show, by option name.
    dovin::CareerOptionValues optionValues() const;
    // Sets the selectors to the values given, by option name, without calling optionsChanged.
    void setOptionValues(const dovin::CareerOptionValues& values);
    // The selector of an option that offers names, or of an integer option.
    QComboBox* choiceSelector(const std::string& option) const;
    QSpinBox* numberSelector(const std::string& option) const;
    // Called when the user changes an option.
    std::function<void()> optionsChanged;

    // The last `screenOnlyRows` rows are shown grey and left out of the save.
    void setTable(dovin::Table table, int screenOnlyRows = 0);
    // The save writes `saved` instead of the table shown, until the next setTable.
    void saveInstead(dovin::Table saved) { saved_ = std::move(saved); }
    // The rows given (0 for the first below the header) are shown bold, until the next setTable.
    void markRows(const std::vector<int>& rows);
    const dovin::Table& table() const { return table_; }
    // The table as the save writes it.
    dovin::Table savedTable() const;
    // The row of the table as its builder made it (0 for the first below the header) that
    // a view index shows, whatever the sort.
    int definedRow(const QModelIndex& index) const { return grid_->tableRowAt(index) - 1; }
    GridView* grid() const { return grid_; }
    QPushButton* saveButton() const { return save_; }
    // Captions go here, left of the option selectors and the save button.
    QHBoxLayout* bar() const { return bar_; }
    // The height asked of a splitter: the bar, the header and this many rows (all of the
    // table's rows while 0).
    void setPreferredRows(int rows) { preferredRows_ = rows; }
    QSize sizeHint() const override;

    FileDialogSettings saveDialog;

  public slots:
    // The save dialog, the file written through the safe write, then the confirmation.
    void save();

  private:
    void addOption(const dovin::CareerTable& entry, const dovin::CareerOption& option);

    Dialogs& dialogs_;
    const dovin::CareerTable& entry_;
    std::vector<std::pair<const dovin::CareerOption*, QWidget*>> selectors_;
    dovin::Table table_;
    std::optional<dovin::Table> saved_;
    const FileEncoding encoding_ = FileEncoding::Cp1251;
    QHBoxLayout* bar_;
    GridView* grid_;
    QPushButton* save_;
    int preferredRows_ = 0;
    int screenOnlyRows_ = 0;
};

}  // namespace dovin::ui
