/*
 * Builds the pieces the progress overview's tabs share: a table widget with an option bar and a
 * save button, plot set-up helpers, a two-pane splitter that sizes one pane once, and an axis
 * ticker for points at whole indices. OverviewTable turns each of a career table's non-free-text
 * options into a combo box or spin box in its bar; a change calls the owner's optionsChanged,
 * which reads the values back through optionValues and hands a new table to setTable. The plot
 * helpers are meant to be called on a plot made by OverviewPlot, ShowLegend and
 * ZoomAlongBottomAxis hooking into its replots and double-clicks.
 */
#include "OverviewParts.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "Controls.h"
#include "StepTicker.h"
#include "TableWindow.h"
#include "UiTexts.h"
#include "WeekLabel.h"

namespace dovin::ui {

namespace {

constexpr int kAxisLabelGap = 12;  // pixels between two labels of the bottom axis

}  // namespace

namespace {

// How the bar shows an option: its label, the texts of the names it offers (the names
// themselves when none), the unit after a number.
struct OptionLook {
    QString label;
    QStringList names;
    QString suffix;
};

// Options are known by their names; an unknown one gets its own name with a colon as label, no
// display names and no unit.
OptionLook LookOf(const dovin::CareerOption& option) {
    if (option.name == "by")
        return {texts::kPeriodBy,
                {texts::kPeriodDay, texts::kPeriodWeek, texts::kPeriodMonth, texts::kPeriodYear, texts::kPeriodEra},
                {}};
    if (option.name == "gap")
        return {texts::kSessionGap, {}, texts::kMinutesSuffix};
    if (option.name == "bin")
        return {texts::kBinWidth, {}, {}};
    return {QString::fromStdString(option.name) + QLatin1Char(':'), {}, {}};
}

}  // namespace

OverviewTable::OverviewTable(Dialogs& dialogs, const dovin::CareerTable& entry, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    bar_ = new QHBoxLayout;
    bar_->setContentsMargins(4, 4, 4, 0);
    bar_->addStretch(1);
    // The button is sized to its text and then fixed, so the bar's stretch, not the button, takes
    // any extra width.
    save_ = Button(this, "saveTable", texts::kSaveTable, QRect(0, 0, 120, 25));
    FitText(save_);
    save_->setFixedSize(save_->size());
    bar_->addWidget(save_);
    column->addLayout(bar_);

    grid_ =
        new GridView(table_, TableModel::HeaderOrigin::Program, encoding_, GridView::Selection::Rows, this);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->tableModel()->setDisplayText(WeekOnScreen);
    grid_->enableSorting();
    column->addWidget(grid_, 1);

    saveDialog.filter = texts::kCsvFilter;
    saveDialog.defaultSuffix = texts::kCsvSuffix;
    saveDialog.fileName = QString::fromStdString(entry.fileName);
    connect(save_, &QPushButton::clicked, this, &OverviewTable::save);
    for (const dovin::CareerOption& option : entry.options)
        addOption(entry, option);
}

void OverviewTable::addOption(const dovin::CareerTable& entry, const dovin::CareerOption& option) {
    if (option.check)
        return;  // a free text: the tab gives it an editor of its own
    const OptionLook look = LookOf(option);
    // The bar ends in the stretch and the save button, so count() - 2 is the slot just before
    // them; the label goes there and the selector right after it. With no options yet the bar
    // holds 2 items and the first label lands at 0; the next option finds 4 items and lands at 2,
    // after the earlier selector.
    const int at = bar_->count() - 2;  // before the stretch and the save button
    bar_->insertWidget(at, new QLabel(look.label, this));
    // Both selector kinds report through this one lambda; it calls optionsChanged only when the
    // owner has set it.
    auto changed = [this] {
        if (optionsChanged)
            optionsChanged();
    };
    QWidget* selector = nullptr;
    if (!option.values.empty()) {
        auto* box = new QComboBox(this);
        // A value may need a free text with it (eras need their days): the tab's editor gives it.
        dovin::CareerOptionValues withTexts;
        for (const dovin::CareerOption& other : entry.options)
            if (other.check)
                withTexts[other.name] = std::string();
        for (std::size_t i = 0; i < option.values.size(); ++i) {
            withTexts[option.name] = option.values[i];
            // A value is left out of the box only when checkGiven returns true both for the value
            // alone and for the value alongside the empty free texts.
            if (entry.checkGiven && entry.checkGiven({{option.name, option.values[i]}}) &&
                entry.checkGiven(withTexts))
                continue;
            const QString value = QString::fromStdString(option.values[i]);
            const auto at = static_cast<qsizetype>(i);
            // Display names are taken by the value's position in option.values, not by the box's
            // item count, so a value left out does not shift the names of those after it; values
            // past the end of the names show as themselves.
            box->addItem(at < look.names.size() ? look.names[at] : value, value);
        }
        // The item data holds the raw value; if the default is not among the items, findData gives
        // -1 and the box starts with no current item.
        box->setCurrentIndex(box->findData(QString::fromStdString(option.defaultValue)));
        connect(box, &QComboBox::currentIndexChanged, this, changed);
        selector = box;
    } else {
        auto* spin = new QSpinBox(this);
        // A default that is not a number reads as 0, and QSpinBox then holds the value within
        // min..max.
        spin->setRange(static_cast<int>(option.min), static_cast<int>(option.max));
        spin->setValue(QString::fromStdString(option.defaultValue).toInt());
        spin->setSuffix(look.suffix);
        // A typed number counts once it is entered, not at every digit.
        spin->setKeyboardTracking(false);
        connect(spin, &QSpinBox::valueChanged, this, changed);
        selector = spin;
    }
    bar_->insertWidget(at + 1, selector);
    selectors_.emplace_back(&option, selector);
}

// Combo boxes report their item data, the raw value rather than the name shown, so these values
// can be fed back to setOptionValues or to the table's builder.
dovin::CareerOptionValues OverviewTable::optionValues() const {
    dovin::CareerOptionValues values;
    for (const auto& [option, selector] : selectors_) {
        if (auto* box = qobject_cast<QComboBox*>(selector))
            values[option->name] = box->currentData().toString().toStdString();
        else if (auto* spin = qobject_cast<QSpinBox*>(selector))
            values[option->name] = std::to_string(spin->value());
    }
    return values;
}

void OverviewTable::setOptionValues(const dovin::CareerOptionValues& values) {
    for (const auto& [option, selector] : selectors_) {
        const auto value = values.find(option->name);
        if (value == values.end())
            continue;
        // Blocking the selector's signals keeps the changed lambda, and so optionsChanged, from
        // running for values set by code.
        const QSignalBlocker quiet(selector);
        if (auto* box = qobject_cast<QComboBox*>(selector)) {
            const int at = box->findData(QString::fromStdString(value->second));
            // A value the box does not offer leaves its current item as it was.
            if (at >= 0)
                box->setCurrentIndex(at);
        } else if (auto* spin = qobject_cast<QSpinBox*>(selector)) {
            spin->setValue(QString::fromStdString(value->second).toInt());
        }
    }
}

// Returns the first selector with that option name; null when no option has the name or its
// selector is a spin box.
QComboBox* OverviewTable::choiceSelector(const std::string& option) const {
    for (const auto& [o, selector] : selectors_)
        if (o->name == option)
            return qobject_cast<QComboBox*>(selector);
    return nullptr;
}

// Null when no option has the name or its selector is a combo box.
QSpinBox* OverviewTable::numberSelector(const std::string& option) const {
    for (const auto& [o, selector] : selectors_)
        if (o->name == option)
            return qobject_cast<QSpinBox*>(selector);
    return nullptr;
}

void OverviewTable::setTable(dovin::Table table, int screenOnlyRows) {
    table_ = std::move(table);
    // Row 0 is the header, so at most rowCount() - 1 rows can be screen-only. With 12 rows and 2
    // screen-only rows, rows 10 and 11 are greyed and the saved table keeps 10 rows.
    screenOnlyRows_ = std::clamp(screenOnlyRows, 0, table_.rowCount() - 1);
    grid_->tableModel()->setGreyedRowsFrom(screenOnlyRows_ > 0 ? table_.rowCount() - screenOnlyRows_ : 0);
    grid_->reload();
}

dovin::Table OverviewTable::savedTable() const {
    if (screenOnlyRows_ == 0)
        return table_;
    dovin::Table saved = table_;
    saved.setRowCount(table_.rowCount() - screenOnlyRows_);
    return saved;
}

QSize OverviewTable::sizeHint() const {
    // The header is row 0 of the table but is drawn in the horizontal header, so by default
    // rowCount() - 1 body rows are asked for, and never fewer than one.
    const int rows = preferredRows_ > 0 ? preferredRows_ : std::max(1, table_.rowCount() - 1);
    const int grid = grid_->horizontalHeader()->height() +
                     rows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth() + 2;
    // 8 covers the bar's top margin of 4 and the column's spacing of 4.
    const int bar = save_->height() + 8;
    int columns = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + 2;
    for (int c = 0; c < table_.colCount(); ++c)
        columns += grid_->columnWidth(c);
    return {std::max(columns, bar_->sizeHint().width()), bar + grid};
}

void OverviewTable::save() {
    // Nothing is written when the dialog is cancelled or returns an empty name; the confirmation
    // shows only when SaveTable reports success.
    if (!dialogs_.executeSave(this, saveDialog) || saveDialog.fileName.isEmpty())
        return;
    if (SaveTable(this, dialogs_, savedTable(), saveDialog.fileName))
        dialogs_.information(this, texts::kTableSaved + saveDialog.fileName);
}

QVector<QCPGraphData> PlotPoints(qsizetype count) {
    QVector<QCPGraphData> points;
    // Reserving first gives the buffer its final address; resize comes after the advice, so the
    // points are first written once it applies.
    points.reserve(count);
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    // The advice covers only whole 2 MiB pages inside the buffer: the start is rounded up and the
    // end down. A 16,000,000-byte buffer at 3 MiB + 100 bytes gives the range from 4 MiB to 18
    // MiB, seven huge pages; a buffer that holds no whole huge page gets no advice.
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
        axis->setTicker(QSharedPointer<StepTicker>::create());
    }
    plot->legend->setFont(ticks);
    // Room for the axis titles, the tick labels and some data at the window's smallest size.
    plot->setMinimumSize(200, 170);
    // A value axis title longer than the plot is high goes on two lines, broken after its comma.
    QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [plot] {
        for (QCPAxis* axis : {plot->yAxis, plot->yAxis2}) {
            QString title = axis->label().replace(QStringLiteral(",\n"), QStringLiteral(", "));
            if (QFontMetrics(axis->labelFont()).horizontalAdvance(title) > plot->height() - 90)
                title.replace(QStringLiteral(", "), QStringLiteral(",\n"));
            if (title != axis->label())
                axis->setLabel(title);
        }
    });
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
    // The legend leaves the axis rect's inset layout; row 0's tiny stretch factor gives it only
    // the height it needs.
    plot->axisRect()->insetLayout()->take(legend);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    // As wide as its items, at the left, rather than spread over the plot's width.
    auto* row = new QCPLayoutGrid;
    plot->plotLayout()->addElement(0, 0, row);
    row->addElement(0, 0, legend);
    // An empty element in column 1 takes the row's spare width, column 0 keeping the legend at its
    // own width.
    row->addElement(0, 1, new QCPLayoutElement(plot));
    row->setColumnStretchFactor(0, 0.001);
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setMargins(QMargins(4, 2, 4, 0));
    legend->setColumnSpacing(16);
    // Where the row is too narrow for the items side by side, they go one under another.
    QObject::connect(plot, &QCustomPlot::beforeReplot, legend, [plot, legend] {
        // The width is measured with wrapping off, all items in one row; past the plot's width
        // less 8 pixels a wrap of 1 puts each item on its own row, and the rearranging call moves
        // the existing items into the new order.
        legend->setWrap(0);
        const bool narrow = legend->minimumOuterSizeHint().width() > plot->width() - 8;
        legend->setWrap(narrow ? 1 : 0);
        legend->setFillOrder(legend->fillOrder(), /*rearrange*/ true);
    });
}

