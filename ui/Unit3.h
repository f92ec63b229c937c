#pragma once

#include <string>

#include <QDialog>

#include "Table.h"
#include "Workspace.h"

class QPushButton;
class QTableView;
class QWidget;

// The daily activity window: the races of the analysis range summed up day by day.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* mainWindow);

    // Button1Click of the main window: builds the day table over the range named by
    // the cbb1 text (Windows-1251) and shows the window modally. A failed build shows
    // an error box and no window.
    void buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251);

    const dovin::Table& table() const { return table_; }

private:
    QWidget* mainWindow_;
    dovin::Table table_{11, 1};
};
