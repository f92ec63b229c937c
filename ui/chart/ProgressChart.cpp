#include "ProgressChart.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QFontMetrics>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "ChartImage.h"
#include "ChartMarks.h"
#include "ChartMenu.h"
#include "ChartPicture.h"
#include "Controls.h"
#include "Formats.h"
#include "Hints.h"
#include "LargeBlocks.h"
#include "Numbers.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace texts = dovin::ui::texts;

namespace {

constexpr int kMarkArrowLength = 8;
constexpr int kMinZoomDrag = 16;                      // a smaller drag is a click, not a zoom rectangle
constexpr int kClickSlop = 4;
constexpr int kTitleGap = 8;                         // a press and release this close are a click
constexpr int kDateLabelGap = 8;                      // pixels between two date labels of the bottom axis
const QColor kFormColours[2] = {Qt::red, Qt::green};  // series colours until points bring their own

QColor ColourFromCode(std::uint32_t code) {
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

// Bottom axis: the points' date labels at whole indices, spaced so that neighbours do not overlap.
class PointLabelTicker : public QCPAxisTicker {
  public:
    PointLabelTicker(const ProgressChart* chart, const QCPAxis* axis) : chart_(chart), axis_(axis) {}

  protected:
    double getTickStep(const QCPRange& range) override {
        QFontMetrics metrics(axis_->tickLabelFont());
        int labelWidth = metrics.horizontalAdvance(QStringLiteral("00.00.00.")) + kDateLabelGap;
        int fit = std::max(1, axis_->axisRect()->width() / labelWidth);
        return std::max(1.0, std::ceil(range.size() / fit));
    }
    int getSubTickCount(double) override { return 0; }
    // Ticks at least a step apart, each on a day other than the tick before it: where a step
    // lands on the same day (several races a day), the tick moves on to the next day's first race.
    QVector<double> createTickVector(double step, const QCPRange& range) override {
        QVector<double> ticks;
        const double first = std::max(0.0, std::ceil(range.lower / step) * step);
        const double last = std::min(range.upper, labelCount() - 1.0);
        if (!(first <= last))
            return ticks;
        const auto end = static_cast<std::int64_t>(std::floor(last));
        // A far zoomed-out view asks for steps beyond any integer: one tick is all that fits.
        const std::int64_t stride = step < static_cast<double>(end + 1) ? static_cast<std::int64_t>(step) : end + 1;
        std::string_view previous;
        for (auto i = static_cast<std::int64_t>(first); i <= end; i += stride) {
            std::string_view label = chart_->pointLabelBytes(i);
            if (!ticks.isEmpty() && label == previous) {
                while (i <= end && chart_->pointLabelBytes(i) == previous)
                    ++i;
                if (i > end)
                    break;
                label = chart_->pointLabelBytes(i);
            }
            ticks.append(static_cast<double>(i));
            previous = label;
        }
        return ticks;
    }
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        return chart_->pointLabel(std::llround(tick));
    }

  private:
    double labelCount() const {
        const QCPGraph* g0 = chart_->graph(0);
        const QCPGraph* g1 = chart_->graph(1);
        return std::max(g0->dataCount(), g1->dataCount());
    }
    const ProgressChart* chart_;
    const QCPAxis* axis_;
};

// Left axis: values written as the value marks write them.
class ValueTicker : public QCPAxisTicker {
  protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        return dovin::ui::MarkText(tick);
    }
};

}  // namespace

// The value marks of series 0, drawn above their points and clipped to the plotting area.
class ValueMarksLayerable : public QCPLayerable {
  public:
    ValueMarksLayerable(ProgressChart* chart, QCustomPlot* plot, const QString& layer)
        : QCPLayerable(plot, layer), chart_(chart) {}

  protected:
    QRect clipRect() const override { return chart_->plottingArea(); }
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
    }
    void draw(QCPPainter* painter) override {
        const QVector<ProgressChart::ValueMark> marks = chart_->visibleMarks();
        const QFont font = chart_->markFont();
        painter->setFont(font);
        QFontMetrics metrics(font);
        for (const ProgressChart::ValueMark& mark : marks) {
            QPointF tip(mark.anchor.x(), mark.anchor.y() - kMarkArrowLength);
            painter->setPen(QPen(Qt::gray));
            painter->drawLine(mark.anchor, tip);
            painter->setPen(QPen(Qt::black));
            int width = metrics.horizontalAdvance(mark.text);
            painter->drawText(QPointF(tip.x() - width / 2.0, tip.y() - metrics.descent()), mark.text);
        }
    }

  private:
    ProgressChart* chart_;
};

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cht1"));
    buildPlot();
    addLayers();
    connectPlot();
    buildControls();
    showRanges();
}

