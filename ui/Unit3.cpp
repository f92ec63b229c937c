/*
 * Runs the daily activity dialog. The constructor lays out a save button and a cell-selecting grid
 * over table_. build passes the range text, still as Windows-1251 bytes, to BuildDayTable. A
 * failure goes to the error box on the main window and keeps the old table. buildAndShow opens the
 * window modally only after success. Saving asks for a csv file and confirms with its name.
 */
#include "Unit3.h"

#include <exception>

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>

#include "CenteredPlacement.h"
#include "DayTable.h"
#include "GridView.h"
#include "SecondaryWindow.h"
#include "Texts.h"

using dovin::ui::FromCp1251;

TForm3::TForm3(QWidget* mainWindow, dovin::ui::Dialogs& dialogs)
    : QDialog(mainWindow), mainWindow_(mainWindow), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Активность по дням"));
    dovin::ui::SetUpSecondaryWindow(this, QSize(766, 602));

    Panel1 = dovin::ui::TopPanel(this, "Panel1");
    btn3 = dovin::ui::PanelButton(Panel1, "btn3", QStringLiteral("Сохранить в файл"), QRect(302, 8, 162, 25));

    StringGrid1 = new dovin::ui::GridView(table_, dovin::ui::TableModel::HeaderOrigin::Program, encoding_,
                                          dovin::ui::GridView::Selection::Cells, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(0, 41, 766, 561);
    // Fixed widths are given to the first column and to columns three through seven; the other
    // columns keep the grid's defaults.
    StringGrid1->setSpecifiedWidths({{0, 35}, {3, 75}, {4, 76}, {5, 76}, {6, 76}, {7, 76}});
    dovin::ui::StyleGrid(StringGrid1);

    dlgSave1.filter = QStringLiteral("csv-файл (*.csv)");
    dlgSave1.defaultSuffix = QStringLiteral("csv");

    connect(btn3, &QPushButton::clicked, this, &TForm3::btn3Click);
}

// Unlike the collection window, this build takes no progress callback and leaves the caption
// alone.
bool TForm3::build(const dovin::Workspace& ws, const std::string& rangeTextCp1251) {
    dovin::Table built;
    try {
        // The table is built into a local object, so a throw leaves table_ and the grid unchanged.
        dovin::BuildDayTable(ws.source, rangeTextCp1251, built);
    } catch (const std::exception& e) {
        dialogs_.error(mainWindow_, FromCp1251(e.what()));
        return false;
    }
    table_ = std::move(built);
    StringGrid1->reload();
    return true;
}

void TForm3::buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251) {
    if (build(ws, rangeTextCp1251))
        exec();
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program asks for centre the window; window-system re-shows leave it where the
    // user put it.
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow() {
    dovin::ui::PlaceCentred(this, mainWindow_);
}

void TForm3::btn3Click() {
    // A cancelled dialog saves nothing.
    if (!dialogs_.executeSave(this, dlgSave1))
        return;
    if (dovin::ui::SaveTable(this, dialogs_, table_, dlgSave1.fileName)) {
        // The confirmation is shown only when SaveTable returned true.
        dialogs_.information(this, FromCp1251(dovin::texts::kDaysSaved) + dlgSave1.fileName);
    }
}
