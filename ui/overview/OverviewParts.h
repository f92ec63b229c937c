#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <qcustomplot.h>
#include <QSplitter>
#include <QString>
#include <QWidget>

#include "CareerTables.h"
#include "Dialogs.h"
#include "GridView.h"
#include "Table.h"
#include "TextCodec.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;

// The parts every tab of the progress overview is made of.
namespace dovin::ui {

// One table of the list of career tables as the core built it, in the grid of the other
// windows, with a bar above it: a label and a selector for each of the table's options,
// room for the tab's captions, and the save button. The save writes exactly the table's
// bytes, as the command line does.
class OverviewTable : public QWidget {
    Q_OBJECT

  public:
    // The save dialog offers the entry's file name the first time.
    OverviewTable(Dialogs& dialogs, const dovin::CareerTable& entry, QWidget* parent = nullptr);

    // The values the option selectors show, by option name.
    dovin::CareerOptionValues optionValues() const;
    // Sets the selectors to the values given, by option name, without calling optionsChanged.
    void setOptionValues(const dovin::CareerOptionValues& values);
    // The selector of an option that offers names, or of an integer option.
    QComboBox* choiceSelector(const std::string& option) const;
    QSpinBox* numberSelector(const std::string& option) const;
    // Called when the user changes an option.
    std::function<void()> optionsChanged;

    // The last `screenOnlyRows` rows are shown grey and left out of the save.
    void setTable(dovin::Table table, int screenOnlyRows = 0);
    const dovin::Table& table() const { return table_; }
    // The table as the save writes it.
    dovin::Table savedTable() const;
    // The row of the table as its builder made it (0 for the first below the header) that
    // a view index shows, whatever the sort.
    int definedRow(const QModelIndex& index) const { return grid_->tableRowAt(index) - 1; }
    GridView* grid() const { return grid_; }
    QPushButton* saveButton() const { return save_; }
    // Captions go here, left of the option selectors and the save button.
    QHBoxLayout* bar() const { return bar_; }
    // The height asked of a splitter: the bar, the header and this many rows (all of the
    // table's rows while 0).
    void setPreferredRows(int rows) { preferredRows_ = rows; }
    QSize sizeHint() const override;

    FileDialogSettings saveDialog;

  public slots:
    // The save dialog, the file written through the safe write, then the confirmation.
    void save();

  private:
    void addOption(const dovin::CareerTable& entry, const dovin::CareerOption& option);

    Dialogs& dialogs_;
    std::vector<std::pair<const dovin::CareerOption*, QWidget*>> selectors_;
    dovin::Table table_;
    const FileEncoding encoding_ = FileEncoding::Cp1251;
    QHBoxLayout* bar_;
    GridView* grid_;
    QPushButton* save_;
    int preferredRows_ = 0;
    int screenOnlyRows_ = 0;
};

// Room for `count` points of a graph, not yet written. A million points take 16 MB, which
// 4 KiB pages would fill with a page fault each: the room is asked for on huge pages where
// the kernel offers them.
QVector<QCPGraphData> PlotPoints(qsizetype count);

// A plot in the overview's look: the window's font, Russian number formats, no interaction
// unless a tab asks for it.
QCustomPlot* OverviewPlot(QWidget* parent);

// A second value axis on the right, for a series of another unit.
QCPAxis* ShowRightAxis(QCustomPlot* plot, const QString& title);

// The legend in a row of its own above the plot, so that it hides no data.
void ShowLegend(QCustomPlot* plot);

// Race counts as bars on the left axis and a line of another unit on the right axis, in
// the overview's colours.
struct CountBarsAndLine {
    QCPBars* bars;
    QCPGraph* line;
};
CountBarsAndLine AddCountBarsAndLine(QCustomPlot* plot, const QString& barsName, const QString& lineName,
                                     const QString& rightAxisTitle);

// How "show all" fits a value axis: to what its visible graphs and bars hold, from 0, with
// 0 in sight, or not at all.
enum class ValueFit { Data, FromZero, DataAndZero, Kept };

// The wheel zooms and dragging pans along the bottom axis. The function returned, which a
// double-click calls too, shows the keys `keys()` gives with the value axes fitted, and
// draws the plot.
std::function<void()> ZoomAlongBottomAxis(QCustomPlot* plot, std::function<QCPRange()> keys, ValueFit left,
                                          ValueFit right = ValueFit::Kept);

// Fits a value axis to what the axis's visible graphs and bars hold, with a little room,
// from 0 when `fromZero`.
void FitValueAxis(QCPAxis* axis, bool fromZero);

// Two panes that the user may resize, neither of which may vanish; extra room goes to the
// second.
class PaneSplitter : public QSplitter {
  public:
    PaneSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QWidget* parent = nullptr);

    // Once, after the panes got their content: one pane (the first unless told) the size it
    // asks for, the other the rest (at the splitter's first resize if it has no size yet).
    void fitPaneOnce(int pane = 0);
    void fitFirstPaneOnce() { fitPaneOnce(0); }
    // The fitted pane takes at most this share of the room, in percent (two thirds unless told).
    void setMostFittedShare(int percent) { mostFittedPercent_ = percent; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitPane();
    enum class Fit { NotAsked, Pending, Done } fit_ = Fit::NotAsked;
    int fitted_ = 0;
    int mostFittedPercent_ = 0;
};

// Bottom-axis labels for points at whole indices 0 .. count - 1: as many as fit without
// overlapping, each naming something other than the tick before it (a tick that would
// repeat the day moves on to the next day's first point).
class IndexLabelTicker : public QCPAxisTicker {
  public:
    // `key` tells whether two indices name the same thing (none: every index names its
    // own); `text` is the label shown; `widest` a label as wide as any.
    IndexLabelTicker(const QCPAxis* axis, std::int64_t count, std::function<std::int64_t(std::int64_t)> key,
                     std::function<QString(std::int64_t)> text, QString widest);

  protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double) override { return 0; }
    QVector<double> createTickVector(double step, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale&, QChar, int) override;

  private:
    const QCPAxis* axis_;
    std::int64_t count_;
    std::function<std::int64_t(std::int64_t)> key_;
    std::function<QString(std::int64_t)> text_;
    QString widest_;
};

}  // namespace dovin::ui
