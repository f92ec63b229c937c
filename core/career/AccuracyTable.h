#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "AnalysedRaces.h"
#include "RhythmTables.h"
#include "Table.h"

namespace dovin {

// The bands of the error percentage, each (a, b] holding a < value ≤ b: (−∞, 0], (0, 1], (1, 2],
// (2, 3], (3, 5], (5, 10], (10, ∞). Their upper ends, all but the last band's:
inline constexpr std::array<double, 6> kAccuracyBandTops = {0, 1, 2, 3, 5, 10};
inline constexpr std::size_t kAccuracyBandCount = kAccuracyBandTops.size() + 1;

// The band a race's error percentage falls in, 0 for "0" (and below) to 6 for "более 10".
std::size_t AccuracyBandOf(double errorPercent);

// "0", "0–1", "1–2", "2–3", "3–5", "5–10", "более 10" (Windows-1251).
const std::array<std::string, kAccuracyBandCount>& AccuracyBandNames();

// The races of the range by band, with their means and their speed against the form, as the
// hours table counts them.
using AccuracyBands = std::array<RhythmBucket, kAccuracyBandCount>;
AccuracyBands FindAccuracyBands(const AnalysedRaces& view);

// "Ошибок, %;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до" and a row
// per band, every band present.
Table AccuracyTable(const AccuracyBands& bands, SpeedUnit unit = SpeedUnit::Cpm);

// The entry point of the window's tab and of the export.
Table BuildAccuracyTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
