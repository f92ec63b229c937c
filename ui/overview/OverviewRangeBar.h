#pragma once

#include <vector>

#include <QWidget>

#include "AnalysedRaces.h"
#include "DateSelection.h"

class QComboBox;
class QDateEdit;
class QSettings;

namespace dovin::ui {

// "Промежуток:" above the overview's tabs: which races of the analysed range the tabs show.
// The choice is kept in the settings group it is given, keys Range, RangeYear, RangeFrom
// and RangeTo.
class OverviewRangeBar : public QWidget {
    Q_OBJECT

  public:
    enum Choice { kAll, kLast7, kLast30, kLast365, kYear, kFromTo };

    explicit OverviewRangeBar(QWidget* parent = nullptr);

    // Offers the years of the races and starts the two dates at their first and last day;
    // then the kept choice, without signalling a change.
    void offer(const dovin::AnalysedRaces& whole, QSettings& settings);
    void keep(QSettings& settings) const;
    dovin::DateSelection selection() const;

    QComboBox* rangeBox() const { return range_; }
    QComboBox* yearBox() const { return year_; }
    QDateEdit* fromEdit() const { return from_; }
    QDateEdit* toEdit() const { return to_; }

  signals:
    void changed();

  private:
    void showFieldsOfChoice();

    QComboBox* range_;
    QComboBox* year_;
    QDateEdit* from_;
    QDateEdit* to_;
};

}  // namespace dovin::ui
