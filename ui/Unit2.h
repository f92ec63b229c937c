#pragma once

#include <QDialog>

#include "Analysis.h"
#include "Table.h"
#include "Workspace.h"

class QPushButton;
class QTableView;
class QWidget;

// The speed collection window: for every speed from MinSpeed to RecordSpeed, how
// many races reached it and their most and fewest errors.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* mainWindow);

    // btn7Click of the main window: builds the table and shows the window modally.
    // A failed build shows an error box and no window.
    void buildAndShow(dovin::Workspace& ws, const dovin::Progress& progress);

    const dovin::Table& table() const { return table_; }

private:
    QWidget* mainWindow_;
    dovin::Table table_{4, 2};
};
