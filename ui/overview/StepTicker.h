#pragma once

#include <qcustomplot.h>

namespace dovin::ui {

// The decimals a tick step needs to be written exactly: 0 for 5 or 25, 1 for 2.5, 2 for 0.25
// (at most 6).
int DecimalsForStep(double step);

// Ticks at QCustomPlot's readable steps, every label written with the decimals its step needs
// (a step of 2.5 labels 0,0; 2,5; 5,0), so no two labels read alike however far the axis zooms.
class StepTicker : public QCPAxisTicker {
  protected:
    double getTickStep(const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

  private:
    double step_ = 1;
};

}  // namespace dovin::ui