CountBarsAndLine AddCountBarsAndLine(QCustomPlot* plot, const QString& barsName, const QString& lineName,
                                     const QString& rightAxisTitle) {
    CountBarsAndLine series;
    series.bars = new QCPBars(plot->xAxis, plot->yAxis);
    series.bars->setName(barsName);
    series.bars->setBrush(QColor(110, 150, 210));
    // The line is drawn against the right axis, which ShowRightAxis makes visible and titles.
    series.line = plot->addGraph(plot->xAxis, ShowRightAxis(plot, rightAxisTitle));
    series.line->setName(lineName);
    series.line->setPen(QPen(QColor(220, 90, 30), 2));
    plot->yAxis->setLabel(texts::kAxisRaceCount);
    return series;
}

std::function<void()> ZoomAlongBottomAxis(QCustomPlot* plot, std::function<QCPRange()> keys, ValueFit left,
                                          ValueFit right) {
    // Dragging and zooming act on the bottom axis only, so the value axes stay where "show all"
    // last fitted them.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->axisRect()->setRangeDrag(Qt::Horizontal);
    plot->axisRect()->setRangeZoom(Qt::Horizontal);
    auto fit = [](QCPAxis* axis, ValueFit how) {
        if (how == ValueFit::Kept)
            return;
        FitValueAxis(axis, how == ValueFit::FromZero);
        // The axis is fitted to its data first and then widened just enough to hold 0, which may
        // lie below or above the data.
        if (how == ValueFit::DataAndZero) {
            QCPRange shown = axis->range();
            shown.expand(0);
            axis->setRange(shown);
        }
    };
    // keys is moved into the function, which the double-click handler and the caller share as
    // copies.
    std::function<void()> showAll = [plot, keys = std::move(keys), left, right, fit] {
        plot->xAxis->setRange(keys());
        fit(plot->yAxis, left);
        fit(plot->yAxis2, right);
        plot->replot();
    };
    QObject::connect(plot, &QCustomPlot::mouseDoubleClick, plot, [showAll](QMouseEvent*) { showAll(); });
    return showAll;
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
        // The spans of all visible plottables that report a range are joined into one.
        span = found ? QCPRange(std::min(span.lower, range.lower), std::max(span.upper, range.upper)) : range;
        found = true;
    }
    if (!found) {
        // With no visible data the axis shows 0 to 1.
        axis->setRange(0, 1);
        return;
    }
    if (fromZero)
        span.lower = std::min(0.0, span.lower);
    // The padding is 6 % of the span, at least 1. Values 10 to 60 from zero give 0 to 63.6; values
    // 5 to 7 without it give 4 to 8. When fromZero and the data go below 0, the lower end is
    // padded too.
    const double pad = std::max(span.size() * 0.06, 1.0);
    axis->setRange(fromZero && span.lower == 0 ? 0 : span.lower - pad, span.upper + pad);
}

