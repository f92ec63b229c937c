#include "MilestoneProjections.h"

#include <algorithm>

#include "Arithmetic.h"
#include "CountWords.h"
#include "Formats.h"
#include "MilestonesTable.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

using Wide = __int128;

Wide CeilDiv(Wide a, Wide b) {  // a ≥ 0, b > 0
    return (a + b - 1) / b;
}

const std::string& RacesNominative(std::int64_t n) {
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
    if (racesIn30Days % kProjectionDays == 0) {
        const std::int64_t perDay = racesIn30Days / kProjectionDays;
        const std::string& word = CountFormOf(perDay) == CountForm::One ? texts::kRacePrepositionalOne
                                                                        : texts::kRacePrepositionalMany;
        return GroupedDigits(perDay) + " " + word;
    }
    return GroupedDigits(FormatFixed(ExactMean(racesIn30Days, kProjectionDays), 2)) + " " +
           texts::kRaceGenitiveOne;
}

}  // namespace

RaceCountProjection ProjectRaceCount(const AnalysedRaces& view) {
    RaceCountProjection p;
    const auto count = static_cast<std::int64_t>(view.races.size());
    for (std::int64_t k : kRaceCountMilestones) {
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
    if (count > 0) {
        std::int64_t latest = view.races.front().day();
        for (const Race& race : view.races)
            latest = std::max(latest, race.day());
        for (const Race& race : view.races)
            p.racesInLast30Days += race.day() > latest - kProjectionDays;
    }
    p.text = texts::kProjectTo + IntText(*p.target) + texts::kProjectOrdinalRace +
             GroupedDigits(p.remaining) + " " + RacesNominative(p.remaining);
    if (p.racesInLast30Days == 0) {
        p.text += texts::kProjectNoPace;
        return p;
    }
    p.days = static_cast<std::int64_t>(CeilDiv(Wide(p.remaining) * kProjectionDays, p.racesInLast30Days));
    p.text += texts::kProjectAbout + GroupedDigits(*p.days) + " " + DaysGenitive(*p.days) +
              texts::kProjectAtPace + PaceText(p.racesInLast30Days) + texts::kProjectPerDay;
    return p;
}

AverageProjection ProjectAverage(const AnalysedRaces& view) {
    AverageProjection p;
    const RaceList& races = view.races;
    const auto count = static_cast<std::int64_t>(races.size());
    if (count < kAverageRaces) {
        p.text = texts::kProjectAverageUndefined;
        return p;
    }
    p.defined = true;
    const std::int64_t first = std::max(kAverageRaces - 1, count - kTrendRaces);
    const std::int64_t n = count - first;
    p.fitFirst = static_cast<std::int32_t>(first);
    p.fitLast = static_cast<std::int32_t>(count - 1);

    // Least squares over x = 0 … n − 1 and y = the 100-race sums, in exact integers:
    // slope = num / den in sums per race, num / (100 · den) in A per race.
    std::int64_t sum = 0;
    for (std::int64_t i = first - kAverageRaces + 1; i < first; ++i)
        sum += races[i].speed;
    Wide sumY = 0, sumXY = 0;
    for (std::int64_t x = 0; x < n; ++x) {
        const std::int64_t i = first + x;
        sum += races[i].speed;
        if (x > 0)
            sum -= races[i - kAverageRaces].speed;
        sumY += sum;
        sumXY += Wide(x) * sum;
    }
    p.currentSum = sum;
    const Wide sumX = Wide(n) * (n - 1) / 2;
    const Wide sumXX = Wide(n - 1) * n * (2 * n - 1) / 6;
    const Wide num = Wide(n) * sumXY - sumX * sumY;
    const Wide den = Wide(n) * sumXX - sumX * sumX;
    if (den > 0) {
        p.slope = static_cast<double>(num) / (100.0 * static_cast<double>(den));
        p.valueAtFitFirst =
            static_cast<double>(sumY * sumXX - sumX * sumXY) / (100.0 * static_cast<double>(den));
    } else {
        p.valueAtFitFirst = static_cast<double>(sum) / 100.0;
    }

    const std::int64_t unit = kAverageRaces * kMilestoneStep;
    p.target = (FloorDiv(p.currentSum, unit) + 1) * kMilestoneStep;
    const std::int64_t short100 = kAverageRaces * p.target - p.currentSum;  // 100 · (target − A), above 0
    p.text = texts::kProjectAverageTo + IntText(p.target) + texts::kProjectAverageShort +
             FormatFixed(ExactMean(short100, kAverageRaces), 2);
    if (den <= 0 || num <= 0) {
        p.text += texts::kProjectNotReached;
        return p;
    }
    p.races = static_cast<std::int64_t>(CeilDiv(Wide(short100) * den, num));
    p.text += texts::kProjectAbout + GroupedDigits(*p.races) + " " + RacesGenitive(*p.races) +
              texts::kProjectAtGrowth + FormatFixed(static_cast<double>(num) / static_cast<double>(den), 2) +
              texts::kProjectPerHundred + GroupedDigits(n) + " " + RacesGenitive(n);
    return p;
}

}  // namespace dovin
