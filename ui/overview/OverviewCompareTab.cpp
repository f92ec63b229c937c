/*
 * Compares two date stretches, A and B, of the shown races. A bar of presets and four date fields
 * sets the stretches, and the tab shows three things: the comparison table, a sentence on the mean
 * speed difference beneath it, and a chart of each stretch's speed distribution. Preset and era
 * changes go through applyPreset, which writes the four fields with their signals blocked and then
 * runs compare once; an edit to a single field runs compare directly. compare always reads the
 * stretches back from the fields as command-line text, so the fields are the one source of both
 * stretches. None of this runs before built() is true, and when a stretch cannot be compared,
 * message_ takes the place of the splitter.
 */
#include "OverviewCompareTab.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Arithmetic.h"
#include "CareerTexts.h"
#include "ChartMenu.h"
#include "CompareTable.h"
#include "Controls.h"
#include "CountWords.h"
#include "WindowLanguage.h"
#include "DateField.h"
#include "DateSelection.h"
#include "Eras.h"
#include "Formats.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"
#include "UnitTexts.h"

namespace dovin::ui {

namespace {

constexpr int kBinWidth = 10;  // zn/min in a bin of the chart
const QColor kColourA(40, 100, 200);
const QColor kColourB(220, 90, 30);
// Day numbers count days from this date, so DateOf and DayOf are inverses: day 0 is this date
// itself, and day 31 is the same day a month later.
const QDate kDayZero(1970, 1, 1);

QDate DateOf(std::int64_t day) {
    return kDayZero.addDays(day);
}

std::int64_t DayOf(const QDate& date) {
    return kDayZero.daysTo(date);
}

// The result is the text compare() parses back with ParseStretch, so this format must stay one the
// parser accepts.
QString StretchText(const DateField* from, const DateField* to) {
    return from->date().toString(texts::kStretchDateFormat) + QStringLiteral("..") +
           to->date().toString(texts::kStretchDateFormat);
}

// CountForm::Many falls out of the switch to the last return, which also covers any form not
// handled above it.
QString RacesLegend(const QString& name, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    switch (dovin::CountFormOf(n)) {
        case dovin::CountForm::One:
            return texts::kStretchRacesOne.arg(name).arg(n);
        case dovin::CountForm::Few:
            return texts::kStretchRacesFew.arg(name).arg(n);
        case dovin::CountForm::Many:
            break;
    }
    return texts::kStretchRacesMany.arg(name).arg(n);
}

// The bin a speed falls in, by its lowest speed.
std::int64_t BinOf(std::int32_t speed) {
    // With bins of 10, a speed of 57 goes in bin 50 and a speed of 60 in bin 60, so every bin key
    // is a multiple of kBinWidth; the bin-by-bin walk in showShares relies on that.
    return dovin::FloorDiv(std::int64_t{speed}, std::int64_t{kBinWidth}) * kBinWidth;
}

// The left-step style holds each point's value until the next key, so a bin's share draws flat
// across the whole bin.
QCPGraph* AddShareLine(QCustomPlot* plot, const QColor& colour) {
    QCPGraph* line = plot->addGraph();
    line->setPen(QPen(colour, 2));
    line->setLineStyle(QCPGraph::lsStepLeft);
    return line;
}

}  // namespace

// An interval that holds zero makes the difference within chance and ends the sentence there.
// Otherwise the sign picks slower or faster, and the magnitude is shown in the unit. For example,
// -12 with interval (-20, -4) reads as B slower by 12 with that interval appended. With no
// interval, the too-few text is appended instead.
QString CompareSentence(const dovin::SpeedDifference& difference, dovin::SpeedUnit unit) {
    if (difference.interval && difference.interval->first <= 0 && difference.interval->second >= 0)
        return texts::kWithinChance;
    auto speed = [unit](double cpm) { return ShownValue(dovin::FormatSpeed(cpm, unit)); };
    QString text = (difference.difference < 0 ? texts::kBSlowerIn : texts::kBFasterIn)
                       .arg(speed(std::abs(difference.difference)), UnitLabel(unit));
    if (difference.interval)
        return text + texts::kDifferenceInterval.arg(speed(difference.interval->first),
                                                     speed(difference.interval->second));
    return text + texts::kTooFewForInterval;
}

OverviewCompareTab::OverviewCompareTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    preset_ = new QComboBox(this);
    // The order of these items must match the Preset enum, since the index is compared with
    // EraAgainstNext and switched on in presetDays.
    preset_->addItem(texts::kPresetThirtyDays);
    preset_->addItem(texts::kPresetYears);
    preset_->addItem(texts::kPresetEras);
    preset_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    era_ = new QComboBox(this);
    era_->setObjectName(QStringLiteral("compareEra"));
    era_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every era that has one after it.
    for (int era = -1; era + 1 < static_cast<int>(eras().size()); ++era)
        era_->addItem(FromCp1251(dovin::EraName(eras(), era)) + QStringLiteral(" → ") +
                          FromCp1251(dovin::EraName(eras(), era + 1)),
                      era);
    // Each item's data is the index of its first era, which presetDays reads back. With no eras
    // the box stays empty, and applyPreset reports that instead of comparing. The box is hidden
    // until the era preset is picked.
    era_->hide();
    aFrom_ = new DateField(this);
    aTo_ = new DateField(this);
    bFrom_ = new DateField(this);
    bTo_ = new DateField(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(preset_);
    bar->addWidget(era_);
    bar->addSpacing(12);
    // Each stretch gets its label, its from-field, a "to" label and its to-field, in that order
    // along the bar.
    const std::pair<const TranslatedText*, std::pair<DateField*, DateField*>> stretches[] = {
        {&texts::kStretchAFrom, {aFrom_, aTo_}}, {&texts::kStretchBFrom, {bFrom_, bTo_}}};
    for (const auto& [label, edits] : stretches) {
        bar->addWidget(new QLabel(*label, this));
        bar->addWidget(edits.first);
        bar->addWidget(new QLabel(texts::kStretchTo, this));
        bar->addWidget(edits.second);
        bar->addSpacing(12);
    }
    bar->addStretch(1);

    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("compare"));
    sentence_ = new QLabel(table_);
    sentence_->setObjectName(QStringLiteral("compareSentence"));
    sentence_->setFont(Tahoma(11, true));
    sentence_->setContentsMargins(4, 2, 4, 4);
    // The sentence goes into the table's own layout, under its rows; the cast assumes that layout
    // is a QVBoxLayout.
    static_cast<QVBoxLayout*>(table_->layout())->addWidget(sentence_);
    table_->setPreferredRows(0);

