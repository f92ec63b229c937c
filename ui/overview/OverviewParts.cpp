#include "OverviewParts.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "Controls.h"
#include "TableWindow.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

constexpr int kAxisLabelGap = 12;  // pixels between two labels of the bottom axis

}  // namespace

OverviewTable::OverviewTable(Dialogs& dialogs, const QString& offeredName, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    bar_ = new QHBoxLayout;
    bar_->setContentsMargins(4, 4, 4, 0);
    bar_->addStretch(1);
    save_ = Button(this, "saveTable", texts::kSaveTable, QRect(0, 0, 120, 25));
    FitText(save_);
    save_->setFixedSize(save_->size());
    bar_->addWidget(save_);
    column->addLayout(bar_);

    grid_ =
        new GridView(table_, TableModel::HeaderOrigin::Program, encoding_, GridView::Selection::Rows, this);
    grid_->setTextElideMode(Qt::ElideNone);
    column->addWidget(grid_, 1);

    saveDialog.filter = texts::kCsvFilter;
    saveDialog.defaultSuffix = texts::kCsvSuffix;
    saveDialog.fileName = offeredName;
    connect(save_, &QPushButton::clicked, this, &OverviewTable::save);
}

void OverviewTable::setTable(dovin::Table table) {
    table_ = std::move(table);
    grid_->reload();
}

QSize OverviewTable::sizeHint() const {
    const int rows = preferredRows_ > 0 ? preferredRows_ : std::max(1, table_.rowCount() - 1);
    const int grid = grid_->horizontalHeader()->height() +
                     rows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth() + 2;
    const int bar = save_->height() + 8;
    int columns = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + 2;
    for (int c = 0; c < table_.colCount(); ++c)
        columns += grid_->columnWidth(c);
    return {std::max(columns, bar_->sizeHint().width()), bar + grid};
}

void OverviewTable::save() {
    if (!dialogs_.executeSave(this, saveDialog) || saveDialog.fileName.isEmpty())
        return;
    if (SaveTable(this, dialogs_, table_, saveDialog.fileName))
        dialogs_.information(this, texts::kTableSaved + saveDialog.fileName);
}

QVector<QCPGraphData> PlotPoints(qsizetype count) {
    QVector<QCPGraphData> points;
    points.reserve(count);
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(points.data()) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(points.data() + count)) & ~(kHugePage - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
    points.resize(count);
    return points;
}

QCustomPlot* OverviewPlot(QWidget* parent) {
    auto* plot = new QCustomPlot(parent);
    plot->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    plot->setBackground(parent->palette().brush(QPalette::Window));
    plot->axisRect()->setBackground(Qt::white);
    plot->setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
    plot->setNoAntialiasingOnDrag(true);
    const QFont ticks = Tahoma(11);
    const QFont titles = Tahoma(11, true);
    for (QCPAxis* axis : plot->axisRect()->axes()) {
        axis->setTickLabelFont(ticks);
        axis->setLabelFont(titles);
        axis->setNumberFormat(QStringLiteral("f"));
        axis->setNumberPrecision(0);
    }
    plot->legend->setFont(ticks);
    plot->setMinimumSize(200, 120);
    return plot;
}

QCPAxis* ShowRightAxis(QCustomPlot* plot, const QString& title) {
    QCPAxis* right = plot->yAxis2;
    right->setVisible(true);
    right->setTickLabels(true);
    right->setLabel(title);
    return right;
}

void ShowLegend(QCustomPlot* plot) {
    QCPLegend* legend = plot->legend;
    legend->setVisible(true);
    plot->axisRect()->insetLayout()->take(legend);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    // As wide as its items, at the left, rather than spread over the plot's width.
    auto* row = new QCPLayoutGrid;
    plot->plotLayout()->addElement(0, 0, row);
    row->addElement(0, 0, legend);
    row->addElement(0, 1, new QCPLayoutElement(plot));
    row->setColumnStretchFactor(0, 0.001);
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setMargins(QMargins(4, 2, 4, 0));
    legend->setColumnSpacing(16);
}

CountBarsAndLine AddCountBarsAndLine(QCustomPlot* plot, const QString& barsName, const QString& lineName,
                                     const QString& rightAxisTitle) {
    CountBarsAndLine series;
    series.bars = new QCPBars(plot->xAxis, plot->yAxis);
    series.bars->setName(barsName);
    series.bars->setBrush(QColor(110, 150, 210));
    series.line = plot->addGraph(plot->xAxis, ShowRightAxis(plot, rightAxisTitle));
    series.line->setName(lineName);
    series.line->setPen(QPen(QColor(220, 90, 30), 2));
    plot->yAxis->setLabel(texts::kAxisRaceCount);
    return series;
}

