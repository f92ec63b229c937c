#pragma once

#include <utility>
#include <vector>

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>
#include <QStringList>
#include <Qt>

class QCustomPlot;
class QCPAbstractPlottable;
class QCPLayer;
class QCPLayoutGrid;
class QCPLayoutInset;
class QCPTextElement;

namespace dovin::ui {

// The layer a plot's pointer cursor stands on: a picture of the plot leaves it out.
inline constexpr char kCursorLayer[] = "cursor";

// What a saved or copied picture of a plot shows beyond the screen, for as long as it lives:
// a title row, the legend of the graphs drawn where the plot shows none, and no pointer
// cursor. Leaves the plot as it found it, redrawn.
class PictureDressing {
  public:
    // A plottable's name in the picture's legend where it is not the plot's own.
    using LegendNames = std::vector<std::pair<QCPAbstractPlottable*, QString>>;

    // `title`'s parts stand on one line, joined by dashes, or one under another where that line
    // is wider than the plot. `ownTitle`, the plot's own title element, takes the picture's
    // title instead of a row of its own.
    PictureDressing(QCustomPlot& plot, const QStringList& title, const LegendNames& legendNames = {},
                    QCPTextElement* ownTitle = nullptr);
    ~PictureDressing();
    PictureDressing(const PictureDressing&) = delete;
    PictureDressing& operator=(const PictureDressing&) = delete;

  private:
    void addTitle(const QStringList& title, QCPTextElement* ownTitle);
    void showLegend(const LegendNames& legendNames);
    void restoreLegend();

    QCustomPlot& plot_;
    QCPLayer* hiddenCursor_ = nullptr;
    QCPTextElement* titleRow_ = nullptr;
    QCPTextElement* ownTitle_ = nullptr;
    QString ownTitleText_;
    // The legend as the screen has it: where it was inset, its entries and their names.
    QCPLayoutGrid* legendRow_ = nullptr;
    QCPLayoutInset* legendHome_ = nullptr;
    Qt::Alignment legendAlignment_;
    QFont legendFont_;
    QPen legendPen_;
    QBrush legendBrush_;
    int legendWrap_ = 0;
    int legendFillOrder_ = 0;
    std::vector<std::pair<QCPAbstractPlottable*, bool>> inLegend_;
    std::vector<std::pair<QCPAbstractPlottable*, QString>> names_;
};

}  // namespace dovin::ui
