/*
 * Shows the speed distribution: the bin table and the spread table on one side, the histogram with
 * its cumulative line and three dashed markers, and the rolling deviation chart on the other. The
 * constructor only builds widgets, series and splitters. build() fills them from races(): the
 * spread table first, then the bins, the markers and the deviation line. A change to the bin width
 * in the table runs showBins() again, and so does build(). binsShown_ is shared between showBins()
 * and the histogram's full-view range. placeMarkerTexts() runs after each layout of the histogram
 * and puts the marker labels into pixel positions that the layout has just settled.
 */
#include "OverviewDistributionTab.h"

#include <cmath>
#include <exception>

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ChartMenu.h"
#include "Controls.h"
#include "LabelSpread.h"
#include "SpeedUnitView.h"
#include "SpreadTable.h"
#include "UiTexts.h"
#include "UnitTexts.h"

namespace dovin::ui {

namespace {

// One colour serves both the dashed marker lines and their labels, so each label reads as
// belonging to its line.
const QColor kMarkerColour(150, 40, 160);

}  // namespace

OverviewDistributionTab::OverviewDistributionTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("distribution"));
    // Before the first build() the table's options change nothing here; build() calls showBins()
    // itself.
    table_->optionsChanged = [this] {
        if (built())
            showBins();
    };

    spread_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("spread"));
    auto* caption = new QLabel(texts::kSpreadCaption, spread_);
    caption->setFont(Tahoma(11, true));
    spread_->bar()->insertWidget(0, caption);

    histogram_ = OverviewPlot(this);
    const CountBarsAndLine series =
        AddCountBarsAndLine(histogram_, texts::kSeriesBins, texts::kSeriesCumulative, texts::kAxisCumulative);
    bars_ = series.bars;
    cumulative_ = series.line;
    histogram_->yAxis2->setRange(0, 100);
    histogram_->xAxis->setLabel(texts::kAxisSpeedIn.arg(UnitLabel(unit())));
    // The order must match markers_: P10, the median, then P90. Each name is stored on its label
    // as a property so that build() can put the value after it.
    const QString names[] = {texts::kMarkerP10, texts::kMarkerMedian, texts::kMarkerP90};
    for (std::size_t k = 0; k < markers_.size(); ++k) {
        markers_[k] = new QCPItemStraightLine(histogram_);
        markers_[k]->setPen(QPen(kMarkerColour, 1.5, Qt::DashLine));
        // The labels sit in a margin above the bars, placed in pixels after each layout.
        markerTexts_[k] = new QCPItemText(histogram_);
        markerTexts_[k]->setClipToAxisRect(false);
        markerTexts_[k]->position->setAxisRect(histogram_->axisRect());
        // X is in absolute pixels so that placeMarkerTexts() can set it from coordToPixel. Y is a
        // ratio of the axis rect, and with bottom alignment a ratio of 0 puts the label's bottom
        // on the rect's top edge, inside the margin above the bars.
        markerTexts_[k]->position->setTypeX(QCPItemPosition::ptAbsolute);
        markerTexts_[k]->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        markerTexts_[k]->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        markerTexts_[k]->setPadding(QMargins(3, 1, 3, 1));
        markerTexts_[k]->setColor(kMarkerColour);
        markerTexts_[k]->setBrush(QColor(255, 255, 255, 210));
        markerTexts_[k]->setFont(Tahoma(11, true));
        markerTexts_[k]->setProperty("name", names[k]);
    }
    // The top margin is the label font's height plus 6 pixels. It is left out of the auto margins
    // so that QCustomPlot keeps it as set and does not shrink it.
    const int labelsHeight = QFontMetrics(markerTexts_[0]->font()).height() + 6;
    histogram_->axisRect()->setAutoMargins(QCP::msLeft | QCP::msRight | QCP::msBottom);
    histogram_->axisRect()->setMargins(QMargins(0, labelsHeight, 0, 0));
    connect(histogram_, &QCustomPlot::afterLayout, this, &OverviewDistributionTab::placeMarkerTexts);
    ShowLegend(histogram_);
    // The cumulative share keeps its axis from 0 to 100.
    showAllBins_ = ZoomAlongBottomAxis(
        histogram_,
        [this] {
            // With no bins, for example after a failed binning, the view falls back to 0..1.
            if (binsShown_.empty())
                return QCPRange(0, 1);
            // A bin's `to` is inclusive, so the view ends at `to + 1`. Bins 200..209 and 210..219
            // give a view of 200..220 characters a minute before conversion to the unit.
            return QCPRange(dovin::InUnit(static_cast<double>(binsShown_.front().from), unit()),
                            dovin::InUnit(static_cast<double>(binsShown_.back().to + 1), unit()));
        },
        ValueFit::FromZero);
    new PlotMenu(histogram_, dialogs(), showAllBins_);

    deviation_ = OverviewPlot(this);
    deviationLine_ = deviation_->addGraph();
    deviationLine_->setPen(QPen(QColor(30, 130, 120), 1.5));
    deviationLine_->setAdaptiveSampling(true);
    deviationLine_->setName(texts::kSeriesDeviation);
    ShowLegend(deviation_);
    deviation_->xAxis->setLabel(texts::kAxisRaces);
    deviation_->yAxis->setLabel(UnitLabel(unit()));
    showAllRaces_ = ZoomAlongBottomAxis(
        deviation_,
        [this] {
            // Each race index sits in the middle of a unit-wide slot. With no races, max(1, …)
            // still gives a range of -0.5..0.5.
            return QCPRange(-0.5, std::max<double>(1, static_cast<double>(races().races.size())) - 0.5);
        },
        ValueFit::FromZero);
    new PlotMenu(deviation_, dialogs(), showAllRaces_);

    tables_ = new PaneSplitter(Qt::Vertical, table_, spread_);
    // Extra height goes to the distribution table, and the spread table keeps its own size.
    tables_->setStretchFactor(0, 1);
    tables_->setStretchFactor(1, 0);
    auto* charts = new QSplitter(Qt::Vertical);
    charts->addWidget(histogram_);
    charts->addWidget(deviation_);
    charts->setChildrenCollapsible(false);
    // The histogram gets three parts of the height to the deviation chart's two.
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 2);
    split_ = new PaneSplitter(Qt::Horizontal, tables_, charts);
    split_->setMostFittedShare(50);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(split_, 1);
}

