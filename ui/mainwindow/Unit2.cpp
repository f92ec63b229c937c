/*
 * Builds and shows the speed collection window on top of TableWindow. The constructor lays out a
 * four-column table with a delete button beside the save button. build fills the table from the
 * workspace while reporting progress, and buildAndShow opens the window modally only after a build
 * that succeeded. The delete button removes rows from the editable table, then reloads the grid so
 * the view matches it.
 */
#include "Unit2.h"

#include <exception>

#include <QPushButton>

#include "Collection.h"
#include "Controls.h"
#include "GridOps.h"
#include "Texts.h"
#include "ThrottledProgress.h"
#include "UiTexts.h"

using dovin::ui::FromCp1251;
using dovin::ui::ShownText;
namespace texts = dovin::ui::texts;

TForm2::TForm2(QWidget* mainWindow, dovin::ui::Dialogs& dialogs)
    : TableWindow(mainWindow, dialogs,
                  {"Form2", QSize(321, 602), "pnl1", "strngrd1", dovin::ui::GridView::Selection::Rows,
                   texts::kSaveCollection, QRect(2, 8, 162, 25)},
                  dovin::Table(4, 2)) {
    setWindowTitle(texts::kCollectionFormCaption);
    pnl1 = topPanel();
    btn3 = saveButton();
    strngrd1 = grid();
    btn1 = dovin::ui::Button(pnl1, "btn1", texts::kDeleteEmptySpeeds, QRect(172, 8, 145, 25));
    strngrd1->setSpecifiedWidths({{1, 100}});

    connect(btn1, &QPushButton::clicked, this, &TForm2::btn1Click);
    connect(btn3, &QPushButton::clicked, this, &TForm2::btn3Click);
}

bool TForm2::build(const dovin::Workspace& ws, const dovin::Progress& progress) {
    setWindowTitle(texts::kCollectionCaption);
    dovin::ui::ThrottledProgress throttled(progress);
    // The table is built into a local first, so a failed build leaves the table already shown
    // untouched.
    dovin::Table built;
    try {
        dovin::BuildCollection(ws.source, ws.values, built, throttled.callback());
    } catch (const std::exception& e) {
        throttled.flush();
        dialogs().error(mainWindow(), ShownText(e.what()));
        // The caption would otherwise keep the count of the speed that failed.
        if (progress)
            progress(dovin::texts::kAppTitle);
        return false;
    }
    throttled.flush();
    showTable(std::move(built));
    return true;
}

void TForm2::buildAndShow(dovin::Workspace& ws, const dovin::Progress& progress) {
    if (build(ws, progress))
        exec();
}

void TForm2::btn1Click() {
    // Rows are removed from the table itself, not from the view, so the grid has to be reloaded to
    // show them gone.
    dovin::DeleteGridRowsWithEmptyCell(editableTable(), dovin::kCollectionCountColumn);
    strngrd1->reload();
}

void TForm2::btn3Click() {
    saveThroughDialog(dovin::texts::kCollectionSaved);
}
