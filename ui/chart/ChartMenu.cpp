/*
 * Builds chart context menus. PlotMenu is a child of its plot, which lets `of` find it again. It
 * opens on the plot's context-menu request and has actions to save the picture, copy it, or show
 * the full view. Saving and copying both wrap the rendering in a PictureDressing, so the title and
 * legend are in the picture only. Save failures go to the error box.
 */
#include "ChartMenu.h"

#include <exception>

#include <qcustomplot.h>
#include <QClipboard>
#include <QGuiApplication>

#include "ChartImage.h"
#include "ChartPicture.h"
#include "SaveFile.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

void AddChartActions(QMenu* menu, std::function<void()> save, std::function<void()> copy,
                     std::function<void()> showAll) {
    // Each action's connection has the menu as its context and owns its moved callback.
    QObject::connect(menu->addAction(texts::kSaveChartImage), &QAction::triggered, menu,
                     [save = std::move(save)] { save(); });
    QObject::connect(menu->addAction(texts::kCopyChartImage), &QAction::triggered, menu,
                     [copy = std::move(copy)] { copy(); });
    QObject::connect(menu->addAction(texts::kShowAll), &QAction::triggered, menu,
                     [showAll = std::move(showAll)] { showAll(); });
}

PlotMenu::PlotMenu(QCustomPlot* plot, Dialogs& dialogs, std::function<void()> showAll)
    : QMenu(plot), plot_(plot), dialogs_(dialogs), showAll_(std::move(showAll)) {
    setObjectName(QStringLiteral("chartMenu"));
    saveDialog.filter = texts::kImageFilter;
    saveDialog.defaultSuffix = texts::kImageSuffix;
    AddChartActions(
        this, [this] { save(); }, [this] { copyImage(); }, [this] { this->showAll(); });
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives plot coordinates, which are mapped to global ones for popup.
    connect(plot, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup(plot_->mapToGlobal(at)); });
}

PlotMenu* PlotMenu::of(const QCustomPlot* plot) {
    // Only direct children are searched, so the menu of a nested plot is not found; the result is
    // nullptr when there is none.
    return plot->findChild<PlotMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList PlotMenu::titleParts() const {
    return pictureTitle ? pictureTitle() : QStringList();
}

bool PlotMenu::saveImage(const QString& path) {
    try {
        // The dressing's destructor runs when the try block is left, even by a throw, so the plot
        // is restored before any error box.
        const PictureDressing dressed(*plot_, titleParts());
        SaveChartImage(*plot_, path, plot_->width(), plot_->height());
        return true;
    } catch (const dovin::SaveError& e) {
        // A save error's text already ends with a line break, in kFileNotSaved's form, so its path
        // is simply appended. Other errors get a line break added.
        dialogs_.error(plot_, ShownText(e.text()) + PathFromBytes(e.path()));
    } catch (const std::exception& e) {
        dialogs_.error(plot_, ShownText(e.what()) + QStringLiteral("\r\n") + path);
    }
    return false;
}

void PlotMenu::save() {
    // An empty file name from the dialog is ignored.
    if (dialogs_.executeSave(plot_, saveDialog) && !saveDialog.fileName.isEmpty())
        saveImage(saveDialog.fileName);
}

void PlotMenu::copyImage() {
    QPixmap picture;
    {
        const PictureDressing dressed(*plot_, titleParts());
        picture = plot_->toPixmap(plot_->width(), plot_->height());
    }
    QGuiApplication::clipboard()->setPixmap(picture);
}

void PlotMenu::showAll() {
    // An empty callback makes this do nothing.
    if (showAll_)
        showAll_();
}

}  // namespace dovin::ui
