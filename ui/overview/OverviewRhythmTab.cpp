/*
 * Lays out the hours and weekdays parts, each a table beside a deviation chart in a horizontal
 * splitter, with the two parts stacked in a vertical splitter. build works out the rhythm of the
 * races once and fills both tables and both charts from it in the current unit.
 */
#include "OverviewRhythmTab.h"

#include <algorithm>

#include <QSplitter>
#include <QVBoxLayout>

#include "UiTexts.h"

namespace dovin::ui {

OverviewRhythmTab::OverviewRhythmTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    QStringList hours;
    // The hour labels run from 0 to 23, one per bar.
    for (int hour = 0; hour < 24; ++hour)
        hours << QString::number(hour);
    QStringList weekdays;
    for (const TranslatedText& day : texts::kWeekdayNames)
        weekdays << day;
    hours_ = makePart(dovin::CareerTableNamed("hours"), texts::kAxisHour, hours);
    weekdays_ = makePart(dovin::CareerTableNamed("weekdays"), texts::kAxisWeekday, weekdays);

    // makePart leaves split null; it is made here once the table and plot exist.
    hours_.split = new PaneSplitter(Qt::Horizontal, hours_.table, hours_.chart.plot);
    weekdays_.split = new PaneSplitter(Qt::Horizontal, weekdays_.table, weekdays_.chart.plot);
    // The tables scroll; the charts keep half of a narrow window.
    hours_.split->setMostFittedShare(50);
    weekdays_.split->setMostFittedShare(50);
    auto* both = new QSplitter(Qt::Vertical);
    both->addWidget(hours_.split);
    both->addWidget(weekdays_.split);
    both->setChildrenCollapsible(false);
    both->setHandleWidth(6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(both, 1);
}

OverviewRhythmTab::Part OverviewRhythmTab::makePart(const dovin::CareerTable& entry, const QString& axisTitle,
                                                    const QStringList& labels) {
    return {new OverviewTable(dialogs(), entry),
            MakeDeviationChart(this, dialogs(), axisTitle, labels, unit()), nullptr};
}

void OverviewRhythmTab::build() {
    // One FindRhythm feeds both parts.
    const dovin::Rhythm rhythm = dovin::FindRhythm(races());
    hours_.table->setTable(dovin::HoursTable(rhythm, unit()));
    weekdays_.table->setTable(dovin::WeekdaysTable(rhythm, unit()));
    ShowDeviations(hours_.chart, rhythm.hours, unit());
    ShowDeviations(weekdays_.chart, rhythm.weekdays, unit());
    // The table panes are fitted only after they hold their rows.
    hours_.split->fitFirstPaneOnce();
    weekdays_.split->fitFirstPaneOnce();
}

}  // namespace dovin::ui
