#include "OverviewPeriodsTab.h"

#include <QVBoxLayout>

#include "UiTexts.h"
#include "WeekLabel.h"

namespace dovin::ui {

namespace {

// A label as wide as any period name of the kind.
QString WidestName(dovin::PeriodKind kind) {
    switch (kind) {
        case dovin::PeriodKind::Day:
            return QStringLiteral("00.00.0000");
        case dovin::PeriodKind::Week:
            return QStringLiteral("нед. 00, 0000");
        case dovin::PeriodKind::Month:
            return QStringLiteral("00.0000");
        case dovin::PeriodKind::Year:
            break;
    }
    return QStringLiteral("0000");
}

}  // namespace

OverviewPeriodsTab::OverviewPeriodsTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("periods"));
    table_->setPreferredRows(8);
    table_->grid()->sortBy(GridView::Sort{1, SortOrder::Descending});  // by "Начало", the newest first
    table_->optionsChanged = [this] {
        if (built())
            build();
    };

    plot_ = OverviewPlot(this);
    const CountBarsAndLine series =
        AddCountBarsAndLine(plot_, texts::kSeriesRaceCount, texts::kSeriesMeanSpeed, texts::kAxisMeanSpeed);
    bars_ = series.bars;
    means_ = series.line;
    bars_->setPen(Qt::NoPen);
    bars_->setWidth(0.8);
    means_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    plot_->xAxis->setLabel(texts::kAxisPeriod);
    ShowLegend(plot_);
    showAll_ = ZoomAlongBottomAxis(
        plot_,
        [this] { return QCPRange(-0.6, std::max<double>(1, static_cast<double>(rows_.size())) - 0.4); },
        ValueFit::FromZero, ValueFit::Data);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    split_ = new PaneSplitter(Qt::Vertical, table_, plot_);
    column->addWidget(split_, 1);
}

QComboBox* OverviewPeriodsTab::periodSelector() const {
    return table_->choiceSelector("by");
}

dovin::PeriodKind OverviewPeriodsTab::kind() const {
    return dovin::PeriodKindFromName(table_->optionValues().at("by")).value_or(dovin::PeriodKind::Month);
}

void OverviewPeriodsTab::build() {
    const dovin::PeriodKind by = kind();
    rows_ = dovin::BuildPeriodRows(races(), by);
    table_->setTable(dovin::PeriodsTable(rows_));

    QVector<double> keys, counts, means;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        keys << static_cast<double>(i);
        counts << static_cast<double>(rows_[i].races);
        means << rows_[i].meanSpeed;
    }
    bars_->setData(keys, counts, /*alreadySorted*/ true);
    means_->setData(keys, means, /*alreadySorted*/ true);
    // Thousands of days leave no room for a marker on each.
    means_->setScatterStyle(
        QCPScatterStyle(rows_.size() > 200 ? QCPScatterStyle::ssNone : QCPScatterStyle::ssDisc, 4));
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        plot_->xAxis, static_cast<std::int64_t>(rows_.size()), {},
        [this](std::int64_t i) { return WeekOnScreen(FromCp1251(rows_[static_cast<std::size_t>(i)].name)); },
        WidestName(by))));
    showAll_();
    split_->fitFirstPaneOnce();
}

}  // namespace dovin::ui
