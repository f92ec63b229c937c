/*
 * Works out the dashboard's headline figures from a non-empty race list. A single loop sorts races
 * by their age relative to the latest race date into the last 30 days and the 30 before them,
 * counts the races and seconds since the start of the latest date's week, and finds the first race
 * with the top speed. The last-100 comparison uses list positions instead of dates, and the streak
 * lengths come from BuildStreaks.
 */
#include "Dashboard.h"

#include "Calendar.h"
#include "DateSelection.h"
#include "Formats.h"
#include "StreaksTable.h"

namespace dovin {

namespace {

constexpr std::size_t kRecentRaces = 100;
constexpr std::int64_t kRecentDays = 30;

// Averages count races starting at position first; the caller keeps the range inside the list.
double MeanSpeed(const RaceList& races, std::size_t first, std::size_t count) {
    std::int64_t sum = 0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += races[i].speed;
    return ExactMean(sum, static_cast<std::int64_t>(count));
}

}  // namespace

Dashboard BuildDashboard(const AnalysedRaces& view) {
    const RaceList& races = view.races;
    const std::size_t count = races.size();
    Dashboard board;
    // Both windows must be full, so at least 200 races are needed. They are the last 200 by list
    // position, not by date.
    if (count >= 2 * kRecentRaces)
        board.last100 = Dashboard::Recent{MeanSpeed(races, count - kRecentRaces, kRecentRaces),
                                          MeanSpeed(races, count - 2 * kRecentRaces, kRecentRaces)};

    const std::int64_t latest = LatestDay(races);
    // Subtracting Weekday(latest) steps back to the first day of the latest date's week.
    const std::int64_t weekStart = latest - Weekday(latest);
    std::int64_t sum = 0, previousSum = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Race& race = races[i];
        // An age of 0 to 29 counts toward the last 30 days and 30 to 59 toward the previous
        // stretch; older races count toward neither.
        const std::int64_t age = latest - race.day();  // days before the latest race date
        if (age < kRecentDays) {
            ++board.last30days.races;
            sum += race.speed;
        } else if (age < 2 * kRecentDays) {
            ++board.last30days.previousRaces;
            previousSum += race.speed;
        }
        if (race.day() >= weekStart) {
            ++board.weekRaces;
            board.weekSeconds += race.raceTime;
        }
        // The strict comparison keeps the earliest race among those that share the top speed.
        if (race.speed > races[best].speed)
            best = i;
    }
    if (board.last30days.races > 0)
        board.last30days.mean = ExactMean(sum, board.last30days.races);
    if (board.last30days.previousRaces > 0)
        board.last30days.previousMean = ExactMean(previousSum, board.last30days.previousRaces);

    // racesSince counts list positions after the record: with 10 races and the record at index 7,
    // it is 10 − 1 − 7 = 2.
    board.record = {races[best].speed, races[best].day(), static_cast<std::int64_t>(count - 1 - best), races[best].row};
    const Streaks streaks = BuildStreaks(view);
    board.currentStreak = streaks.current.days;
    board.longestStreak = streaks.longest.days;
    return board;
}

}  // namespace dovin