// The plot: its title, both axes' tickers and the two series.
void ProgressChart::buildPlot() {
    plot_ = new QCustomPlot(this);
    plot_->setMouseTracking(true);
    dovin::ui::SetHint(plot_, texts::kChartHint);
    plot_->setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
    plot_->setBackground(palette().brush(QPalette::Window));  // the back wall is transparent

    QFont titleFont = font();
    titleFont.setBold(true);
    plot_->plotLayout()->insertRow(0);
    title_ = new QCPTextElement(plot_, texts::kChartTitle, titleFont);
    title_->setTextColor(Qt::blue);
    plot_->plotLayout()->addElement(0, 0, title_);
    plot_->legend->setVisible(false);

    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new PointLabelTicker(this, plot_->xAxis)));
    plot_->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new ValueTicker));

    for (int s = 0; s < 2; ++s) {
        graphs_[s] = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        graphs_[s]->setPen(QPen(kFormColours[s]));
        graphs_[s]->setAdaptiveSampling(true);
        graphs_[s]->setSelectable(QCP::stNone);
    }
    graphs_[0]->setName(texts::kSpeedSeriesName);
}

// The layers above the series: the value marks, the title and the cursor line.
void ProgressChart::addLayers() {
    plot_->addLayer(QStringLiteral("marks"), plot_->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    marks_ = new ValueMarksLayerable(this, plot_, QStringLiteral("marks"));
    marks_->setVisible(false);

    // The title on a layer of its own: it makes way for a long readout without a full redraw.
    plot_->addLayer(QStringLiteral("title"), plot_->layer(QStringLiteral("overlay")), QCustomPlot::limAbove);
    titleLayer_ = plot_->layer(QStringLiteral("title"));
    titleLayer_->setMode(QCPLayer::lmBuffered);
    title_->setLayer(titleLayer_);

    // The cursor line stands alone on a buffered layer, so moving it repaints nothing else.
    plot_->addLayer(QLatin1String(dovin::ui::kCursorLayer), plot_->layer(QStringLiteral("overlay")),
                    QCustomPlot::limAbove);
    cursorLayer_ = plot_->layer(QLatin1String(dovin::ui::kCursorLayer));
    cursorLayer_->setMode(QCPLayer::lmBuffered);
    cursorLine_ = new QCPItemLine(plot_);
    cursorLine_->setLayer(cursorLayer_);
    cursorLine_->setClipToAxisRect(false);
    cursorLine_->setSelectable(false);
    cursorLine_->setAntialiased(false);
    cursorLine_->setPen(QPen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::FlatCap));
    cursorLine_->start->setType(QCPItemPosition::ptAbsolute);
    cursorLine_->end->setType(QCPItemPosition::ptAbsolute);
    cursorLine_->setVisible(false);
}

// What the mouse does on the plot, and what each redraw sets off.
void ProgressChart::connectPlot() {
    plot_->setSelectionRectMode(QCP::srmCustom);
    connect(plot_->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect& rect, QMouseEvent*) { zoomToRect(rect); });
    connect(plot_, &QCustomPlot::beforeReplot, this, [this] {
        axisWidthBeforeReplot_ = plot_->axisRect()->width();
        if (!drawingCursor_)
            beforeFullRedraw();
    });
    connect(plot_, &QCustomPlot::afterReplot, this, [this] {
        if (!drawingCursor_)
            cht1AfterDraw();
        // The date labels were spaced for the plot's width before this redraw laid it out
        // anew (the first redraw after the panel shows): space them again for the real width.
        if (plot_->axisRect()->width() != axisWidthBeforeReplot_)
            plot_->replot(QCustomPlot::rpQueuedReplot);
    });
    plot_->installEventFilter(this);
    plot_->setFocusPolicy(Qt::StrongFocus);
}

