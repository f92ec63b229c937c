/*
 * Derives the heatmap legend's count bands from the busiest day, and places a day against the
 * range's first and last race days.
 */
#include "CalendarShades.h"

namespace dovin::ui {

std::vector<ShadeLegendEntry> ShadeLegend(std::int64_t busiest) {
    std::vector<ShadeLegendEntry> legend{{0, 0, 0, QStringLiteral("0")}};
    for (int shade = 1; shade <= 4 && busiest > 0; ++shade) {
        // With busiest 10, integer division gives shade 1 the counts 1–2, shade 2 3–5, shade 3 6–7
        // and shade 4 8–10.
        const std::int64_t least = (shade - 1) * busiest / 4 + 1;
        const std::int64_t most = shade * busiest / 4;
        // With busiest 2, shades 1 and 3 come out with least above most and are left out.
        if (least > most)
            continue;
        legend.push_back({shade, least, most,
                          least == most ? QString::number(least)
                                        : QString::number(least) + QChar(0x2013) + QString::number(most)});
    }
    return legend;
}

DayPlace PlaceOfDay(std::int64_t day, std::int64_t firstRaceDay, std::int64_t lastRaceDay) {
    if (day < firstRaceDay)
        return DayPlace::BeforeFirstRace;
    if (day > lastRaceDay)
        return DayPlace::AfterLastRace;
    return DayPlace::AmongRaces;
}

}  // namespace dovin::ui
