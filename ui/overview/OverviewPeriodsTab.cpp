/*
 * Shows the "periods" career table, one row of race count and mean speed per period or per era,
 * above a plot of the same rows: counts as bars on the left axis, the mean speed as a line on the
 * right. Any change of the table's options rebuilds both through build, which makes the rows,
 * fills the table, the series and the bottom axis's labels, then shows everything. A double-click
 * on a table row selects that row's earliest race in the main window; a click on a bar or point
 * emits the row's era or its dates. The eras button, shown only when grouping by eras, edits the
 * era boundaries through a dialog and emits them.
 */
#include "OverviewPeriodsTab.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Calendar.h"
#include "ChartMenu.h"
#include "DateSelection.h"
#include "Eras.h"
#include "Hints.h"
#include "OverviewErasDialog.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"
#include "UnitTexts.h"
#include "WeekLabel.h"

namespace dovin::ui {

namespace {

const char* const kByEra = "era";

}  // namespace

OverviewPeriodsTab::OverviewPeriodsTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("periods"));
    table_->setPreferredRows(8);
    table_->grid()->sortBy(GridView::Sort{1, SortOrder::Descending});  // by the start, the newest first
    // Option changes made before the first build are left to that build.
    table_->optionsChanged = [this] {
        if (built())
            build();
    };

    SetHint(table_->grid(), texts::kPeriodsHint);
    connect(table_->grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // definedRow maps the sorted view back to the builder's row; a row holding no race gives
        // -1 and selects nothing.
        const std::int32_t race = firstRaceOf(table_->definedRow(index));
        if (race >= 0)
            selectSourceRow(races().races[static_cast<std::size_t>(race)].row);
    });

    plot_ = OverviewPlot(this);
    const CountBarsAndLine series =
        AddCountBarsAndLine(plot_, texts::kSeriesRaceCount, texts::kSeriesMeanSpeed,
                            texts::kAxisMeanSpeedIn.arg(UnitLabel(unit())));
    bars_ = series.bars;
    means_ = series.line;
    bars_->setPen(Qt::NoPen);
    bars_->setWidth(0.8);
    means_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    plot_->xAxis->setLabel(texts::kAxisPeriod);
    ShowLegend(plot_);
    // Keys run 0 .. n - 1, so -0.6 .. n - 0.4 shows every bar of width 0.8 with a margin of 0.2;
    // with no rows the range is -0.6 .. 0.6.
    showAll_ = ZoomAlongBottomAxis(
        plot_,
        [this] { return QCPRange(-0.6, std::max<double>(1, static_cast<double>(rows_.size())) - 0.4); },
        ValueFit::FromZero, ValueFit::Data);
    new PlotMenu(plot_, dialogs(), showAll_);

    plot_->setToolTip(texts::kPeriodsClickHint);
    // Keys equal the row indexes in rows_, so the clicked data index is the row to pick.
    connect(plot_, &QCustomPlot::plottableClick, this, [this](QCPAbstractPlottable* clicked, int index, QMouseEvent*) {
        if (clicked == bars_ || clicked == means_)
            pickRow(index);
    });

    erasButton_ = new QPushButton(texts::kEditEras, table_);
    erasButton_->setObjectName(QStringLiteral("editEras"));
    erasButton_->hide();
    // count() - 2 puts the button before the bar's stretch and save button, after the option
    // selectors.
    table_->bar()->insertWidget(table_->bar()->count() - 2, erasButton_);
    connect(erasButton_, &QPushButton::clicked, this, &OverviewPeriodsTab::editEras);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    split_ = new PaneSplitter(Qt::Vertical, table_, plot_);
    column->addWidget(split_, 1);
    noErasHint_ = new QLabel(texts::kNoErasHint, this);
    noErasHint_->setAlignment(Qt::AlignCenter);
    noErasHint_->setWordWrap(true);
    noErasHint_->hide();
    column->addWidget(noErasHint_, 1);
}

QComboBox* OverviewPeriodsTab::periodSelector() const {
    return table_->choiceSelector("by");
}

bool OverviewPeriodsTab::byEras() const {
    return table_->optionValues().at("by") == kByEra;
}

