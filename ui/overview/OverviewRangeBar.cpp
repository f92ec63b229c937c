/*
 * A bar of combo boxes and date fields whose state becomes a DateSelection for the tabs and a
 * RangeChoice kept in the settings. offer fills the years, the dates and the sources from the
 * races and restores a kept choice with every signal blocked. setEras rebuilds the era list and
 * keeps the chosen era by its first day, and chooseEra and chooseDates apply a click from a tab
 * with a single changed signal. The items of range_, kChoiceKeys and the Choice enum must stay in
 * the same order, because one index serves all three. An era item's data is -1 for the era before
 * the first boundary; otherwise it indexes eras_.
 */
#include "OverviewRangeBar.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "Calendar.h"
#include "CareerTexts.h"
#include "CountWords.h"
#include "DateField.h"
#include "Eras.h"
#include "Hints.h"
#include "SpeedUnitView.h"
#include "TextCodec.h"
#include "UiTexts.h"
#include "UnitTexts.h"
#include "WindowLanguage.h"

namespace dovin::ui {

namespace {

// The one format used both to write the dates into RangeChoice and to read them back.
const QString kRangeDateFormat = QStringLiteral("dd.MM.yyyy");
// The settings keep a key rather than an index.
const char* const kChoiceKeys[] = {"all", "7", "30", "365", "year", "era", "fromto"};
// The key of the era before the first boundary; every other era is kept by its boundary's date
// text.
const QString kFirstEra = QStringLiteral("before");

QString SourceLabel(dovin::RaceSource source) {
    switch (source) {
        case dovin::RaceSource::Monkeytype:
            return texts::kSourceMonkeytype;
        case dovin::RaceSource::Keybr:
            return texts::kSourceKeybr;
        default:
            return texts::kSourceGame;
    }
}

QDate QDateOfDay(std::int64_t day) {
    const dovin::CivilDate date = dovin::DateOfDay(day);
    return QDate(date.year, date.month, date.day);
}

std::int64_t DayOfQDate(const QDate& date) {
    return dovin::DayNumber(dovin::CivilDate{date.year(), date.month(), date.day()});
}

}  // namespace

OverviewRangeBar::OverviewRangeBar(QWidget* parent) : QWidget(parent) {
    range_ = new QComboBox(this);
    range_->setObjectName(QStringLiteral("overviewRange"));
    // This order must match kChoiceKeys and Choice.
    range_->addItems({texts::kRangeAllRaces, texts::kRangeLast7Days, texts::kRangeLast30Days,
                      texts::kRangeLast365Days, texts::kRangeYear, texts::kRangeEra, texts::kRangeDates});
    year_ = new QComboBox(this);
    era_ = new QComboBox(this);
    era_->setObjectName(QStringLiteral("overviewRangeEra"));
    era_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    from_ = new DateField(this);
    to_ = new DateField(this);
    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("overviewSource"));
    source_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    source_->hide();
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("overviewUnit"));
    for (const dovin::SpeedUnit unit : {dovin::SpeedUnit::Cpm, dovin::SpeedUnit::Wpm, dovin::SpeedUnit::Cps})
        unit_->addItem(UnitLabel(unit), QString::fromUtf8(dovin::SpeedUnitName(unit)));
    SetHint(unit_, texts::kUnitHint);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(texts::kRangeBarLabel, this));
    row->addWidget(range_);
    row->addWidget(year_);
    row->addWidget(era_);
    row->addWidget(from_);
    row->addWidget(to_);
    row->addWidget(source_);
    row->addStretch(1);
    auto* unitLabel = new QLabel(ShownText(dovin::texts::kOptionSpeedUnit), this);
    SetHint(unitLabel, texts::kUnitHint);
    row->addWidget(unitLabel);
    row->addWidget(unit_);
    // The first item added becomes current, so at start only the fields of "all races" show, which
    // is none.
    showFieldsOfChoice();

    connect(range_, &QComboBox::currentIndexChanged, this, [this] {
        showFieldsOfChoice();
        emit changed();
    });
    connect(year_, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
    connect(era_, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
    connect(from_, &DateField::dateChanged, this, [this] { emit changed(); });
    connect(to_, &DateField::dateChanged, this, [this] { emit changed(); });
    // A unit change goes out on its own signal, not on changed.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] { emit unitChanged(); });
}

dovin::SpeedUnit OverviewRangeBar::unit() const {
    // A missing or unknown name falls back to Cpm.
    return dovin::SpeedUnitFromName(unit_->currentData().toString().toStdString())
        .value_or(dovin::SpeedUnit::Cpm);
}

void OverviewRangeBar::setUnit(dovin::SpeedUnit unit) {
    const QSignalBlocker quiet(unit_);
    // A unit not in the list gives findData -1, which leaves no item current.
    unit_->setCurrentIndex(unit_->findData(QString::fromUtf8(dovin::SpeedUnitName(unit))));
}

void OverviewRangeBar::showFieldsOfChoice() {
    const int choice = range_->currentIndex();
    year_->setVisible(choice == kYear);
    era_->setVisible(choice == kEra);
    from_->setVisible(choice == kFromTo);
    to_->setVisible(choice == kFromTo);
}

void OverviewRangeBar::offer(const dovin::AnalysedRaces& whole, const RangeChoice& kept) {
    // The blockers keep the refills and the restored choice from emitting changed; they are
    // released when offer returns.
    const QSignalBlocker blockRange(range_), blockYear(year_), blockEra(era_), blockFrom(from_), blockTo(to_),
        blockSource(source_);
    std::set<int> years;
    std::int64_t first = 0, last = 0;
    std::size_t sources[dovin::kRaceSourceCount] = {};
    for (const dovin::Race& race : whole.races) {
        // Races are counted per source, indexed by the enum's value.
        ++sources[static_cast<int>(race.source)];
        const std::int64_t day = race.day();
        // An empty year set marks the first race, so first and last start from it.
        if (years.empty() || day < first)
            first = day;
        if (years.empty() || day > last)
            last = day;
        years.insert(dovin::DateOfDay(day).year);
    }
    year_->clear();
    for (int year : years)
        year_->addItem(QString::number(year), year);
    if (!years.empty()) {
        from_->setDate(QDateOfDay(first));
        to_->setDate(QDateOfDay(last));
        // The latest year is the default.
        year_->setCurrentIndex(year_->count() - 1);
    }

    source_->clear();
    // The box is filled only when two or more sources have races; otherwise it stays empty and is
    // hidden below.
    if (std::count_if(std::begin(sources), std::end(sources), [](std::size_t n) { return n > 0; }) > 1) {
        // The data -1 stands for every source, which chosenSource turns into none.
        source_->addItem(texts::kSourceAll, -1);
        for (int i = 0; i < dovin::kRaceSourceCount; ++i)
            if (sources[i] > 0)
                source_->addItem(texts::kSourceCounted.arg(SourceLabel(static_cast<dovin::RaceSource>(i)),
                                                          ShownValue(dovin::GroupedDigits(static_cast<std::int64_t>(sources[i])))),
                                 i);
        // Starting at 1 skips "all"; when no source matches the kept one, "all" stays current.
        for (int i = 1; i < source_->count(); ++i)
            if (kept.source == QLatin1String(dovin::SourceName(
                                   static_cast<dovin::RaceSource>(source_->itemData(i).toInt()))))
                source_->setCurrentIndex(i);
    }
    source_->setVisible(source_->count() > 0);

    // An unknown key leaves the range as it was.
    for (int i = 0; i < static_cast<int>(std::size(kChoiceKeys)); ++i)
        if (kept.range == QLatin1String(kChoiceKeys[i]))
            range_->setCurrentIndex(i);
    const int keptYear = year_->findData(kept.year);
    if (keptYear >= 0)
        year_->setCurrentIndex(keptYear);
    // The eras are not rebuilt here: the kept era is matched against the items setEras last put
    // in, by the same key choice() writes.
    for (int i = 0; i < era_->count(); ++i)
        if (kept.era == (era_->itemData(i).toInt() < 0 ? kFirstEra
                                                     : QString::fromStdString(dovin::DateText(dovin::DateOfDay(
                                                           eras_[static_cast<std::size_t>(era_->itemData(i).toInt())].day)))))
            era_->setCurrentIndex(i);
    // Empty or malformed kept dates come out invalid and leave the races' first and last day.
    const QDate keptFrom = QDate::fromString(kept.from, kRangeDateFormat);
    const QDate keptTo = QDate::fromString(kept.to, kRangeDateFormat);
    if (keptFrom.isValid())
        from_->setDate(keptFrom);
    if (keptTo.isValid())
        to_->setDate(keptTo);
    showFieldsOfChoice();
}

RangeChoice OverviewRangeBar::choice() const {
    RangeChoice choice;
    // The max guards the -1 index of a box with no current item.
    choice.range = QLatin1String(kChoiceKeys[std::max(range_->currentIndex(), 0)]);
    if (year_->currentIndex() >= 0)
        choice.year = year_->currentData().toInt();
    if (era_->currentIndex() >= 0) {
        const int era = era_->currentData().toInt();
        choice.era = era < 0 ? kFirstEra
                             : QString::fromStdString(
                                   dovin::DateText(dovin::DateOfDay(eras_[static_cast<std::size_t>(era)].day)));
    }
    // The dates are kept whatever the range, so they come back when "from-to" is chosen again.
    choice.from = from_->date().toString(kRangeDateFormat);
    choice.to = to_->date().toString(kRangeDateFormat);
    if (const std::optional<dovin::RaceSource> source = chosenSource())
        choice.source = QLatin1String(dovin::SourceName(*source));
    return choice;
}

void OverviewRangeBar::setEras(const std::vector<dovin::EraBoundary>& eras) {
    // The era chosen is known by its first day, which edits of the others leave alone.
    std::optional<std::int64_t> keptStart;
    // Set when the kept era is the one before the first boundary, which has no day of its own.
    bool keptFirst = false;
    if (era_->currentIndex() >= 0) {
        const int era = era_->currentData().toInt();
        keptFirst = era < 0;
        if (!keptFirst)
            keptStart = eras_[static_cast<std::size_t>(era)].day;
    }
    // Comparing the dates before and after means an edit that leaves the chosen era's dates
    // unchanged emits nothing.
    const dovin::DateSelection before = selection();
    {
        const QSignalBlocker quiet(era_);
        eras_ = eras;
        era_->clear();
        // Without boundaries the box stays empty; otherwise one item for -1 and one for each
        // boundary.
        if (!eras_.empty())
            for (int era = -1; era < static_cast<int>(eras_.size()); ++era)
                era_->addItem(FromCp1251(dovin::EraName(eras_, era)), era);
        // When the kept era is gone, the first item added, the era before the first boundary,
        // stays current.
        for (int i = 0; i < era_->count(); ++i) {
            const int era = era_->itemData(i).toInt();
            if ((keptFirst && era < 0) ||
                (keptStart && era >= 0 && eras_[static_cast<std::size_t>(era)].day == *keptStart))
                era_->setCurrentIndex(i);
        }
    }
    const dovin::DateSelection after = selection();
    if (range_->currentIndex() == kEra && (before.from != after.from || before.to != after.to))
        emit changed();
}

void OverviewRangeBar::chooseEra(int era) {
    const int at = era_->findData(era);
    // An era the box does not offer is ignored.
    if (at < 0)
        return;
    // Both index changes are silenced so that the choice goes out as one changed signal.
    const QSignalBlocker quietRange(range_), quietEra(era_);
    range_->setCurrentIndex(kEra);
    era_->setCurrentIndex(at);
    showFieldsOfChoice();
    emit changed();
}

void OverviewRangeBar::chooseDates(std::int64_t from, std::int64_t to) {
    {
        // The three edits are silenced, and a single changed follows once the blockers are
        // released.
        const QSignalBlocker quietRange(range_), quietFrom(from_), quietTo(to_);
        range_->setCurrentIndex(kFromTo);
        from_->setDate(QDateOfDay(from));
        to_->setDate(QDateOfDay(to));
        showFieldsOfChoice();
    }
    emit changed();
}

std::optional<dovin::RaceSource> OverviewRangeBar::chosenSource() const {
    // No current item, or the "all" item with data -1, means every source.
    if (source_->currentIndex() < 0 || source_->currentData().toInt() < 0)
        return std::nullopt;
    return static_cast<dovin::RaceSource>(source_->currentData().toInt());
}

QString OverviewRangeBar::chosenSourceName() const {
    const std::optional<dovin::RaceSource> source = chosenSource();
    return source ? SourceLabel(*source) : QString();
}

// The last N days set only days; a year runs from 1 January to 31 December of the year chosen;
// "all" leaves the dates unset.
dovin::DateSelection OverviewRangeBar::selection() const {
    dovin::DateSelection selection;
    switch (range_->currentIndex()) {
        case kLast7:
            selection.days = 7;
            break;
        case kLast30:
            selection.days = 30;
            break;
        case kLast365:
            selection.days = 365;
            break;
        case kYear:
            if (year_->currentIndex() >= 0) {
                const int year = year_->currentData().toInt();
                selection.from = dovin::DayNumber(dovin::CivilDate{year, 1, 1});
                selection.to = dovin::DayNumber(dovin::CivilDate{year, 12, 31});
            }
            break;
        case kEra:
            if (era_->currentIndex() >= 0)
                selection = dovin::EraDates(eras_, era_->currentData().toInt());
            break;
        case kFromTo:
            selection.from = DayOfQDate(from_->date());
            selection.to = DayOfQDate(to_->date());
            break;
        default:
            break;
    }
    // The era's dates take the whole selection: the source goes on after them.
    selection.source = chosenSource();
    return selection;
}

}  // namespace dovin::ui