void OverviewDistributionTab::build() {
    spread_->setTable(dovin::BuildSpreadTable(races(), unit()));
    showBins();

    const std::optional<dovin::SpeedMarkers> markers = dovin::DistributionMarkers(races());
    // Without markers the values are 0, but their lines and labels are hidden just below, so the 0
    // only keeps the label text well formed.
    const std::int32_t values[] = {markers ? markers->p10 : 0, markers ? markers->median : 0,
                                   markers ? markers->p90 : 0};
    for (std::size_t k = 0; k < markers_.size(); ++k) {
        markers_[k]->setVisible(markers.has_value());
        markerTexts_[k]->setVisible(markers.has_value());
        // A speed s covers [s, s + 1) of the axis, as its bin does.
        const double at = dovin::InUnit(values[k] + 0.5, unit());
        markers_[k]->point1->setCoords(at, 0);
        markers_[k]->point2->setCoords(at, 1);
        markerTexts_[k]->setText(markerTexts_[k]->property("name").toString() + QStringLiteral(": ") +
                                 ShownValue(dovin::FormatSpeed(values[k], unit(), dovin::CpmDigits::Whole)));
    }
    histogram_->replot();

    dovin::LargeVector<double> deviation = dovin::RollingSpeedDeviation(races());
    ToUnit(deviation, unit());
    QVector<QCPGraphData> points;
    points.reserve(static_cast<qsizetype>(deviation.size()));
    // NaN values get no point. A kept point still has its race index as x, so the line stays
    // aligned with the date ticker.
    for (std::size_t i = 0; i < deviation.size(); ++i)
        if (!std::isnan(deviation[i]))
            points.append(QCPGraphData(static_cast<double>(i), deviation[i]));
    deviationLine_->data()->set(points, /*alreadySorted*/ true);
    // The ticker labels race indices with their dates. Its lambdas read races() when the axis is
    // drawn, not when build() runs.
    deviation_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        deviation_->xAxis, static_cast<std::int64_t>(races().races.size()),
        [this](std::int64_t i) { return races().races[static_cast<std::size_t>(i)].day(); },
        [this](std::int64_t i) { return FromCp1251(races().races[static_cast<std::size_t>(i)].dateText()); },
        QStringLiteral("00.00.0000"))));
    // The view fits all races only after the new data is set, because showAllRaces_ takes its
    // range from races().
    showAllRaces_();
    split_->fitFirstPaneOnce();
    tables_->fitPaneOnce(1);
}

