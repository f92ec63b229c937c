/*
 * A fixed-size modal dialog that shows one Table in a GridView under a 41-pixel button panel and
 * saves it as csv through SaveTable. The grid keeps a reference to the window's own table_, so
 * derived windows replace its contents through showTable or editableTable, never the object. Each
 * show the program makes shrinks the window to its screen where needed, then centres it over the
 * main window.
 */
#include "TableWindow.h"

#include <exception>

#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "CenteredPlacement.h"
#include "Controls.h"
#include "GridOps.h"
#include "OpenedStatistics.h"
#include "SaveFile.h"
#include "UiTexts.h"
#include "WindowPlace.h"

namespace dovin::ui {

bool SaveTable(QWidget* parent, Dialogs& dialogs, const dovin::Table& table, const QString& path) {
    try {
        RefuseToReplaceOpenedStatistics(PathBytes(path));
        dovin::SaveFileAtomically(PathBytes(path), dovin::TableText(table));
        return true;
    } catch (const dovin::SaveError& e) {
        dialogs.error(parent, ShownText(e.text()) + PathFromBytes(e.path()));
    } catch (const std::exception& e) {
        dialogs.error(parent, ShownText(e.what()) + QStringLiteral("\r\n") + path);
    }
    return false;
}

TableWindow::TableWindow(QWidget* mainWindow, Dialogs& dialogs, const Form& form, dovin::Table emptyTable)
    : QDialog(mainWindow),
      mainWindow_(mainWindow),
      formSize_(form.clientSize),
      dialogs_(dialogs),
      table_(std::move(emptyTable)) {
    setObjectName(QLatin1String(form.name));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(form.clientSize);
    setFont(Tahoma(11));
    setModal(true);

    // Panel and grid split the form: the panel takes rows 0–40, the grid row 41 to the bottom, and
    // fitScreen keeps that split when it shrinks the window.
    panel_ = Panel(this, form.panelName, form.clientSize.width(), 41);
    save_ = Button(panel_, "btn3", form.saveCaption, form.saveGeometry);

    // grid_ keeps references to table_ and encoding_, members living as long as the window;
    // showTable move-assigns into table_, so the reference stays on the same object.
    grid_ = new GridView(table_, TableModel::HeaderOrigin::Program, encoding_, form.selection, this);
    grid_->setObjectName(QLatin1String(form.gridName));
    grid_->setGeometry(0, 41, form.clientSize.width(), form.clientSize.height() - 41);
    // Texts wider than their column are cut at the cell's edge rather than shortened.
    grid_->setTextElideMode(Qt::ElideNone);

    dlgSave1.filter = texts::kCsvFilter;
    dlgSave1.defaultSuffix = texts::kCsvSuffix;

    // Ctrl+S saves, as the save button does; Esc closes the window, as every dialog's does.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, save_, &QPushButton::click);
}

void TableWindow::showTable(dovin::Table built) {
    table_ = std::move(built);
    grid_->reload();
}

void TableWindow::saveThroughDialog(std::string_view savedTextCp1251) {
    if (!dialogs_.executeSave(this, dlgSave1))
        return;
    // The confirmation follows only a completed write; a failure has already shown its error
    // inside SaveTable.
    if (SaveTable(this, dialogs_, table_, dlgSave1.fileName))
        dialogs_.information(this, ShownText(savedTextCp1251) + dlgSave1.fileName);
}

void TableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows made by the program run the placement, not those the window system sends on its
    // own.
    if (!event->spontaneous())
        FormShow();
}

void TableWindow::FormShow() {
    // The size is fitted first, so centring and the screen check use the final size.
    fitScreen();
    PlaceCentred(this, mainWindow_);
    KeepInsideScreen(this, mainWindow_);
}

void TableWindow::fitScreen() {
    // The main window's screen comes first, then the dialog's own; with neither the size is left
    // as it is.
    const QScreen* screen = mainWindow_ != nullptr ? ScreenOfFrame(mainWindow_->frameGeometry()) : nullptr;
    if (screen == nullptr)
        screen = this->screen();
    if (screen == nullptr)
        return;
    // E.g. a 900×700 form on an available 1366×728 with 16×39 of frame gives 900×689.
    const QSize size = formSize_.boundedTo(screen->availableGeometry().size() - Decorations(this, mainWindow_));
    if (size == this->size())
        return;
    setFixedSize(size);
    panel_->resize(size.width(), panel_->height());
    grid_->setGeometry(0, panel_->height(), size.width(), size.height() - panel_->height());
}

}  // namespace dovin::ui