    plot_ = OverviewPlot(this);
    lineA_ = AddShareLine(plot_, kColourA);
    lineB_ = AddShareLine(plot_, kColourB);
    plot_->xAxis->setLabel(texts::kAxisSpeedIn.arg(UnitLabel(unit())));
    plot_->yAxis->setLabel(texts::kAxisShareOfRaces);
    ShowLegend(plot_);
    // The zoom spans firstBin_..lastBin_ as showShares last set them. The max keeps the span at
    // least InUnit(1, unit()) wide, since both are 0 before any comparison.
    showAll_ = ZoomAlongBottomAxis(
        plot_,
        [this] { return QCPRange(firstBin_, std::max(lastBin_, firstBin_ + dovin::InUnit(1, unit()))); },
        ValueFit::FromZero);
    new PlotMenu(plot_, dialogs(), showAll_);

    split_ = new PaneSplitter(Qt::Vertical, table_, plot_);
    // message_ and split_ take the same space in the column and are shown one at a time.
    comparison_ = split_;
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("compareMessage"));
    message_->setFont(Tahoma(11, true));
    message_->setAlignment(Qt::AlignCenter);
    message_->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(bar);
    column->addWidget(message_, 1);
    column->addWidget(split_, 1);

    // The era box's visibility follows the preset at once, but a comparison only runs after
    // build(), which does the first one itself.
    connect(preset_, &QComboBox::currentIndexChanged, this, [this] {
        era_->setVisible(preset_->currentIndex() == EraAgainstNext);
        if (built())
            applyPreset();
    });
    connect(era_, &QComboBox::currentIndexChanged, this, [this] {
        if (built())
            applyPreset();
    });
    // A hand edit recompares without touching the preset selector, which keeps its index even
    // though the fields no longer hold its dates.
    for (DateField* edit : {aFrom_, aTo_, bFrom_, bTo_})
        connect(edit, &DateField::dateChanged, this, [this] {
            if (built())
                compare();
        });
}

QString OverviewCompareTab::stretchA() const {
    return StretchText(aFrom_, aTo_);
}

QString OverviewCompareTab::stretchB() const {
    return StretchText(bFrom_, bTo_);
}

