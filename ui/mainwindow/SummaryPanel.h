#pragma once

#include <array>

#include <QFrame>

#include "Summary.h"

class QLabel;
class QScrollArea;

namespace dovin::ui {

class ClickLabel;

// The summary panel `pnl1`: a caption bar naming the statistics file, and under it nineteen
// caption and value labels in six rows and three columns, `lbl1` … `lbl38`, filled from the
// analysis's summary figures. The labels stand at their drawn places on a grid as wide as the
// window was drawn; a narrower panel scrolls the grid sideways rather than cut its columns.
class SummaryPanel : public QFrame {
    Q_OBJECT

  public:
    explicit SummaryPanel(QWidget* parent);

    // Every caption and value as the summary holds them.
    void showSummary(const dovin::Summary& summary);
    // The file's name in the caption bar, its full path as the bar's hint.
    void showFile(const QString& path);

    // The caption bar, the grid of labels and the scroll area that holds it.
    QLabel* fileCaption() const { return fileCaption_; }
    QWidget* grid() const { return grid_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The frame, the caption bar, the grid, and the scroll bar where the grid is wider than `width`.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static constexpr int kGridWidth = 890;  // the window's client width as drawn
    static constexpr int kGridHeight = 165;
    static constexpr int kCaptionHeight = 13;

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
    QLabel* fileCaption_;
    QScrollArea* scroll_;
    QWidget* grid_;
};

}  // namespace dovin::ui
