#include "OverviewSessionsTab.h"

#include <cmath>

#include <QVBoxLayout>

#include "Controls.h"
#include "Formats.h"
#include "UiTexts.h"

namespace dovin::ui {

OverviewSessionsTab::OverviewSessionsTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("sessions"));
    table_->setPreferredRows(10);
    table_->optionsChanged = [this] {
        if (built())
            build();
    };

    plot_ = OverviewPlot(this);
    changes_ = plot_->addGraph();
    changes_->setName(texts::kSeriesWarmUp);
    changes_->setPen(QPen(QColor(70, 110, 190), 1.5));
    plot_->yAxis->grid()->setZeroLinePen(QPen(QColor(120, 120, 120), 1));
    plot_->xAxis->setLabel(texts::kAxisSession);
    plot_->yAxis->setLabel(texts::kAxisWarmUp);
    plot_->yAxis->setNumberPrecision(0);

    mean_ = new QCPItemStraightLine(plot_);
    mean_->setPen(QPen(QColor(220, 60, 40), 2, Qt::DashLine));
    meanText_ = new QCPItemText(plot_);
    meanText_->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
    meanText_->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    meanText_->setColor(QColor(220, 60, 40));
    meanText_->setFont(Tahoma(11, true));
    meanText_->setBrush(QColor(255, 255, 255, 200));
    none_ = new QCPItemText(plot_);
    none_->position->setType(QCPItemPosition::ptAxisRectRatio);
    none_->position->setCoords(0.5, 0.5);
    none_->setText(texts::kNoWarmUp);
    none_->setFont(Tahoma(12, true));
    none_->setColor(Qt::darkGray);
    // Zero and the mean stay in sight.
    showAll_ = ZoomAlongBottomAxis(
        plot_,
        [this] {
            return QCPRange(-0.5, std::max(1.0, static_cast<double>(sessions_.warmUp.change.size())) - 0.5);
        },
        ValueFit::DataAndZero);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    split_ = new PaneSplitter(Qt::Vertical, table_, plot_);
    column->addWidget(split_, 1);
}

QSpinBox* OverviewSessionsTab::gapSelector() const {
    return table_->numberSelector("gap");
}

void OverviewSessionsTab::build() {
    sessions_ = dovin::FindSessions(races(), dovin::SessionGapFromText(table_->optionValues().at("gap")));
    table_->setTable(dovin::SessionsTable(races(), sessions_));

    const dovin::WarmUp& warmUp = sessions_.warmUp;
    QVector<double> keys, values;
    for (std::size_t k = 0; k < warmUp.change.size(); ++k) {
        keys << static_cast<double>(k);
        values << warmUp.change[k];
    }
    changes_->setData(keys, values, /*alreadySorted*/ true);
    changes_->setScatterStyle(
        QCPScatterStyle(warmUp.change.size() > 300 ? QCPScatterStyle::ssNone : QCPScatterStyle::ssDisc, 5));
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        plot_->xAxis, static_cast<std::int64_t>(keys.size()), {},
        [this](std::int64_t k) {
            return QString::number(sessions_.warmUp.sessions[static_cast<std::size_t>(k)] + 1);
        },
        QString::number(sessions_.sessions.size()))));

    const bool any = !warmUp.change.empty();
    none_->setVisible(!any);
    mean_->setVisible(any);
    meanText_->setVisible(any);
    if (any) {
        mean_->point1->setCoords(0, warmUp.mean);
        mean_->point2->setCoords(1, warmUp.mean);
        meanText_->position->setCoords(0.99, warmUp.mean);
        meanText_->setText(texts::kSeriesWarmUpMean.arg(FromCp1251(dovin::FormatFixed(warmUp.mean, 2))));
    }
    showAll_();
    split_->fitFirstPaneOnce();
}

}  // namespace dovin::ui
