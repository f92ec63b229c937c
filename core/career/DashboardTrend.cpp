/*
 * Prepares the dashboard's trend figures. BuildWeeklyMeans buckets race speeds into a fixed number
 * of weeks ending with the latest race date's week and averages each bucket. BestAverageOf100
 * takes the best 100-race mean from the form table's rows and dates it by its last race.
 * ProjectMilestoneDates turns the race-count and average projections into calendar days past the
 * latest race date, dropping any that fall beyond the horizon.
 */
#include "DashboardTrend.h"

#include "Calendar.h"
#include "DateSelection.h"
#include "FormTable.h"
#include "Formats.h"

namespace dovin {

WeeklyMeans BuildWeeklyMeans(const AnalysedRaces& view, int weeks) {
    const std::int64_t latest = LatestDay(view.races);
    WeeklyMeans result;
    // With 52 weeks, the first day is the start of the latest week minus 51·7 days. Races before
    // it are skipped, and no race can fall past the last bucket because latest is the maximum
    // date.
    result.firstDay = latest - Weekday(latest) - 7 * std::int64_t{weeks - 1};
    std::vector<std::int64_t> sums(static_cast<std::size_t>(weeks), 0), counts(sums.size(), 0);
    for (const Race& race : view.races) {
        const std::int64_t offset = race.day() - result.firstDay;
        if (offset < 0)
            continue;
        const auto week = static_cast<std::size_t>(offset / 7);
        sums[week] += race.speed;
        ++counts[week];
    }
    result.means.resize(sums.size());
    for (std::size_t week = 0; week < sums.size(); ++week)
        if (counts[week] > 0)
            result.means[week] = ExactMean(sums[week], counts[week]);
    return result;
}

std::optional<BestAverage> BestAverageOf100(const AnalysedRaces& view) {
    // Builds the full form table and uses only the LastRaces row of size 100 that has a best;
    // bestLastPosition indexes view.races to find its date.
    for (const FormRow& row : BuildFormRows(view)) {
        if (row.window == FormWindow::LastRaces && row.size == 100 && row.hasBest) {
            const std::int64_t day = view.races[static_cast<std::size_t>(row.bestLastPosition)].day();
            return BestAverage{row.bestMeanSpeed, day, row.bestLastPosition};
        }
    }
    return std::nullopt;
}

MilestoneDates ProjectMilestoneDates(const AnalysedRaces& view, const RaceCountProjection& raceCount,
                                     const AverageProjection& average) {
    MilestoneDates dates;
    if (view.races.empty())
        return dates;
    const std::int64_t latest = LatestDay(view.races);
    // A projection without an end, or beyond the horizon, leaves its date empty.
    if (raceCount.days && *raceCount.days <= kDateHorizonDays)
        dates.raceCountDay = latest + *raceCount.days;
    const std::int64_t pace = raceCount.racesInLast30Days;  // races per kProjectionDays days
    if (average.races && pace > 0) {
        // Rounds average.races × kProjectionDays ÷ pace up by adding pace − 1 before dividing: a
        // product of 1350 with a pace of 60 gives (1350 + 59) ÷ 60 = 23 days. The 128-bit product
        // cannot overflow.
        const __int128 days = (static_cast<__int128>(*average.races) * kProjectionDays + pace - 1) / pace;
        if (days <= kDateHorizonDays)
            dates.averageDay = latest + static_cast<std::int64_t>(days);
    }
    return dates;
}

}  // namespace dovin