// The context menu and the controls lying over the chart.
void ProgressChart::buildControls() {
    menu_ = new QMenu(this);
    dovin::ui::AddChartActions(
        menu_, [this] { emit saveImageRequested(); }, [this] { copyPicture(); }, [this] { undoZoom(); });

    chk8 = new QCheckBox(texts::kShowMarks, this);
    chk8->setObjectName(QStringLiteral("chk8"));
    QFont checkFont = chk8->font();
    checkFont.setPointSize(8);
    chk8->setFont(checkFont);
    // 257 pixels hold the text in the 8-point Windows font; a wider font gets the width it needs.
    chk8->setGeometry(8, 8, std::max(257, chk8->sizeHint().width()), 17);
    connect(chk8, &QCheckBox::toggled, this, &ProgressChart::chk8Click);

    trckbr1 = new QSlider(Qt::Horizontal, this);
    trckbr1->setObjectName(QStringLiteral("trckbr1"));
    trckbr1->setGeometry(568, 1, 279, 24);
    trckbr1->setRange(0, 50);
    trckbr1->setSingleStep(1);
    trckbr1->setPageStep(2);
    trckbr1->setTickPosition(QSlider::TicksAbove);
    trckbr1->setTickInterval(1);
    dovin::ui::SetHint(trckbr1, texts::kScaleHint);
    connect(trckbr1, &QSlider::valueChanged, this, &ProgressChart::trckbr1Change);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(dovin::ui::Tahoma(11, true));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::gray);
    Label1->setPalette(labelPalette);
    Label1->move(300, 10);
    Label1->adjustSize();
}

ProgressChart::~ProgressChart() = default;

QCPGraph* ProgressChart::graph(int series) const {
    return graphs_[series];
}

void ProgressChart::setSeries(const dovin::ChartSeries& s0, const dovin::ChartSeries& s1) {
    const dovin::ChartSeries* sources[2] = {&s0, &s1};
    std::size_t longest = 0;
    dataValues_ = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int s = 0; s < 2; ++s) {
        const dovin::ChartSeries& source = *sources[s];
        const std::size_t n = source.size();
        QVector<QCPGraphData> points;
        points.reserve(static_cast<qsizetype>(n));
        // Two million points fill 32 MB: on huge pages without a fault every 4 KiB.
        dovin::AdviseHugePages(points.data(), n * sizeof(QCPGraphData));
        for (std::size_t i = 0; i < n; ++i) {
            const double value = source.values[i];
            points.emplace_back(static_cast<double>(i), value);
            dataValues_.min = std::min(dataValues_.min, value);
            dataValues_.max = std::max(dataValues_.max, value);
        }
        graphs_[s]->data()->set(points, /*alreadySorted*/ true);
        // Every point the analysis appends to a series carries the same colour.
        graphs_[s]->setPen(QPen(n == 0 ? kFormColours[s] : ColourFromCode(source.colour(0))));
        labels_[s] = source.labels;
        longest = std::max(longest, n);
    }
    hasData_ = longest > 0;
    if (!hasData_)
        dataValues_ = {0, 0};
    dataKeys_ = {0, hasData_ ? static_cast<double>(longest - 1) : 0};
    if (!zoomed_)
        setAutomaticRanges();
    showRanges();
    plot_->replot();
}

std::string_view ProgressChart::pointLabelBytes(std::int64_t index) const {
    for (const dovin::PointLabels& labels : labels_)
        if (index >= 0 && static_cast<std::uint64_t>(index) < labels.size())
            return labels.label(static_cast<std::size_t>(index));
    return {};
}

QString ProgressChart::pointLabel(std::int64_t index) const {
    return dovin::ui::FromCp1251(pointLabelBytes(index));
}

double ProgressChart::pointValue(int series, std::int64_t index) const {
    return (graphs_[series]->data()->constBegin() + index)->value;
}

// ---- zoom ----

void ProgressChart::setAutomaticRanges() {
    bottom_ = dataKeys_;
    left_ = dataValues_;
}

void ProgressChart::applyZoom(double percent) {
    for (AxisSpan* axis : {&bottom_, &left_}) {
        double d = (axis->max - axis->min) * (percent - 100) * 0.01;
        axis->min += d;
        axis->max -= d;
    }
    zoomed_ = true;
}

