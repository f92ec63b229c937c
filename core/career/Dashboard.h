#pragma once

#include <cstdint>
#include <optional>

#include "AnalysedRaces.h"

namespace dovin {

// The headline figures of a selection of races, for the overview's first tab and the
// summary's "dashboard".
struct Dashboard {
    // The mean of the last 100 races and of the 100 before them; none below 200 races.
    struct Recent {
        double mean = 0, previousMean = 0;
    };
    std::optional<Recent> last100;

    // The last 30 days up to the latest race date, and the 30 days before them; a mean is
    // missing for a stretch without races.
    struct Days {
        std::int64_t races = 0, previousRaces = 0;
        std::optional<double> mean, previousMean;
    };
    Days last30days;

    // The first race that reached the highest speed, and how many races came after it.
    struct Record {
        std::int32_t speed = 0;
        std::int64_t day = 0;
        std::int64_t racesSince = 0;
        std::int32_t row = 0;  // its row in the source table: "Номер заезда"
    };
    Record record;

    std::int64_t currentStreak = 0, longestStreak = 0;  // in days

    // The races and their time in the ISO week of the latest race date.
    std::int64_t weekRaces = 0, weekSeconds = 0;
};

// The races must not be empty.
Dashboard BuildDashboard(const AnalysedRaces& view);

}  // namespace dovin
