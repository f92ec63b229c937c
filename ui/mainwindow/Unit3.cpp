/*
 * Builds and shows the daily activity window. The constructor sets up an eleven-column table with
 * fixed widths for the first column and the fourth to eighth. build fills the table from the
 * workspace over the range whose text arrives in Windows-1251, and buildAndShow opens the window
 * modally only when the build succeeded.
 */
#include "Unit3.h"

#include <exception>

#include <QPushButton>

#include "DayTable.h"
#include "Texts.h"
#include "UiTexts.h"

using dovin::ui::FromCp1251;
using dovin::ui::ShownText;
namespace texts = dovin::ui::texts;

TForm3::TForm3(QWidget* mainWindow, dovin::ui::Dialogs& dialogs)
    : TableWindow(mainWindow, dialogs,
                  {"Form3", QSize(766, 602), "Panel1", "StringGrid1", dovin::ui::GridView::Selection::Cells,
                   texts::kSaveDays, QRect(302, 8, 162, 25)},
                  dovin::Table(11, 1)) {
    setWindowTitle(texts::kDaysCaption);
    Panel1 = topPanel();
    btn3 = saveButton();
    StringGrid1 = grid();
    StringGrid1->setSpecifiedWidths({{0, 35}, {3, 75}, {4, 76}, {5, 76}, {6, 76}, {7, 76}});

    connect(btn3, &QPushButton::clicked, this, &TForm3::btn3Click);
}

bool TForm3::build(const dovin::Workspace& ws, const std::string& rangeTextCp1251) {
    dovin::Table built;
    try {
        dovin::BuildDayTable(ws.source, rangeTextCp1251, built);
    } catch (const std::exception& e) {
        dialogs().error(mainWindow(), ShownText(e.what()));
        // On failure nothing is shown: the partly built local table is dropped and the table
        // already on screen stays as it was.
        return false;
    }
    showTable(std::move(built));
    return true;
}

void TForm3::buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251) {
    if (build(ws, rangeTextCp1251))
        exec();
}

void TForm3::btn3Click() {
    saveThroughDialog(dovin::texts::kDaysSaved);
}
