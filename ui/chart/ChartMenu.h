#pragma once

#include <functional>

#include <QMenu>
#include <QStringList>

#include "Dialogs.h"

class QCustomPlot;

namespace dovin::ui {

// Fills a chart's context menu with the actions every chart offers, in this order: save as
// an image, copy the image, show the full view.
void AddChartActions(QMenu* menu, std::function<void()> save, std::function<void()> copy,
                     std::function<void()> showAll);

// The context menu of a plot of its own (the overview's charts): a right click or the menu
// key opens it. The save asks for a file and writes through SaveChartImage; a failure goes
// to the error box and leaves any old file as it was. Pictures, saved or copied, are dressed
// with the title `pictureTitle` gives and a legend (PictureDressing).
class PlotMenu : public QMenu {
    Q_OBJECT

  public:
    // The menu belongs to the plot; `showAll` is the chart's own full view, as its
    // double-click shows it.
    PlotMenu(QCustomPlot* plot, Dialogs& dialogs, std::function<void()> showAll);

    // The menu a plot got, nullptr for none.
    static PlotMenu* of(const QCustomPlot* plot);

    // The plot as it shows now, at its own size; true when written.
    bool saveImage(const QString& path);
    void copyImage();
    void showAll();

    FileDialogSettings saveDialog;
    // The parts of a picture's title: what the plot shows, the file, the range.
    std::function<QStringList()> pictureTitle;

  private:
    void save();
    QStringList titleParts() const;

    QCustomPlot* plot_;
    Dialogs& dialogs_;
    std::function<void()> showAll_;
};

}  // namespace dovin::ui