OverviewTable* OverviewCompareTab::showTable(const std::string& command,
                                             const dovin::CareerOptionValues& values) {
    // Another table's command gets nullptr. This table is returned unchanged when --a or --b is
    // missing, no race is shown, or either stretch fails to parse.
    if (command != table_->entry().command)
        return nullptr;
    const auto a = values.find("a"), b = values.find("b");
    const dovin::RaceList& list = races().races;
    if (a == values.end() || b == values.end() || list.empty())
        return table_;
    const std::optional<dovin::DateSelection> stretchA = dovin::ParseStretch(a->second);
    const std::optional<dovin::DateSelection> stretchB = dovin::ParseStretch(b->second);
    if (!stretchA || !stretchB)
        return table_;
    // The first day is the minimum over all races rather than the front race's day, so the list's
    // order does not matter.
    std::int64_t first = list.front().day();
    for (const dovin::Race& race : list)
        first = std::min(first, race.day());
    const std::int64_t last = dovin::LatestDay(list);
    const std::pair<DateField*, std::int64_t> dates[] = {{aFrom_, stretchA->from.value_or(first)},
                                                         {aTo_, stretchA->to.value_or(last)},
                                                         {bFrom_, stretchB->from.value_or(first)},
                                                         {bTo_, stretchB->to.value_or(last)}};
    // Signals are blocked while the four fields change. This way one comparison runs after all are
    // set, instead of one per field over half-set, possibly reversed stretches.
    for (const auto& [edit, day] : dates) {
        const QSignalBlocker quiet(edit);
        edit->setDate(DateOf(day));
    }
    compare();
    return table_;
}

void OverviewCompareTab::build() {
    // The preset's first comparison runs before the splitter fits its first pane.
    applyPreset();
    split_->fitFirstPaneOnce();
}

// Every preset keeps its stretches inside the range: they end at the range's last race at the
// latest and never start before its first race day, except A of the thirty days and of the
// year, which says the range is too short for the preset.
bool OverviewCompareTab::presetDays(std::int64_t (&days)[4]) const {
    const dovin::RaceList& list = races().races;
    if (list.empty())
        return false;
    std::int64_t first = list.front().day();
    for (const dovin::Race& race : list)
        first = std::min(first, race.day());
    const std::int64_t last = dovin::LatestDay(list);
    switch (preset_->currentIndex()) {
        // B runs from the first day of the last race's year (or from the first race day, if later)
        // to the last race day, and A covers the same calendar days a year earlier. If the last
        // race is on day 70 of its year, B holds days 1 to 70 of that year and A days 1 to 70 of
        // the year before. A's start may then fall before the first race, which applyPreset
        // reports.
        case LastYear: {
            const QDate lastDate = DateOf(last);
            days[2] = std::max(DayOf(QDate(lastDate.year(), 1, 1)), first);
            days[3] = last;
            days[0] = DayOf(DateOf(days[2]).addYears(-1));
            days[1] = DayOf(lastDate.addYears(-1));
            return true;
        }
        case EraAgainstNext: {
            // With no era selected, currentIndex is -1 and the preset gives no dates.
            if (era_->currentIndex() < 0)
                return false;
            const int era = era_->currentData().toInt();
            const dovin::DateSelection a = dovin::EraDates(eras(), era), b = dovin::EraDates(eras(), era + 1);
            // An open start of A becomes the first race day and an open end of B the last one. A's
            // end and B's start are read as closed, and every day is clipped into the range.
            days[0] = a.from ? std::max(*a.from, first) : first;
            days[1] = std::min(*a.to, last);
            days[2] = std::max(*b.from, first);
            days[3] = b.to ? std::min(*b.to, last) : last;
            return true;
        }
        default:
            break;
    }
    // The thirty-days preset takes both stretches from DefaultStretches, which the dashboard's
    // thirty-days card also uses; all four ends are read as closed.
    const auto [a, b] = dovin::DefaultStretches(races());
    days[0] = *a.from;
    days[1] = *a.to;
    days[2] = *b.from;
    days[3] = *b.to;
    return true;
}

// The preset's dates in the four fields, then one comparison, unless the range is too short
// for the preset: A starts before the range's first race day, a stretch is turned around by
// the range's ends, or A holds no race.
void OverviewCompareTab::applyPreset() {
    // This is checked before presetDays, which would only return false here and leave the fields
    // as they were.
    if (preset_->currentIndex() == EraAgainstNext && era_->count() == 0) {
        message_->setText(texts::kNoErasToCompare);
        message_->show();
        split_->hide();
        return;
    }
    std::int64_t days[4];
    // Without preset dates (no races, or no era selected), the fields keep their dates and
    // compare() reports on them.
    if (!presetDays(days))
        return compare();
    DateField* const edits[] = {aFrom_, aTo_, bFrom_, bTo_};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(edits[i]);
        edits[i]->setDate(DateOf(days[i]));
    }
    // presetDays returned true, so the list holds at least one race and front() is valid.
    const dovin::RaceList& list = races().races;
    std::int64_t first = list.front().day();
    for (const dovin::Race& race : list)
        first = std::min(first, race.day());
    dovin::DateSelection a;
    a.from = days[0];
    a.to = days[1];
    // Three cases mean the range is too short: A starts before the first race day, a stretch ends
    // before it starts, or A holds no race. The message names the preset rather than a stretch.
    if (days[0] < first || days[0] > days[1] || days[2] > days[3] ||
        dovin::SelectRaces(races(), a).races.empty()) {
        message_->setText(texts::kRangeTooShortForPreset);
        message_->show();
        split_->hide();
        return;
    }
    compare();
}