void OverviewPeriodsTab::editEras() {
    // Day numbers count from 1970-01-01; the dialog's new-era day is the latest race's day, or
    // today when there are no races.
    const QDate kDayZero(1970, 1, 1);
    const QDate newDay = races().races.empty() ? QDate::currentDate()
                                               : kDayZero.addDays(dovin::LatestDay(races().races));
    OverviewErasDialog dialog(eras(), newDay, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const auto edited = dialog.boundaries())
        emit erasEdited(*edited);
}

void OverviewPeriodsTab::pickRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    const std::int64_t first = rows_[static_cast<std::size_t>(row)].firstDay;
    // By eras the row's first day names its era; otherwise the dates run from the row's first day
    // to the last day of the period that starts there.
    if (byEras())
        emit eraPicked(static_cast<int>(dovin::EraOfDay(eras(), first)));
    else
        emit datesPicked(first, dovin::LastDayOfPeriod(first, kind()));
}

std::int32_t OverviewPeriodsTab::firstRaceOf(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return -1;
    // The rows come in order of their first days and every race falls in one of them: a
    // row holds the races from its first day up to the next row's.
    const std::size_t at = static_cast<std::size_t>(row);
    const bool bounded = at + 1 < rows_.size();
    const std::int64_t next = bounded ? rows_[at + 1].firstDay : 0;
    const dovin::RaceList& list = races().races;
    std::int32_t first = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int64_t day = list[i].day();
        // The first row takes no lower bound, so races before its first day count in it, and the
        // last row takes no upper bound. With first days 100, 130 and 160, row 1 holds days 130 to
        // 159.
        if ((at > 0 && day < rows_[at].firstDay) || (bounded && day >= next))
            continue;
        // Of the races in the row, the one with the smallest moment wins, whatever its place in
        // the list.
        if (first < 0 || list[i].moment < list[static_cast<std::size_t>(first)].moment)
            first = static_cast<std::int32_t>(i);
    }
    return first;
}

dovin::PeriodKind OverviewPeriodsTab::kind() const {
    // A value that names no period kind, such as the eras value, falls back to months.
    return dovin::PeriodKindFromName(table_->optionValues().at("by")).value_or(dovin::PeriodKind::Month);
}

void OverviewPeriodsTab::build() {
    const bool eras = byEras();
    erasButton_->setVisible(eras);
    const bool noEras = eras && this->eras().empty();
    // With eras chosen but none defined, the hint replaces the plot.
    noErasHint_->setVisible(noEras);
    plot_->setVisible(!noEras);
    const dovin::PeriodKind by = kind();
    rows_ = eras ? dovin::BuildEraRows(races(), this->eras()) : dovin::BuildPeriodRows(races(), by);
    table_->setTable(dovin::PeriodsTable(rows_, unit()));
    QString widest = WidestPeriodName(by);
    // Era names come from the rows, so the widest is found by measuring each in the tick font
    // instead of taking WidestPeriodName.
    if (eras) {
        const QFontMetrics metrics(plot_->xAxis->tickLabelFont());
        widest.clear();
        for (const dovin::PeriodRow& row : rows_) {
            const QString name = ShownText(row.name);
            if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(widest))
                widest = name;
        }
    }

    QVector<double> keys, counts, means;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        keys << static_cast<double>(i);
        counts << static_cast<double>(rows_[i].races);
        means << dovin::InUnit(rows_[i].meanSpeed, unit());
    }
    bars_->setData(keys, counts, /*alreadySorted*/ true);
    means_->setData(keys, means, /*alreadySorted*/ true);
    // Thousands of days leave no room for a marker on each.
    means_->setScatterStyle(
        QCPScatterStyle(rows_.size() > 200 ? QCPScatterStyle::ssNone : QCPScatterStyle::ssDisc, 4));
    // No key function is given, so each row gets its own label.
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        plot_->xAxis, static_cast<std::int64_t>(rows_.size()), {},
        [this](std::int64_t i) { return WeekOnScreen(ShownText(rows_[static_cast<std::size_t>(i)].name)); },
        widest)));
    showAll_();
    // Once only, the table pane gets the height its sizeHint asks for, the 8 preferred rows, and
    // the plot the rest.
    split_->fitFirstPaneOnce();
}

}  // namespace dovin::ui
