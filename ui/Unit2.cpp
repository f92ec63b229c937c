/*
 * Runs the speed collection dialog. The constructor lays out a panel with two buttons over a grid
 * built on table_. build runs BuildCollection into a local table with a throttled progress
 * callback, and only after success moves the result into table_ and reloads the grid. buildAndShow
 * opens the window modally only after a successful build. The buttons delete rows whose count is
 * empty, or save the table as csv.
 */
#include "Unit2.h"

#include <exception>

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>

#include "CenteredPlacement.h"
#include "Collection.h"
#include "GridOps.h"
#include "GridView.h"
#include "SecondaryWindow.h"
#include "Texts.h"
#include "ThrottledProgress.h"

using dovin::ui::FromCp1251;

TForm2::TForm2(QWidget* mainWindow, dovin::ui::Dialogs& dialogs)
    : QDialog(mainWindow), mainWindow_(mainWindow), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    dovin::ui::SetUpSecondaryWindow(this, QSize(321, 602));

    pnl1 = dovin::ui::TopPanel(this, "pnl1");
    btn3 = dovin::ui::PanelButton(pnl1, "btn3", QStringLiteral("Сохранить коллекцию в файл"),
                                  QRect(2, 8, 162, 25));
    btn1 = dovin::ui::PanelButton(pnl1, "btn1", QStringLiteral("Удалить пустые скорости"),
                                  QRect(172, 8, 145, 25));

    // The grid is reloaded after each change of table_ so that it shows the new rows.
    strngrd1 = new dovin::ui::GridView(table_, dovin::ui::TableModel::HeaderOrigin::Program, encoding_,
                                       dovin::ui::GridView::Selection::Rows, this);
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd1->setGeometry(0, 41, 321, 561);
    strngrd1->setSpecifiedWidths({{1, 100}});
    dovin::ui::StyleGrid(strngrd1);

    dlgSave1.filter = QStringLiteral("csv-файл (*.csv)");
    dlgSave1.defaultSuffix = QStringLiteral("csv");

    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    connect(btn3, &QPushButton::clicked, this, &TForm2::btn3Click);
}

bool TForm2::build(const dovin::Workspace& ws, const dovin::Progress& progress) {
    setWindowTitle(QStringLiteral("Коллекция скоростей"));
    // Progress reports pass through the throttle, and flush() is called on both paths so that the
    // last held-back report is delivered before the error box or the new table.
    dovin::ui::ThrottledProgress throttled(progress);
    dovin::Table built;
    try {
        // The table is built into a local object, so a throw leaves table_ and the grid showing
        // the previous collection.
        dovin::BuildCollection(ws.source, ws.values, built, throttled.callback());
    } catch (const std::exception& e) {
        throttled.flush();
        dialogs_.error(mainWindow_, FromCp1251(e.what()));
        // The caption would otherwise keep the count of the speed that failed.
        if (progress)
            progress(dovin::texts::kAppTitle);
        return false;
    }
    throttled.flush();
    // The result is moved in rather than copied, and the grid is reloaded only once it is in
    // place.
    table_ = std::move(built);
    strngrd1->reload();
    return true;
}

void TForm2::buildAndShow(dovin::Workspace& ws, const dovin::Progress& progress) {
    // exec() blocks until the modal window is closed.
    if (build(ws, progress))
        exec();
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring the window. Only
    // shows the program asks for, such as exec(), centre the window on the main one.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow() {
    dovin::ui::PlaceCentred(this, mainWindow_);
}

void TForm2::btn1Click() {
    // Removes every row whose cell in the collection's count column is empty, then redraws the
    // grid.
    dovin::DeleteGridRowsWithEmptyCell(table_, dovin::kCollectionCountColumn);
    strngrd1->reload();
}

void TForm2::btn3Click() {
    // A cancelled file dialog leaves everything as it was.
    if (!dialogs_.executeSave(this, dlgSave1))
        return;
    // The confirmation, with the chosen file name appended, follows only a save that returned
    // true.
    if (dovin::ui::SaveTable(this, dialogs_, table_, dlgSave1.fileName)) {
        dialogs_.information(this, FromCp1251(dovin::texts::kCollectionSaved) + dlgSave1.fileName);
    }
}
