#pragma once

#include <array>

#include <QFrame>

#include "Summary.h"

class QLabel;

namespace dovin::ui {

class ClickLabel;

// The summary panel `pnl1`: nineteen caption and value labels in six rows and three
// columns, `lbl1` … `lbl38`, filled from the analysis's summary figures.
class SummaryPanel : public QFrame {
    Q_OBJECT

  public:
    explicit SummaryPanel(QWidget* parent);

    // Every caption and value as the summary holds them.
    void showSummary(const dovin::Summary& summary);

    // The label `lbl<number>`, 1 to 38.
    QLabel* label(int number) const { return labels_.at(static_cast<std::size_t>(number)); }
    // The three value labels that react to clicks: lbl22, lbl24, lbl29.
    ClickLabel* clickLabel(int number) const;
    QLabel* captionLabel(dovin::Figure figure) const;
    QLabel* valueLabel(dovin::Figure figure) const;

  private:
    void placeLabels(const dovin::Summary& summary);
    void keepValuesClear();

    std::array<QLabel*, 39> labels_{};
};

}  // namespace dovin::ui
