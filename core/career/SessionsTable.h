#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"
#include "TableBuildError.h"

namespace dovin {

// The pause that ends a session, in whole minutes: 1 to 1440, 30 unless chosen.
inline constexpr int kMinSessionGap = 1;
inline constexpr int kMaxSessionGap = 1440;
inline constexpr int kDefaultSessionGap = 30;

// The gap option as given on the command line. Throws TableBuildError (Russian)
// unless the text is an integer from kMinSessionGap to kMaxSessionGap.
int SessionGapFromText(std::string_view text);

// A maximal run of consecutive races of the range in which each race's date-time is
// not earlier than the previous race's and at most the gap later.
struct Session {
    std::int32_t first = 0, last = 0;  // indexes into AnalysedRaces::races
    std::int64_t timeSum = 0;          // seconds
    std::int64_t speedSum = 0;
    std::int32_t maxSpeed = 0;
    // Speeds of its first and of its last min(5, count) races.
    std::int64_t firstFiveSum = 0, lastFiveSum = 0;
    double errorPercentSum = 0;  // summed in table order

    std::int64_t count() const { return std::int64_t{last} - first + 1; }
    std::int64_t fiveCount() const { return count() < 5 ? count() : 5; }
    double meanSpeed() const;
    double firstFiveMean() const;
    double lastFiveMean() const;
    double meanErrorPercent() const;
};

// How a session warms the player up or tires them: over the sessions of at least
// kWarmUpMinRaces races, "Последние 5" minus "Первые 5" (exact quotients of the sums).
inline constexpr std::int64_t kWarmUpMinRaces = 10;
struct WarmUp {
    std::vector<std::int32_t> sessions;  // indexes into Sessions::sessions
    std::vector<double> change;          // one per entry of `sessions`
    double mean = 0;                     // of `change`; NaN when there is none
};

struct Sessions {
    std::vector<Session> sessions;
    WarmUp warmUp;
};

// The sessions of the range in table order. Throws TableBuildError when the gap lies
// outside kMinSessionGap..kMaxSessionGap.
Sessions FindSessions(const AnalysedRaces& view, int gapMinutes = kDefaultSessionGap);

// "Сессия;Начало;Конец;Заездов;Чистое время;Ср Скорость;Max Скорости;Первые 5;
// Последние 5;Ср % ошибок", then one row per session numbered from 1; Начало and Конец
// are the date-time cells of its first and last race as they stand in the file. Speeds in `unit`.
Table SessionsTable(const AnalysedRaces& view, const Sessions& sessions, SpeedUnit unit = SpeedUnit::Cpm);

// The entry point of the window's tab and of the export: FindSessions + SessionsTable.
Table BuildSessionsTable(const AnalysedRaces& view, int gapMinutes = kDefaultSessionGap,
                         SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
