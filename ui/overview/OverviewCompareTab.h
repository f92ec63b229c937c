#pragma once

#include "CompareTable.h"
#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "OverviewTab.h"

class QComboBox;
class QLabel;

namespace dovin::ui {

class DateField;

// The sentence under the comparison: how much faster or slower B is than A, with the 95 %
// interval of the difference, or that the difference is within chance; the speeds in `unit`.
QString CompareSentence(const dovin::SpeedDifference& difference,
                        dovin::SpeedUnit unit = dovin::SpeedUnit::Cpm);

// "Сравнение": two stretches A and B, picked by dates or by a preset, side by side in the
// comparison table, the difference of their mean speeds in words, and their speed
// distributions overlaid as shares of each stretch's races.
class OverviewCompareTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewCompareTab(OverviewContext& context, QWidget* parent = nullptr);

    // The presets, in the order of the selector.
    enum Preset { LastThirtyDays, LastYear, EraAgainstNext };

    QComboBox* presetSelector() const { return preset_; }
    // The era A of EraAgainstNext, B being the one after it; shown with that preset only.
    QComboBox* eraSelector() const { return era_; }
    DateField* aFrom() const { return aFrom_; }
    DateField* aTo() const { return aTo_; }
    DateField* bFrom() const { return bFrom_; }
    DateField* bTo() const { return bTo_; }
    // The stretches as the command line takes them: "DD.MM.YYYY..DD.MM.YYYY".
    QString stretchA() const;
    QString stretchB() const;

    OverviewTable* table() const { return table_; }
    // The stretches --a and --b given close their open ends at the first and the last race.
    OverviewTable* showTable(const std::string& command, const dovin::CareerOptionValues& values) override;
    QLabel* sentence() const { return sentence_; }
    // Shown in place of the table and the chart when a stretch has no race.
    QLabel* message() const { return message_; }
    QWidget* comparison() const { return comparison_; }
    QCustomPlot* plot() const { return plot_; }
    QCPGraph* lineA() const { return lineA_; }
    QCPGraph* lineB() const { return lineB_; }

  protected:
    void build() override;

  private:
    void applyPreset();
    void compare();
    void showShares(const dovin::RaceList& a, const dovin::RaceList& b);

    // The preset's four dates as day numbers; false when the preset has none.
    bool presetDays(std::int64_t (&days)[4]) const;

    QComboBox* preset_;
    QComboBox* era_;
    DateField *aFrom_, *aTo_, *bFrom_, *bTo_;
    OverviewTable* table_;
    QLabel* sentence_;
    QLabel* message_;
    QWidget* comparison_;
    QCustomPlot* plot_;
    QCPGraph *lineA_, *lineB_;
    PaneSplitter* split_;
    std::function<void()> showAll_;
    double firstBin_ = 0, lastBin_ = 0;
};

}  // namespace dovin::ui
