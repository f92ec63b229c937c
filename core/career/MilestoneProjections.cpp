/*
 * Projects when a range's next milestones should be reached: the next race count, the next
 * 100-race average step and the next best-speed step. The pace is the number of races run in the
 * last kProjectionDays days up to the latest race date. It turns a remaining race count into days
 * and dates by ceiling division. The trend is a least-squares line through rolling 100-race speed
 * sums over the latest positions, computed in 128-bit integers. The average and speed projections
 * are answered only when that line rises. NextMilestones gathers the three projections that exist,
 * in the order speed, average, race count.
 */
#include "MilestoneProjections.h"

#include <algorithm>

#include "Arithmetic.h"
#include "Calendar.h"
#include "CareerTexts.h"
#include "CountWords.h"
#include "Formats.h"
#include "MilestonesTable.h"
#include "Numbers.h"

namespace dovin {

namespace {

using Wide = __int128;

Wide CeilDiv(Wide a, Wide b) {  // a ≥ 0, b > 0
    // Rounds up, so a projection never falls short. For example, 7500 ⁄ 60 gives 125, and 7501 ⁄
    // 60 gives 126.
    return (a + b - 1) / b;
}

const std::string& RacesNominative(std::int64_t n) {
    // The word form is chosen by CountFormOf, which is applied to the number itself.
    switch (CountFormOf(n)) {
        case CountForm::One:
            return texts::kRaceOne;
        case CountForm::Few:
            return texts::kRaceFew;
        case CountForm::Many:
            break;
    }
    return texts::kRaceMany;
}

const std::string& RacesGenitive(std::int64_t n) {
    return CountFormOf(n) == CountForm::One ? texts::kRaceGenitiveOne : texts::kRaceGenitiveMany;
}

const std::string& DaysGenitive(std::int64_t n) {
    return CountFormOf(n) == CountForm::One ? texts::kDayGenitiveOne : texts::kDayGenitiveMany;
}

// "30 заездах", "1 заезде", and for a fractional pace "1,37 заезда".
std::string PaceText(std::int64_t racesIn30Days) {
    // A whole number of races per day is written as an integer. Otherwise the 30-day count is
    // divided out to two decimals: 60 gives 2 a day, and 41 gives 1.37.
    if (racesIn30Days % kProjectionDays == 0) {
        const std::int64_t perDay = racesIn30Days / kProjectionDays;
        const std::string& word = CountFormOf(perDay) == CountForm::One ? texts::kRacePrepositionalOne
                                                                        : texts::kRacePrepositionalMany;
        return GroupedDigits(perDay) + " " + word;
    }
    return GroupedDigits(FormatFixed(ExactMean(racesIn30Days, kProjectionDays), 2)) + " " +
           texts::kRaceGenitiveOne;
}

// The latest race date of the range and the races of the 30 days ending on it.
struct Pace {
    std::int64_t latest = 0;
    std::int64_t racesInLast30Days = 0;
};

Pace PaceOf(const AnalysedRaces& view) {
    Pace pace;
    if (view.races.empty())
        return pace;
    pace.latest = view.races.front().day();
    for (const Race& race : view.races)
        pace.latest = std::max(pace.latest, race.day());
    for (const Race& race : view.races)
        pace.racesInLast30Days += race.day() > pace.latest - kProjectionDays;
    return pace;
}

// The day `races` more races are run at the pace, if there is one.
std::optional<std::int64_t> DayAfterRaces(const Pace& pace, std::int64_t races) {
    if (pace.racesInLast30Days == 0)
        return std::nullopt;
    // The date comes from the pace ratio: 100 more races at 60 races per 30 days gives latest +
    // 50.
    return pace.latest +
           static_cast<std::int64_t>(CeilDiv(Wide(races) * kProjectionDays, pace.racesInLast30Days));
}

// ", около 14.05.2026", or nothing without a day.
std::string DateSuffix(const std::optional<std::int64_t>& day) {
    return day ? texts::kProjectDateAbout + DateText(DateOfDay(*day)) : std::string();
}

// The least-squares line of the 100-race sums over the last range positions (x = 0 …
// n − 1 from `first`): slope = num / den in sums per race.
struct Trend {
    std::int64_t first = 0;
    std::int64_t n = 0;
    std::int64_t lastSum = 0;
    Wide sumX = 0, sumXX = 0, sumY = 0, sumXY = 0;
    Wide num = 0, den = 0;
};

Trend TrendOf(const RaceList& races) {  // at least kAverageRaces races
    Trend t;
    const auto count = static_cast<std::int64_t>(races.size());
    // The first fitted position is the first one with a full 100-race window behind it, or the
    // first of the last kTrendRaces positions if that is later.
    t.first = std::max(kAverageRaces - 1, count - kTrendRaces);
    t.n = count - t.first;
    std::int64_t sum = 0;
    // Primes the sum with the kAverageRaces − 1 races before first, so that adding race first
    // completes its window.
    for (std::int64_t i = t.first - kAverageRaces + 1; i < t.first; ++i)
        sum += races[i].speed;
    for (std::int64_t x = 0; x < t.n; ++x) {
        const std::int64_t i = t.first + x;
        sum += races[i].speed;
        if (x > 0)
            sum -= races[i - kAverageRaces].speed;
        t.sumY += sum;
        t.sumXY += Wide(x) * sum;
    }
    t.lastSum = sum;
    // These are closed forms of Σx and Σx² for x = 0 … n − 1, so the x values need no loop.
    t.sumX = Wide(t.n) * (t.n - 1) / 2;
    t.sumXX = Wide(t.n - 1) * t.n * (2 * t.n - 1) / 6;
    // num and den are the slope's numerator and denominator, both scaled by n, so num ⁄ den is the
    // fitted rise of the sum per race.
    t.num = Wide(t.n) * t.sumXY - t.sumX * t.sumY;
    t.den = Wide(t.n) * t.sumXX - t.sumX * t.sumX;
    return t;
}

bool Rising(const Trend& t) {
    // den is positive only when n ≥ 2, so a single fitted point never counts as rising.
    return t.den > 0 && t.num > 0;
}

}  // namespace

RaceCountProjection ProjectRaceCount(const AnalysedRaces& view) {
    RaceCountProjection p;
    const auto count = static_cast<std::int64_t>(view.races.size());
    for (std::int64_t k : kRaceCountMilestones) {
        // Takes the first milestone in the list that is above the current count; if none is,
        // target stays empty.
        if (k > count) {
            p.target = k;
            break;
        }
    }
    if (!p.target) {
        p.text = texts::kProjectAllRaceCountsReached;
        return p;
    }
    p.remaining = *p.target - count;
    const Pace pace = PaceOf(view);
    p.racesInLast30Days = pace.racesInLast30Days;
    p.text = texts::kProjectTo + IntText(*p.target) + texts::kProjectOrdinalRace +
             GroupedDigits(p.remaining) + " " + RacesNominative(p.remaining);
    if (p.racesInLast30Days == 0) {
        p.text += texts::kProjectNoPace;
        return p;
    }
    // For example, 250 races remaining at 60 races in 30 days gives ceil(7500 ⁄ 60) = 125 days.
    p.days = static_cast<std::int64_t>(CeilDiv(Wide(p.remaining) * kProjectionDays, p.racesInLast30Days));
    p.day = pace.latest + *p.days;
    p.text += texts::kProjectAbout + GroupedDigits(*p.days) + " " + DaysGenitive(*p.days) +
              texts::kProjectAtPace + PaceText(p.racesInLast30Days) + texts::kProjectPerDay + DateSuffix(p.day);
    return p;
}

AverageProjection ProjectAverage(const AnalysedRaces& view, SpeedUnit speedUnit) {
    AverageProjection p;
    const RaceList& races = view.races;
    const auto count = static_cast<std::int64_t>(races.size());
    if (count < kAverageRaces) {
        p.text = texts::kProjectAverageUndefined;
        return p;
    }
    p.defined = true;
    const Trend t = TrendOf(races);
    p.fitFirst = static_cast<std::int32_t>(t.first);
    p.fitLast = static_cast<std::int32_t>(count - 1);
    p.currentSum = t.lastSum;
    const Wide num = t.num, den = t.den, n = t.n;
    if (den > 0) {
        // The sums cover 100 races, so dividing by 100 turns the fitted sum line into a mean line:
        // the slope per race and the intercept at fitFirst. Without a slope, the current mean is
        // used flat.
        p.slope = static_cast<double>(num) / (100.0 * static_cast<double>(den));
        p.valueAtFitFirst =
            static_cast<double>(t.sumY * t.sumXX - t.sumX * t.sumXY) / (100.0 * static_cast<double>(den));
    } else {
        p.valueAtFitFirst = static_cast<double>(t.lastSum) / 100.0;
    }

    const std::int64_t step = MilestoneStep(speedUnit);
    // Targets the next multiple of step strictly above the current mean. With step 50, a sum of
    // 41230 (mean 412.3) gives floor(41230 ⁄ 5000) + 1 = 9, so the target is 450.
    p.target = (FloorDiv(p.currentSum, kAverageRaces * step) + 1) * step;
    // Continuing the example, 45000 − 41230 = 3770, which is 37.70 below the target.
    const std::int64_t short100 = kAverageRaces * p.target - p.currentSum;  // 100 · (target − A), above 0
    p.text = texts::kProjectAverageTo + IntText(p.target / CpmPerUnit(speedUnit)) +
             texts::kProjectAverageShort + FormatSpeed(ExactMean(short100, kAverageRaces), speedUnit);
    if (!Rising(t)) {
        p.text += texts::kProjectNotReached;
        return p;
    }
    // The sum needs to rise by short100 at num ⁄ den a race, so the race count is ceil(short100 ·
    // den ⁄ num).
    p.races = static_cast<std::int64_t>(CeilDiv(Wide(short100) * den, num));
    p.day = DayAfterRaces(PaceOf(view), *p.races);
    const auto fitted = static_cast<std::int64_t>(n);
    p.text += texts::kProjectAbout + GroupedDigits(*p.races) + " " + RacesGenitive(*p.races) +
              texts::kProjectAtGrowth +
              FormatSpeed(static_cast<double>(num) / static_cast<double>(den), speedUnit) +
              texts::kProjectPerHundred + GroupedDigits(fitted) + " " + RacesGenitive(fitted) +
              DateSuffix(p.day);
    return p;
}

SpeedStepProjection ProjectSpeedStep(const AnalysedRaces& view, SpeedUnit unit) {
    SpeedStepProjection p;
    const RaceList& races = view.races;
    if (races.empty())
        return p;
    p.defined = true;
    p.best = races.front().speed;
    for (const Race& race : races)
        p.best = std::max<std::int64_t>(p.best, race.speed);
    const std::int64_t step = MilestoneStep(unit);
    // The target is the next step strictly above the best speed, even when the best already sits
    // exactly on a step.
    p.target = (FloorDiv(p.best, step) + 1) * step;
    // Below kAverageRaces races there is no trend, so only the best speed and the target are
    // reported.
    if (static_cast<std::int64_t>(races.size()) < kAverageRaces)
        return p;
    const Trend t = TrendOf(races);
    if (!Rising(t))
        return p;
    // The mean grows by num / (100 · den) a race.
    p.races = static_cast<std::int64_t>(CeilDiv(Wide(p.target - p.best) * kAverageRaces * t.den, t.num));
    p.day = DayAfterRaces(PaceOf(view), *p.races);
    return p;
}

std::vector<ProjectedMilestone> NextMilestones(const AnalysedRaces& view, SpeedUnit unit) {
    std::vector<ProjectedMilestone> next;
    // Each milestone is appended only when its projection exists; its day may still be empty.
    if (const SpeedStepProjection speed = ProjectSpeedStep(view, unit); speed.defined)
        next.push_back({MilestoneKind::Speed, speed.target, speed.day});
    if (const AverageProjection average = ProjectAverage(view, unit); average.defined)
        next.push_back({MilestoneKind::Average, average.target, average.day});
    if (const RaceCountProjection count = ProjectRaceCount(view); count.target)
        next.push_back({MilestoneKind::RaceCount, *count.target, count.day});
    return next;
}

}  // namespace dovin
