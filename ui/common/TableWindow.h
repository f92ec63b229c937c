#pragma once

#include <string_view>

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

#include "Dialogs.h"
#include "GridView.h"
#include "Table.h"
#include "TextCodec.h"

class QFrame;
class QPushButton;
class QShowEvent;

namespace dovin::ui {

// Writes the table by the line rule to `path`; a failure is shown in the error box,
// naming the file. Returns whether the file was written.
bool SaveTable(QWidget* parent, Dialogs& dialogs, const dovin::Table& table, const QString& path);

// A modal window that shows one table under a panel of buttons and saves it: a dialog
// frame of fixed client size, without minimise or maximise, placed over the main window
// each time it shows. Derived windows build the table and add their own buttons.
class TableWindow : public QDialog {
    Q_OBJECT

  public:
    struct Form {
        const char* name;         // the window's object name
        QSize clientSize;
        const char* panelName;    // the 41-pixel panel along the top
        const char* gridName;
        GridView::Selection selection;
        QString saveCaption;      // the save button, named "btn3"
        QRect saveGeometry;
    };
    TableWindow(QWidget* mainWindow, Dialogs& dialogs, const Form& form, dovin::Table emptyTable);

    const dovin::Table& table() const { return table_; }

    FileDialogSettings dlgSave1;

  protected:
    QFrame* topPanel() const { return panel_; }
    GridView* grid() const { return grid_; }
    QPushButton* saveButton() const { return save_; }
    QWidget* mainWindow() const { return mainWindow_; }
    Dialogs& dialogs() const { return dialogs_; }

    // Takes a freshly built table and shows it.
    void showTable(dovin::Table built);
    dovin::Table& editableTable() { return table_; }
    // The save dialog, the file written by the line rule, then the confirmation: the
    // Windows-1251 text before the path.
    void saveThroughDialog(std::string_view savedTextCp1251);

    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    // The form's size where the screen has room for it, else as much as it has.
    void fitScreen();

    QWidget* mainWindow_;
    QSize formSize_;
    Dialogs& dialogs_;
    dovin::Table table_;
    // Only the source table holds texts of a file; the derived tables are the program's.
    const FileEncoding encoding_ = FileEncoding::Cp1251;
    QFrame* panel_;
    GridView* grid_;
    QPushButton* save_;
};

}  // namespace dovin::ui