// The plot cannot show an empty range; one that has shrunk to a single value is shown as a hair
// around it, so the points at that value land in the middle.
void ProgressChart::showRanges() {
    auto show = [](QCPAxis* axis, AxisSpan span) {
        double lower = std::min(span.min, span.max);
        double upper = std::max(span.min, span.max);
        double centre = lower / 2 + upper / 2;
        double hair = (std::fabs(centre) + 1) * 1e-9;
        if (upper - lower < hair) {
            lower = centre - hair / 2;
            upper = centre + hair / 2;
        }
        axis->setRange(lower, upper);
    };
    show(plot_->xAxis, bottom_);
    show(plot_->yAxis, left_);
}

void ProgressChart::zoomByPercent(double percent) {
    applyZoom(percent);
    showRanges();
    plot_->replot();
}

void ProgressChart::undoZoom() {
    zoomed_ = false;
    setAutomaticRanges();
    showRanges();
    plot_->replot();
}

void ProgressChart::trckbr1Change() {
    zoomed_ = false;
    setAutomaticRanges();
    applyZoom(static_cast<double>(trckbr1->value()) + 100);
    showRanges();
    plot_->replot();
}

void ProgressChart::zoomToRect(const QRect& rect) {
    QRect r = rect.normalized();
    if (r.width() < kMinZoomDrag || r.height() < kMinZoomDrag)
        return;
    bottom_ = {plot_->xAxis->pixelToCoord(r.left()), plot_->xAxis->pixelToCoord(r.right())};
    left_ = {plot_->yAxis->pixelToCoord(r.bottom()), plot_->yAxis->pixelToCoord(r.top())};
    zoomed_ = true;
    showRanges();
    plot_->replot();
}

void ProgressChart::startPan(const QPoint& pos) {
    panning_ = true;
    panMoved_ = false;
    panStart_ = pos;
    panBottom_ = bottom_;
    panLeft_ = left_;
}