// Each label over its marker's line, those that would overlap moved apart, all within the
// bars' width; a marker scrolled out of sight takes its label with it.
void OverviewDistributionTab::placeMarkerTexts() {
    // A marker that build() hid also hides its label. A visible marker whose pixel lies outside
    // the axis rect hides its label and is left out of the spreading.
    const QCPAxisRect* rect = histogram_->axisRect();
    std::vector<double> anchors, widths;
    std::vector<QCPItemText*> shown;
    for (std::size_t k = 0; k < markers_.size(); ++k) {
        QCPItemText* text = markerTexts_[k];
        if (!markers_[k]->visible()) {
            text->setVisible(false);
            continue;
        }
        const double x = histogram_->xAxis->coordToPixel(markers_[k]->point1->coords().x());
        text->setVisible(x >= rect->left() && x <= rect->right());
        if (!text->visible())
            continue;
        const QMargins padding = text->padding();
        anchors.push_back(x);
        widths.push_back(QFontMetrics(text->font()).horizontalAdvance(text->text()) + padding.left() +
                         padding.right());
        shown.push_back(text);
    }
    // Each label's width is its text advance plus its left and right padding. SpreadLabels gets
    // those widths, a 4-pixel gap and the rect's left and right pixels as bounds, and returns left
    // edges. That suits the labels' left alignment.
    const std::vector<double> lefts = SpreadLabels(anchors, widths, 4, rect->left(), rect->right() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->position->setCoords(lefts[i], 0);
}

// The bins of the chosen width, in the table and as bars.
QSpinBox* OverviewDistributionTab::binWidthSelector() const {
    // The width comes from the table's "bin" number control, which lives with the table's options.
    return table_->numberSelector("bin");
}

void OverviewDistributionTab::showBins() {
    const int width = binWidthSelector()->value();
    // If DistributionBins throws, the error is shown in a dialog and the bins are emptied. The
    // table and the bars are then cleared, and the view falls back to 0..1.
    try {
        binsShown_ = dovin::DistributionBins(races(), width, unit());
    } catch (const std::exception& e) {
        dialogs().error(this, ShownText(e.what()));
        binsShown_.clear();
    }
    table_->setTable(dovin::DistributionTable(binsShown_, unit()));
    // The width is in the unit; the bins' ends are in characters a minute.
    QVector<double> centres, counts, edges, shares;
    for (const dovin::DistributionBin& bin : binsShown_) {
        // The width is already in the unit, so half of it is added after converting the lower end.
        // With a width of 10 and a bin from 200 cpm, the bar is centred on 205.
        centres << dovin::InUnit(static_cast<double>(bin.from), unit()) + width / 2.0;
        counts << static_cast<double>(bin.count);
        // The cumulative point sits at the bin's exclusive upper edge, so the line reaches each
        // share where its bin ends.
        edges << dovin::InUnit(static_cast<double>(bin.to + 1), unit());
        shares << bin.cumulativeShare;
    }
    bars_->setWidth(width);
    // Past 150 bins the bars are drawn without their white outline.
    bars_->setPen(binsShown_.size() > 150 ? QPen(Qt::NoPen) : QPen(Qt::white));
    bars_->setData(centres, counts, /*alreadySorted*/ true);
    cumulative_->setData(edges, shares, /*alreadySorted*/ true);
    showAllBins_();
}

}  // namespace dovin::ui
