/*
 * Writes axis tick labels with the decimals their step needs. getTickStep keeps the step
 * QCustomPlot chooses, for getTickLabel to use.
 */
#include "StepTicker.h"

#include <cmath>

namespace dovin::ui {

int DecimalsForStep(double step) {
    step = std::abs(step);
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // The tolerance is relative. For a step of 0.25, scaled is 2.5 at one decimal and 25 at
        // two, where the check first passes.
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * scaled)
            return decimals;
    }
    return 6;
}

double StepTicker::getTickStep(const QCPRange& range) {
    step_ = QCPAxisTicker::getTickStep(range);
    return step_;
}

QString StepTicker::getTickLabel(double tick, const QLocale& locale, QChar, int) {
    // A tick summed up to 1e-15 would read "-0".
    if (std::abs(tick) < std::abs(step_) * 1e-9)
        tick = 0;
    return locale.toString(tick, 'f', DecimalsForStep(step_));
}

}  // namespace dovin::ui
