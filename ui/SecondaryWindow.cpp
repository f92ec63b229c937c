/*
 * Helpers the secondary windows share. They set a dialog's frame, fixed size, Tahoma-like 11-pixel
 * font and modality, and add a raised top panel and the buttons placed on it. They also give grids
 * white headers and unelided text, and write a table to a file, reporting any failure in the error
 * box.
 */
#include "SecondaryWindow.h"

#include <exception>

#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

#include "GridOps.h"
#include "SaveFile.h"
#include "TextCodec.h"

namespace dovin::ui {

namespace {

// Tahoma where it is installed; elsewhere a condensed sans-serif, whose widths come
// closest to Tahoma's, so that the texts fit the columns and buttons sized for it.
QString NarrowFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")}) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont Tahoma11() {
    // The family search runs once, on the first call, and is reused afterwards.
    static const QString family = NarrowFamily();
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

}  // namespace

void SetUpSecondaryWindow(QDialog* window, const QSize& clientSize) {
    // CustomizeWindowHint, together with the listed hints, leaves a title, system menu and close
    // button, with no minimise or maximise.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(clientSize);
    window->setFont(Tahoma11());
    window->setModal(true);
}

QFrame* TopPanel(QWidget* window, const char* name) {
    auto* panel = new QFrame(window);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel spans the window's width as it is when the panel is created.
    panel->setGeometry(0, 0, window->width(), 41);
    return panel;
}

QPushButton* PanelButton(QWidget* panel, const char* name, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // With auto-default off, Enter in the dialog does not press a panel button.
    button->setAutoDefault(false);
    return button;
}

void StyleGrid(QTableView* grid) {
    grid->setTextElideMode(Qt::ElideNone);
    QPalette palette = grid->horizontalHeader()->palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    grid->horizontalHeader()->setPalette(palette);
}

bool SaveTable(QWidget* parent, Dialogs& dialogs, const dovin::Table& table, const QString& path) {
    try {
        // Returns true only when the atomic write succeeds. Each caught failure shows an error and
        // falls through to false.
        dovin::SaveFileAtomically(PathBytes(path), dovin::TableText(table));
        return true;
    } catch (const dovin::SaveError& e) {
        // A SaveError's text is followed directly by its path bytes as a path; other exceptions
        // get CRLF and then the path given.
        dialogs.error(parent, FromCp1251(e.text()) + PathFromBytes(e.path()));
    } catch (const std::exception& e) {
        dialogs.error(parent, FromCp1251(e.what()) + QStringLiteral("\r\n") + path);
    }
    return false;
}

}  // namespace dovin::ui
