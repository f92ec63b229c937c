/*
 * Fills the panel with its starting texts. Line i of lines is indexed by Figure i, so the captions
 * array must list one caption per Figure in the enum's order. Every value starts as the common
 * placeholder, and Rank's is then replaced by its own.
 */
#include "Summary.h"

#include "Texts.h"

namespace dovin {

Summary::Summary() {
    // Sized by kFigureCount: a caption left out of the list would leave a null pointer that the
    // loop below dereferences.
    const std::string* captions[kFigureCount] = {
        &texts::kCaptionRaces,         &texts::kCaptionTimeSpent,      &texts::kCaptionAverageSpeed,
        &texts::kCaptionExitsForm,     &texts::kCaptionMileage,        &texts::kCaptionRank,
        &texts::kCaptionErrorPercent,  &texts::kCaptionTotalErrors,    &texts::kCaptionZeroErrors,
        &texts::kCaptionUpTo1Percent,  &texts::kCaption1To3Percent,    &texts::kCaptionOver3Percent,
        &texts::kCaptionRecords,       &texts::kCaptionLargestJump,    &texts::kCaptionOptimal,
        &texts::kCaptionBad,           &texts::kCaptionGrowth,         &texts::kCaptionUpperCritical,
        &texts::kCaptionLowerCritical,
    };
    for (std::size_t i = 0; i < kFigureCount; ++i)
        lines[i] = {*captions[i], texts::kValuePlaceholder};
    (*this)[Figure::Rank].value = texts::kRankPlaceholder;
}

}  // namespace dovin