void ProgressChart::panTo(const QPoint& pos) {
    const QRect area = plottingArea();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    double perPixelX = plot_->xAxis->range().size() / area.width();
    double perPixelY = plot_->yAxis->range().size() / area.height();
    double dx = (pos.x() - panStart_.x()) * perPixelX;
    double dy = (pos.y() - panStart_.y()) * perPixelY;
    bottom_ = {panBottom_.min - dx, panBottom_.max - dx};
    left_ = {panLeft_.min + dy, panLeft_.max + dy};
    zoomed_ = true;
    showRanges();
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

// ---- value marks ----

void ProgressChart::chk8Click() {
    marksShown_ = chk8->isChecked();
    marks_->setVisible(marksShown_);
    plot_->replot();
}

QFont ProgressChart::markFont() const {
    QFont marks = font();
    marks.setPointSize(8);
    return marks;
}

QVector<ProgressChart::ValueMark> ProgressChart::visibleMarks() const {
    QVector<ValueMark> marks;
    const std::int64_t count = graphs_[0]->dataCount();
    if (!marksShown_ || count == 0)
        return marks;
    const QCPAxis* x = plot_->xAxis;
    const QCPAxis* y = plot_->yAxis;
    const QCPRange keys = x->range();
    const QCPRange shown = y->range();
    // Point indices as doubles are clamped before conversion: a far zoomed-out view reaches beyond
    // any integer.
    auto firstIndexFrom = [count](double key) -> std::int64_t {
        double index = std::ceil(key);
        if (!(index > 0))
            return 0;
        return index < static_cast<double>(count) ? static_cast<std::int64_t>(index) : count;
    };
    const std::int64_t from = firstIndexFrom(keys.lower);
    const std::int64_t last = firstIndexFrom(std::floor(keys.upper) + 1) - 1;

    std::vector<dovin::ui::MarkPoint> points;
    auto data = graphs_[0]->data()->constBegin();
    for (std::int64_t i = from; i <= last; ++i) {
        const double value = (data + i)->value;
        if (value < shown.lower || value > shown.upper)
            continue;
        points.push_back({i, QPointF(x->coordToPixel(static_cast<double>(i)), y->coordToPixel(value)), value});
    }
    const QFontMetrics metrics(markFont());
    for (const dovin::ui::PlacedMark& mark :
         dovin::ui::PlaceMarks(dovin::ui::HighestPerColumn(points),
                               [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
                               metrics.height(), kMarkArrowLength))
        marks.append({static_cast<int>(mark.index), mark.anchor, mark.text, mark.box});
    return marks;
}

// ---- cursor ----

QRect ProgressChart::plottingArea() const {
    return plot_->axisRect()->rect();
}

bool ProgressChart::cursorLineShown() const {
    return cursorLine_->visible();
}

void ProgressChart::DrawCursorLine(int x) {
    if (cursorLine_->visible() && cursorX_ == x) {
        cursorLine_->setVisible(false);
        cursorX_ = -1;
    } else {
        const QRect area = plottingArea();
        cursorLine_->start->setCoords(x, area.top());
        cursorLine_->end->setCoords(x, area.top() + area.height());
        cursorLine_->setVisible(true);
        cursorX_ = x;
    }
    drawingCursor_ = true;
    cursorLayer_->replot();
    drawingCursor_ = false;
}

void ProgressChart::cht1MouseMove(int x, int y) {
    if (CursorX != -1) {
        DrawCursorLine(CursorX);
        CursorX = -1;
    }
    const QRect area = plottingArea();
    if (x < area.left() || x >= area.left() + area.width() || y < area.top() ||
        y >= area.top() + area.height()) {
        dropRaceFromReadout();
        return;
    }
    DrawCursorLine(x);
    CursorX = x;

    std::optional<std::int32_t> index = pointAt(x);
    if (!index)
        return;
    readoutSpeed_ = dovin::ui::MarkText(pointValue(0, *index)) + texts::kSpeedUnit;
    Label1->setText(describe_ ? readoutSpeed_ + describe_(*index) : readoutSpeed_);
    Label1->adjustSize();
    giveWayToReadout();
}

// In a narrow chart the readout with its race reaches the title: the title steps aside until the
// race details go again.
void ProgressChart::giveWayToReadout() {
    const QFontMetrics metrics(title_->font());
    const int titleWidth = metrics.horizontalAdvance(title_->text());
    const int centre = title_->outerRect().center().x();
    const int readoutRight = Label1->x() + Label1->width();
    const bool clear = readoutRight + kTitleGap < centre - titleWidth / 2 || Label1->x() > centre + titleWidth / 2;
    // The title keeps its room in the layout, so the plot does not move: only its colour goes.
    if (titleShown() == clear)
        return;
    showTitle(clear);
    drawingCursor_ = true;
    titleLayer_->replot();
    drawingCursor_ = false;
}

// The race's number and date show while the pointer is on the plot and go when it leaves.
void ProgressChart::dropRaceFromReadout() {
    if (!readoutSpeed_.isEmpty() && Label1->text() != readoutSpeed_) {
        Label1->setText(readoutSpeed_);
        Label1->adjustSize();
    }
    giveWayToReadout();
}

// An index beyond the points (the view reaches past them) names nothing.
std::optional<std::int32_t> ProgressChart::pointAt(int x) const {
    std::optional<std::int32_t> index = dovin::ui::CursorPointIndex(plot_->xAxis->pixelToCoord(x));
    if (!index || *index < 0 || *index >= graphs_[0]->dataCount())
        return std::nullopt;
    return index;
}

void ProgressChart::setPointDescription(std::function<QString(int)> describe) {
    describe_ = std::move(describe);
}

void ProgressChart::reserveRightEdge(int pixels) {
    plot_->axisRect()->setAutoMargins(QCP::msLeft | QCP::msTop | QCP::msBottom);
    plot_->axisRect()->setMargins(QMargins(0, 0, pixels, 0));
}

void ProgressChart::clickAt(const QPoint& pos) {
    if (!plottingArea().contains(pos))
        return;
    if (std::optional<std::int32_t> index = pointAt(pos.x()))
        emit raceClicked(*index);
}

void ProgressChart::hideCursorLine() {
    if (cursorLine_->visible()) {
        cursorLine_->setVisible(false);
        drawingCursor_ = true;
        cursorLayer_->replot();
        drawingCursor_ = false;
    }
    cursorX_ = -1;
    CursorX = -1;
}

void ProgressChart::setPictureTitle(std::function<QStringList()> title) {
    pictureTitle_ = std::move(title);
}

QStringList ProgressChart::pictureTitleParts() const {
    QStringList parts{texts::kChartTitle};
    if (pictureTitle_)
        parts += pictureTitle_();
    return parts;
}

QPixmap ProgressChart::picture() {
    QPixmap pixmap;
    drawPicture([this, &pixmap] { pixmap = plot_->toPixmap(plot_->width(), plot_->height()); });
    return pixmap;
}

void ProgressChart::saveImage(const QString& path) {
    drawPicture([this, &path] { dovin::ui::SaveChartImage(*plot_, path, plot_->width(), plot_->height()); });
}

// The title is drawn in full whatever the readout hides of it on the screen, and takes its
// screen colour back before the plot is redrawn.
void ProgressChart::drawPicture(const std::function<void()>& draw) {
    const dovin::ui::PictureDressing dressed(
        *plot_, pictureTitleParts(), {{graphs_[0], texts::kPictureSpeeds}, {graphs_[1], texts::kPictureAverage}},
        title_);
    struct TitleBack {
        ProgressChart* chart;
        bool shown;
        ~TitleBack() { chart->showTitle(shown); }
    } back{this, titleShown()};
    showTitle(true);
    draw();
}

bool ProgressChart::titleShown() const {
    return title_->textColor().alpha() != 0;
}

void ProgressChart::showTitle(bool shown) {
    title_->setTextColor(shown ? QColor(Qt::blue) : QColor(Qt::transparent));
}

void ProgressChart::copyPicture() {
    QGuiApplication::clipboard()->setPixmap(picture());
}

void ProgressChart::showMenu(const QPoint& globalPos) {
    hideCursorLine();
    menu_->popup(globalPos);
}

void ProgressChart::beforeFullRedraw() {
    // A full redraw paints over the line, as it would over an exclusive-or line.
    cursorLine_->setVisible(false);
    cursorX_ = -1;
}

void ProgressChart::cht1AfterDraw() {
    CursorX = -1;
}

// ---- events ----

// A chart lower than drawn (a small screen) gets fewer value labels, so that they keep apart.
void ProgressChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plot_->setGeometry(rect());
    constexpr int kLowChart = 150;
    plot_->yAxis->ticker()->setTickCount(height() < kLowChart ? 3 : 5);
}

bool ProgressChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QPoint pos = mouse->position().toPoint();
            if (!plottingArea().contains(pos))
                return true;
            if (mouse->button() == Qt::RightButton) {
                startPan(pos);
                return true;
            }
            if (mouse->button() != Qt::LeftButton)
                return true;
            if (event->type() == QEvent::MouseButtonDblClick) {
                undoZoom();
                return true;
            }
            leftPress_ = pos;
            return false;  // the left button drags the zoom rectangle
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QPoint pos = mouse->position().toPoint();
            if (panning_ && (panMoved_ || (pos - panStart_).manhattanLength() >= kClickSlop)) {
                panMoved_ = true;
                panTo(pos);
            }
            cht1MouseMove(pos.x(), pos.y());
            return panning_;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QPoint pos = mouse->position().toPoint();
            if (mouse->button() == Qt::RightButton) {
                bool wasPanning = panning_;
                panning_ = false;
                // A right click that did not drag opens the menu.
                if (wasPanning && !panMoved_)
                    showMenu(mouse->globalPosition().toPoint());
                panMoved_ = false;
                return wasPanning;
            }
            if (mouse->button() != Qt::LeftButton)
                return true;
            if ((pos - leftPress_).manhattanLength() < kClickSlop)
                clickAt(pos);
            leftPress_ = QPoint(-1000000, -1000000);
            return false;
        }
        case QEvent::ContextMenu: {
            // The mouse's menu opens on release, so that the right button can still pan.
            auto* menu = static_cast<QContextMenuEvent*>(event);
            if (menu->reason() != QContextMenuEvent::Mouse)
                showMenu(plot_->mapToGlobal(plottingArea().center()));
            return true;
        }
        case QEvent::Leave:
            dropRaceFromReadout();
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
                undoZoom();
                return true;
            }
            return false;
        default:
            return false;
    }
}
