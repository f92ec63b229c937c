#pragma once

#include <cstdint>
#include <functional>

#include <qcustomplot.h>
#include <QString>

namespace dovin::ui {

// Bottom-axis labels for points at whole indices 0 .. count - 1: as many as fit without
// overlapping, each naming something other than the tick before it (a tick that would
// repeat the day moves on to the next day's first point).
class IndexLabelTicker : public QCPAxisTicker {
  public:
    // `key` tells whether two indices name the same thing (none: every index names its
    // own); `text` is the label shown; `widest` a label as wide as any.
    IndexLabelTicker(const QCPAxis* axis, std::int64_t count, std::function<std::int64_t(std::int64_t)> key,
                     std::function<QString(std::int64_t)> text, QString widest);

  protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double) override { return 0; }
    QVector<double> createTickVector(double step, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale&, QChar, int) override;

  private:
    const QCPAxis* axis_;
    std::int64_t count_;
    std::function<std::int64_t(std::int64_t)> key_;
    std::function<QString(std::int64_t)> text_;
    QString widest_;
};

}  // namespace dovin::ui
