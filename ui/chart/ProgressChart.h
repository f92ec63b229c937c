#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Workspace.h"

class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QCustomPlot;
class QCPGraph;
class QCPItemLine;
class QCPLayer;
class QCPRange;

// The progress chart `cht1`: race speeds (series 0) and the smoothed average speed (series 1)
// over the point index, with zoom, scale track bar, value marks and a cursor readout.
class ProgressChart : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressChart(QWidget* parent = nullptr);
    ~ProgressChart() override;

    // Shows the full current content of both series; the view stays as zoomed, if it is.
    void setSeries(const dovin::ChartSeries& s0, const dovin::ChartSeries& s1);

    // Every axis range [min, max] becomes [min + d, max - d], d = (max - min) * (percent - 100) * 0.01.
    void zoomByPercent(double percent);
    // Back to the automatic ranges, which span the data.
    void undoZoom();

    // Keeps the plot's right edge this many pixels inside the chart, clear of the controls
    // that lie over it there.
    void reserveRightEdge(int pixels);
    // What the readout adds after the speed of point i of series 0 (its race); empty for none.
    void setPointDescription(std::function<QString(int pointIndex)> describe);
    // The chart's context menu: save as an image, copy the image, show the full view.
    QMenu* contextMenu() const { return menu_; }
    // The parts of a picture's title after the chart's own: the file, and what the chart
    // shows of it.
    void setPictureTitle(std::function<QStringList()> title);
    // The picture of the plot as it shows now, without the cursor line, with a title and a
    // legend of both series.
    QPixmap picture();
    void copyPicture();
    // Saves the picture at the plot's size in the format of the path's extension (PNG, PDF,
    // SVG), replacing any old file only once the new one is whole. Throws dovin::SaveError.
    void saveImage(const QString& path);

    QCheckBox* chk8;   // value marks of series 0
    QSlider* trckbr1;  // scale, 0..50
    QLabel* Label1;    // cursor readout
    // The chart x of the cursor line now drawn, -1 while none is.
    std::int32_t CursorX = -1;

    // For the window and the tests: the plot itself and the state behind what it shows.
    QCustomPlot* plot() const { return plot_; }
    QCPGraph* graph(int series) const;
    QRect plottingArea() const;  // left and top inside, right and bottom outside
    // The axis ranges as zoomed; min may equal max, which the plot itself cannot show.
    double bottomMin() const { return bottom_.min; }
    double bottomMax() const { return bottom_.max; }
    double leftMin() const { return left_.min; }
    double leftMax() const { return left_.max; }
    bool isZoomed() const { return zoomed_; }
    bool cursorLineShown() const;
    // False while a long readout stands where the title would be drawn.
    bool titleShown() const;
    int cursorLineX() const { return cursorX_; }

    struct ValueMark {
        int index;       // point of series 0
        QPointF anchor;  // the point, in chart pixels
        QString text;
        QRectF box;      // where the text stands
    };
    // The marks of series 0 a redraw paints now, in point order: of the points inside the view,
    // the highest of each pixel column whose text overlaps no higher mark.
    QVector<ValueMark> visibleMarks() const;
    QFont markFont() const;
    // Label of point `index` for the bottom axis; empty beyond the points.
    QString pointLabel(std::int64_t index) const;
    std::string_view pointLabelBytes(std::int64_t index) const;

  signals:
    // A click on the plot, at point `pointIndex` of series 0 by the readout's index rule.
    void raceClicked(int pointIndex);
    void saveImageRequested();

  public slots:
    void trckbr1Change();
    void chk8Click();
    void cht1MouseMove(int x, int y);
    void cht1AfterDraw();
    // Toggles the red cursor line at chart x, as an exclusive-or pen would: drawn a second time at
    // the same x it disappears.
    void DrawCursorLine(int x);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct AxisSpan {
        double min = 0;
        double max = 0;
    };
    void buildPlot();
    void addLayers();
    void connectPlot();
    void buildControls();
    void applyZoom(double percent);
    void setAutomaticRanges();
    void showRanges();
    void zoomToRect(const QRect& rect);
    void startPan(const QPoint& pos);
    void panTo(const QPoint& pos);
    double pointValue(int series, std::int64_t index) const;
    void beforeFullRedraw();
    void hideCursorLine();
    void dropRaceFromReadout();
    void giveWayToReadout();
    void showTitle(bool shown);
    void clickAt(const QPoint& pos);
    void showMenu(const QPoint& globalPos);
    QStringList pictureTitleParts() const;
    void drawPicture(const std::function<void()>& draw);
    std::optional<std::int32_t> pointAt(int x) const;

    QCustomPlot* plot_;
    QCPGraph* graphs_[2];
    QCPLayer* cursorLayer_;
    class QCPTextElement* title_;
    QCPLayer* titleLayer_;
    QCPItemLine* cursorLine_;
    class ValueMarksLayerable* marks_;

    AxisSpan bottom_, left_;  // as the user sees them; the plot gets a drawable copy
    AxisSpan dataKeys_, dataValues_;
    bool hasData_ = false;
    bool zoomed_ = false;
    bool marksShown_ = false;

    dovin::PointLabels labels_[2];  // of both series, as they were given

    int cursorX_ = -1;            // where the line item stands while shown
    bool drawingCursor_ = false;  // the cursor layer's own replot is no full redraw
    int axisWidthBeforeReplot_ = -1;
    bool panning_ = false;
    bool panMoved_ = false;
    QPoint panStart_;
    QPoint leftPress_{-1000000, -1000000};
    QMenu* menu_;
    std::function<QString(int)> describe_;
    std::function<QStringList()> pictureTitle_;
    QString readoutSpeed_;  // the readout's speed part
    AxisSpan panBottom_, panLeft_;
};
