/*
 * Fills the dashboard's accuracy card from the recent accuracy found in the analysed races. The
 * headline is the last stretch's mean error percent. The line below either compares that stretch
 * with the one before it, or, when there is no earlier stretch, gives the error-free share and the
 * race count against the 200 needed. Percentages are shown with two decimals, and race counts with
 * the Russian count form of the noun.
 */
#include "DashboardAccuracyCard.h"

#include <cmath>

#include "AccuracyTexts.h"
#include "CountWords.h"
#include "WindowLanguage.h"
#include "DashboardTexts.h"
#include "Formats.h"
#include "OverviewDashboardTab.h"
#include "RecentAccuracy.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

QString Percent(double value) {
    return ShownValue(dovin::FormatFixed(value, 2));
}

QString RaceCount(std::int64_t n) {
    const QString number = ShownValue(dovin::GroupedDigits(n));
    // CountFormOf picks the noun's form. Many breaks out to the return after the switch, which
    // also serves any other value.
    switch (dovin::CountFormOf(n)) {
        case dovin::CountForm::One:
            return number + QLatin1Char(' ') + texts::kRaceOne;
        case dovin::CountForm::Few:
            return number + QLatin1Char(' ') + texts::kRaceFew;
        case dovin::CountForm::Many:
            break;
    }
    return number + QLatin1Char(' ') + texts::kRaceMany;
}

// As the comparison's sentence: within chance where the interval holds 0.
QString DifferenceSentence(const dovin::RecentAccuracy& recent) {
    if (recent.interval && recent.interval->first <= 0 && recent.interval->second >= 0)
        return texts::kWithinChance;
    // Otherwise the sign of the difference picks fewer or more and its absolute value is shown.
    // Without an interval, the text adds that there were too few races to give one.
    const QString amount = Percent(std::abs(*recent.difference));
    QString text = (*recent.difference < 0 ? texts::kAccuracyFewer : texts::kAccuracyMore).arg(amount);
    if (recent.interval)
        return text + texts::kDifferenceInterval.arg(Percent(recent.interval->first), Percent(recent.interval->second));
    return text + texts::kTooFewForInterval;
}

}  // namespace

void ShowAccuracyCard(DashboardCard* card, const dovin::AnalysedRaces& races, bool rangeIsPart) {
    const dovin::RecentAccuracy recent = dovin::FindRecentAccuracy(races);
    const dovin::AccuracyStretch& last = recent.last;
    if (!last.errorPercent.mean) {  // no race: the tab shows none either
        card->setFigures(texts::kDaysNone, QString());
        return;
    }
    const QString headline = texts::kAccuracyHeadline.arg(Percent(*last.errorPercent.mean));
    // Without a previous stretch there is no comparison, only the error-free share and the race
    // count.
    if (!recent.previous) {
        const std::int64_t count = static_cast<std::int64_t>(races.races.size());
        // At least kRecentAccuracyRaces races name the stretch as the last 100; fewer name them
        // all with their count. The range's wording is used where the range is part of the races.
        // .arg binds only to the fewer-races branch.
        const QString which = static_cast<std::size_t>(count) >= dovin::kRecentAccuracyRaces
                                  ? (rangeIsPart ? texts::kAccuracyLast100InRange : texts::kAccuracyLast100)
                                  : (rangeIsPart ? texts::kAccuracyAllInRange : texts::kAccuracyAll)
                                        .arg(RaceCount(count));
        card->setFigures(headline, texts::kAccuracyNeeds200.arg(which, Percent(last.errorFreeShare()),
                                                                 ShownValue(dovin::GroupedDigits(count))));
        return;
    }
    card->setFigures(headline,
                     texts::kAccuracyAgainst.arg(rangeIsPart ? texts::kAccuracyLast100InRange : texts::kAccuracyLast100,
                                                 Percent(last.errorFreeShare()),
                                                 Percent(*recent.previous->errorPercent.mean),
                                                 Percent(recent.previous->errorFreeShare()), DifferenceSentence(recent)));
}

}  // namespace dovin::ui
