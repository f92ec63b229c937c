#pragma once

#include <array>
#include <functional>

#include <QFrame>
#include <qcustomplot.h>

#include "Dashboard.h"
#include "OverviewTab.h"

class QGridLayout;
class QLabel;
class QScrollArea;

namespace dovin::ui {

// A card of "Сводка": a headline figure, one line under it, room for a small chart, and a
// click that opens the tab explaining it.
class DashboardCard : public QFrame {
    Q_OBJECT

  public:
    explicit DashboardCard(const QString& opens, QWidget* parent = nullptr);

    void setFigures(const QString& headline, const QString& line);
    // Larger figures.
    void setRoomy(bool roomy);
    QLabel* headline() const { return headline_; }
    QLabel* line() const { return line_; }
    // Below the line, e.g. a sparkline.
    void addBelow(QWidget* widget);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* headline_;
    QLabel* line_;
};

// "Сводка": the headline figures of the range on cards that reflow with the width, and under
// the form card the weekly mean speeds of the year up to the latest race date.
class OverviewDashboardTab : public OverviewTab {
    Q_OBJECT

  public:
    // The cards, in their order on the tab.
    enum Card { Form, LastDays, Record, BestAverage, Streak, Milestones, Week, Goal, Accuracy, CardCount };

    explicit OverviewDashboardTab(OverviewContext& context, QWidget* parent = nullptr);

    DashboardCard* card(Card which) const { return cards_[which]; }
    QCustomPlot* sparkline() const { return sparkline_; }
    int columns() const { return columns_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Called with the card clicked; the window opens the tab that explains it. The record's
    // card selects the career's record race in the main window instead.
    std::function<void(Card)> openExplaining;
    // The daily goal's card: the latest race date against the goal and the goal's current run,
    // or a hint to set one in "Календарь".
    void showGoal();
    // The career's record race ("Номер заезда"), once built.
    int recordRow() const { return recordRow_; }

  protected:
    void build() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showForm(const dovin::Dashboard& board);
    void showLastDays(const dovin::Dashboard& board);
    void showRecord(const dovin::Dashboard& career, const dovin::Dashboard& range);
    void showBestAverage();
    void showStreak(const dovin::Dashboard& board);
    void showMilestones();
    void showWeek(const dovin::Dashboard& board);
    void showSparkline();
    void reflow();
    void fitHeight();

    std::array<DashboardCard*, CardCount> cards_{};
    QCustomPlot* sparkline_;
    QScrollArea* scroll_;
    QGridLayout* grid_;
    int columns_ = 0;
    bool roomy_ = false;
    int recordRow_ = 0;
};

}  // namespace dovin::ui
