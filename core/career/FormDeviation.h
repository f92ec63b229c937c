#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnalysedRaces.h"
#include "DayClusteredMean.h"
#include "SpeedUnit.h"

namespace dovin {

// How far each race's speed lies from the player's form at the time: race i's form is the
// mean speed of the other races among races i − 50 … i + 50 of the list (the exact integer
// sum over their count, correctly rounded), its deviation its speed minus that form. Empty
// for fewer than two races, where no race has others to compare with.
std::vector<double> FormDeviations(const RaceList& races);

// The mean deviation of a group of races with its 95 % interval, the races of a day one
// cluster (see DayClusteredMean); deviations[i] is that of a race on day days[i].
using DeviationGroup = ClusteredMean;
DeviationGroup GroupDeviation(const std::vector<double>& deviations, const std::vector<std::int64_t>& days);

// The three cells "Относительно формы;95% ДИ: от;95% ДИ: до" of a group, empty where a
// figure does not exist; speeds in `unit`.
std::vector<std::string> DeviationCells(const DeviationGroup& group, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