PaneSplitter::PaneSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QWidget* parent)
    : QSplitter(orientation, parent) {
    addWidget(first);
    addWidget(second);
    setChildrenCollapsible(false);
    setHandleWidth(6);
    // Stretch factors 0 and 1 send all extra room to the second pane when the splitter grows.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

void PaneSplitter::fitPaneOnce(int pane) {
    // Only the first call counts; a later one, even with another pane, is ignored.
    if (fit_ != Fit::NotAsked)
        return;
    fit_ = Fit::Pending;
    fitted_ = pane;
    // With no size yet the fit waits in Pending for the first resizeEvent.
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
    // A splitter no larger than its handle stays Pending and tries again on the next resize.
    if (total <= 0)
        return;
    const QSize wanted = widget(fitted_)->sizeHint();
    // The other pane keeps at least a third of the room unless told otherwise.
    const int most = mostFittedPercent_ > 0 ? total * mostFittedPercent_ / 100 : total * 2 / 3;
    const int fitted = std::min(across ? wanted.width() : wanted.height(), most);
    setSizes(fitted_ == 0 ? QList<int>{fitted, total - fitted} : QList<int>{total - fitted, fitted});
    fit_ = Fit::Done;
}

IndexLabelTicker::IndexLabelTicker(const QCPAxis* axis, std::int64_t count,
                                   std::function<std::int64_t(std::int64_t)> key,
                                   std::function<QString(std::int64_t)> text, QString widest)
    : axis_(axis), count_(count), key_(std::move(key)), text_(std::move(text)), widest_(std::move(widest)) {}

double IndexLabelTicker::getTickStep(const QCPRange& range) {
    const QFontMetrics metrics(axis_->tickLabelFont());
    // Labels are spaced by the widest one plus kAxisLabelGap. A widest label of 60 pixels on a
    // 720-pixel axis rect fits 10 labels, so a range of 95 indices gets a step of 10.
    const int labelWidth = metrics.horizontalAdvance(widest_) + kAxisLabelGap;
    const int fit = std::max(1, axis_->axisRect()->width() / std::max(1, labelWidth));
    return std::max(1.0, std::ceil(range.size() / fit));
}

QVector<double> IndexLabelTicker::createTickVector(double step, const QCPRange& range) {
    QVector<double> ticks;
    // Ticks start at the first multiple of the step in range and end at the last index that
    // exists, count - 1.
    const double first = std::max(0.0, std::ceil(range.lower / step) * step);
    const double last = std::min(range.upper, static_cast<double>(count_ - 1));
    if (!(first <= last))
        return ticks;
    const auto end = static_cast<std::int64_t>(std::floor(last));
    // A step wider than all the indices leaves a single tick at the first one.
    const std::int64_t stride = step < static_cast<double>(end + 1)
                                    ? std::max<std::int64_t>(1, static_cast<std::int64_t>(step))
                                    : end + 1;
    std::int64_t previous = 0;
    for (auto i = static_cast<std::int64_t>(first); i <= end; i += stride) {
        std::int64_t key = key_ ? key_(i) : i;
        // When the key repeats the last tick's, the tick moves on to the first index with a new
        // key, and later ticks count their stride from there; nothing is compared before the first
        // tick.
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
    // Ticks sit on whole indices, so the tick is rounded to the index whose text is shown.
    return text_(std::llround(tick));
}

}  // namespace dovin::ui
