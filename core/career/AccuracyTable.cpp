/*
 * Sorts the analysed races into seven error-percentage bands and turns the bands into a table with
 * one row per band. FindAccuracyBands assigns each race its band, then FillBuckets gathers them
 * with their deviations from form; AccuracyTable formats the result through BucketsTable with the
 * band names.
 */
#include "AccuracyTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CareerTexts.h"
#include "FormDeviation.h"

namespace dovin {

// lower_bound finds the first top not below the value, so a value equal to a top stays in that
// band: 1.0 gives 1, 1.5 gives 2, 0 or a negative value gives 0, and 12 passes every top and gives
// 6.
std::size_t AccuracyBandOf(double errorPercent) {
    // The first top the value does not exceed; past the last, the open band.
    return static_cast<std::size_t>(
        std::lower_bound(kAccuracyBandTops.begin(), kAccuracyBandTops.end(), errorPercent) -
        kAccuracyBandTops.begin());
}

const std::array<std::string, kAccuracyBandCount>& AccuracyBandNames() {
    // Built once on first call; the order matches the band indexes that AccuracyBandOf returns.
    static const std::array<std::string, kAccuracyBandCount> names = {
        texts::kAccuracyBandZero, texts::kAccuracyBand0To1,  texts::kAccuracyBand1To2,  texts::kAccuracyBand2To3,
        texts::kAccuracyBand3To5, texts::kAccuracyBand5To10, texts::kAccuracyBandOver10};
    return names;
}

AccuracyBands FindAccuracyBands(const AnalysedRaces& view) {
    AccuracyBands bands;
    // One byte per race is enough, as band indexes run only from 0 to 6.
    std::vector<std::uint8_t> bandOf(view.races.size());
    for (std::size_t i = 0; i < view.races.size(); ++i)
        bandOf[i] = static_cast<std::uint8_t>(AccuracyBandOf(view.races[i].errorPercent));
    FillBuckets(view.races, FormDeviations(view.races), bandOf, bands);
    return bands;
}

Table AccuracyTable(const AccuracyBands& bands, SpeedUnit unit) {
    return BucketsTable(texts::kAccuracyColBand, bands, AccuracyBandNames(), unit);
}

Table BuildAccuracyTable(const AnalysedRaces& view, SpeedUnit unit) {
    return AccuracyTable(FindAccuracyBands(view), unit);
}

}  // namespace dovin