void ZoomAlongBottomAxis(QCustomPlot* plot, std::function<void()> showAll) {
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->axisRect()->setRangeDrag(Qt::Horizontal);
    plot->axisRect()->setRangeZoom(Qt::Horizontal);
    QObject::connect(plot, &QCustomPlot::mouseDoubleClick, plot,
                     [showAll = std::move(showAll)](QMouseEvent*) { showAll(); });
}

void FitValueAxis(QCPAxis* axis, bool fromZero) {
    bool found = false;
    QCPRange span;
    for (QCPAbstractPlottable* plottable : axis->plottables()) {
        if (!plottable->visible())
            continue;
        bool has = false;
        const QCPRange range = plottable->getValueRange(has, QCP::sdBoth);
        if (!has)
            continue;
        span = found ? QCPRange(std::min(span.lower, range.lower), std::max(span.upper, range.upper)) : range;
        found = true;
    }
    if (!found) {
        axis->setRange(0, 1);
        return;
    }
    if (fromZero)
        span.lower = std::min(0.0, span.lower);
    const double pad = std::max(span.size() * 0.06, 1.0);
    axis->setRange(fromZero && span.lower == 0 ? 0 : span.lower - pad, span.upper + pad);
}

PaneSplitter::PaneSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QWidget* parent)
    : QSplitter(orientation, parent) {
    addWidget(first);
    addWidget(second);
    setChildrenCollapsible(false);
    setHandleWidth(6);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

void PaneSplitter::fitPaneOnce(int pane) {
    if (fit_ != Fit::NotAsked)
        return;
    fit_ = Fit::Pending;
    fitted_ = pane;
    if (isVisible() && (orientation() == Qt::Horizontal ? width() : height()) > 0)
        fitPane();
}

void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (fit_ == Fit::Pending)
        fitPane();
}

void PaneSplitter::fitPane() {
    const bool across = orientation() == Qt::Horizontal;
    const int total = (across ? width() : height()) - handleWidth();
    if (total <= 0)
        return;
    const QSize wanted = widget(fitted_)->sizeHint();
    // The other pane keeps at least a third of the room.
    const int fitted = std::min(across ? wanted.width() : wanted.height(), total * 2 / 3);
    setSizes(fitted_ == 0 ? QList<int>{fitted, total - fitted} : QList<int>{total - fitted, fitted});
    fit_ = Fit::Done;
}

IndexLabelTicker::IndexLabelTicker(const QCPAxis* axis, std::int64_t count,
                                   std::function<std::string_view(std::int64_t)> key,
                                   std::function<QString(std::int64_t)> text, QString widest)
    : axis_(axis), count_(count), key_(std::move(key)), text_(std::move(text)), widest_(std::move(widest)) {}

double IndexLabelTicker::getTickStep(const QCPRange& range) {
    const QFontMetrics metrics(axis_->tickLabelFont());
    const int labelWidth = metrics.horizontalAdvance(widest_) + kAxisLabelGap;
    const int fit = std::max(1, axis_->axisRect()->width() / std::max(1, labelWidth));
    return std::max(1.0, std::ceil(range.size() / fit));
}

QVector<double> IndexLabelTicker::createTickVector(double step, const QCPRange& range) {
    QVector<double> ticks;
    const double first = std::max(0.0, std::ceil(range.lower / step) * step);
    const double last = std::min(range.upper, static_cast<double>(count_ - 1));
    if (!(first <= last))
        return ticks;
    const auto end = static_cast<std::int64_t>(std::floor(last));
    const std::int64_t stride = step < static_cast<double>(end + 1)
                                    ? std::max<std::int64_t>(1, static_cast<std::int64_t>(step))
                                    : end + 1;
    std::string_view previous;
    for (auto i = static_cast<std::int64_t>(first); i <= end; i += stride) {
        std::string_view key = key_ ? key_(i) : std::string_view();
        if (key_ && !ticks.isEmpty() && key == previous) {
            while (i <= end && key_(i) == previous)
                ++i;
            if (i > end)
                break;
            key = key_(i);
        }
        ticks.append(static_cast<double>(i));
        previous = key;
    }
    return ticks;
}

QString IndexLabelTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return text_(std::llround(tick));
}

}  // namespace dovin::ui
