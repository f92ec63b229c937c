#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "Dialogs.h"
#include "Table.h"

class QDialog;
class QFrame;
class QPushButton;
class QTableView;
class QWidget;

// The parts the speed collection and daily activity windows share.
namespace dovin::ui {

// A dialog frame of fixed client size, without minimise or maximise, in Tahoma 11 px.
void SetUpSecondaryWindow(QDialog* window, const QSize& clientSize);

// The 41-pixel panel along the top of the window that holds the buttons.
QFrame* TopPanel(QWidget* window, const char* name);
QPushButton* PanelButton(QWidget* panel, const char* name, const QString& caption, const QRect& geometry);

// The look of these windows' grids: header cells on white, and texts wider than
// their column cut at the cell's edge rather than shortened with an ellipsis.
void StyleGrid(QTableView* grid);

// Writes the table by the line rule to `path`; a failure is shown in the error box,
// naming the file. Returns whether the file was written.
bool SaveTable(QWidget* parent, Dialogs& dialogs, const dovin::Table& table, const QString& path);

}  // namespace dovin::ui