void OverviewCompareTab::compare() {
    auto showMessage = [this](const QString& text) {
        message_->setText(text);
        message_->show();
        split_->hide();
    };
    // Reading the stretches back from the fields means the table, sentence and chart all describe
    // exactly what the fields show.
    const std::string a = stretchA().toStdString(), b = stretchB().toStdString();
    const std::pair<const std::string*, QString> stretches[] = {{&a, QStringLiteral("A")},
                                                                {&b, QStringLiteral("B")}};
    std::vector<dovin::AnalysedRaces> selected;
    for (const auto& [text, name] : stretches) {
        const std::optional<dovin::DateSelection> stretch = dovin::ParseStretch(*text);
        // A stretch that does not parse is reported as being in the wrong order, naming A or B;
        // the first failing stretch stops the comparison.
        if (!stretch)
            return showMessage(texts::kStretchWrongOrder.arg(name));
        selected.push_back(dovin::SelectRaces(races(), *stretch));
        if (selected.back().races.empty())
            return showMessage(ShownText(dovin::texts::kStretchEmptyPrefix) + name +
                               ShownText(dovin::texts::kStretchEmptySuffix));
    }
    try {
        // Built as the list builds it for the command line, so that the save writes its bytes.
        table_->setTable(dovin::CareerTableNamed("compare").build(races(), withUnit({{"a", a}, {"b", b}})));
    } catch (const std::exception& e) {
        // An exception while building goes to an error dialog. The empty message then hides the
        // splitter, so no earlier comparison stays on screen.
        dialogs().error(this, ShownText(e.what()));
        return showMessage(QString());
    }
    // Both selections are non-empty here, which the figures and showShares need.
    const dovin::StretchFigures figuresA = dovin::FindStretchFigures(selected[0].races);
    const dovin::StretchFigures figuresB = dovin::FindStretchFigures(selected[1].races);
    sentence_->setText(CompareSentence(dovin::MeanSpeedDifference(figuresA, figuresB), unit()));
    showShares(selected[0].races, selected[1].races);
    message_->hide();
    split_->show();
}

// Each stretch's races per bin as a share of its own races, on the bins of both stretches.
void OverviewCompareTab::showShares(const dovin::RaceList& a, const dovin::RaceList& b) {
    // Keyed by bin, with A's count in first and B's in second; the map keeps bins in order. Both
    // lists are non-empty when compare() calls this, so counts has at least one bin for begin()
    // and rbegin().
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> counts;
    for (const dovin::Race& race : a)
        ++counts[BinOf(race.speed)].first;
    for (const dovin::Race& race : b)
        ++counts[BinOf(race.speed)].second;
    const std::int64_t first = counts.begin()->first, last = counts.rbegin()->first;
    QVector<double> keys, sharesA, sharesB;
    // Every bin from the lowest to the highest is walked, empty ones included, so a gap drops to
    // zero instead of being bridged by a step.
    for (std::int64_t bin = first; bin <= last; bin += kBinWidth) {
        const auto found = counts.find(bin);
        std::pair<std::int64_t, std::int64_t> n{0, 0};
        if (found != counts.end())
            n = found->second;
        keys << dovin::InUnit(static_cast<double>(bin), unit());
        // A share is a percentage of its own stretch: one race of A's four in a bin gives 25.
        sharesA << 100.0 * static_cast<double>(n.first) / static_cast<double>(a.size());
        sharesB << 100.0 * static_cast<double>(n.second) / static_cast<double>(b.size());
    }
    // The last step ends where its bin does.
    keys << dovin::InUnit(static_cast<double>(last + kBinWidth), unit());
    // Repeating the last share at the closing key lets the left-step line draw the last bin at its
    // full width.
    sharesA << sharesA.back();
    sharesB << sharesB.back();
    lineA_->setData(keys, sharesA, /*alreadySorted*/ true);
    lineB_->setData(keys, sharesB, /*alreadySorted*/ true);
    lineA_->setName(RacesLegend(QStringLiteral("A"), a.size()));
    lineB_->setName(RacesLegend(QStringLiteral("B"), b.size()));
    // Kept for showAll_, which zooms from the first bin's start to the last bin's end.
    firstBin_ = dovin::InUnit(static_cast<double>(first), unit());
    lastBin_ = dovin::InUnit(static_cast<double>(last + kBinWidth), unit());
    showAll_();
}

}  // namespace dovin::ui
