#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "AnalysedRaces.h"
#include "DateSelection.h"
#include "PeriodsTable.h"
#include "Settings.h"
#include "SpeedUnit.h"

class QComboBox;

namespace dovin::ui {

class DateField;

// "Промежуток:" above the overview's tabs: which races of the analysed range the tabs show, and,
// where the range holds races of more than one source, of which source; at its right end the
// unit every tab writes its speeds in.
class OverviewRangeBar : public QWidget {
    Q_OBJECT

  public:
    enum Choice { kAll, kLast7, kLast30, kLast365, kYear, kEra, kFromTo };

    explicit OverviewRangeBar(QWidget* parent = nullptr);

    // Offers the years of the races and starts the two dates at their first and last day, and
    // the sources with their race counts where there are two or more; then the kept choice,
    // without signalling a change.
    void offer(const dovin::AnalysedRaces& whole, const RangeChoice& kept);
    // The eras "Эпоха" offers; the era chosen stays when it still exists. Signals a change
    // when the era choice is showing.
    void setEras(const std::vector<dovin::EraBoundary>& eras);
    // Chooses an era (as EraOfDay counts them), or the dates from `from` to `to` (day numbers).
    void chooseEra(int era);
    void chooseDates(std::int64_t from, std::int64_t to);
    // The choice as Settings.ini keeps it.
    RangeChoice choice() const;
    dovin::DateSelection selection() const;
    // The source chosen; none for every source.
    std::optional<dovin::RaceSource> chosenSource() const;
    // The source chosen as the selector names it ("Monkeytype"); empty for every source.
    QString chosenSourceName() const;

    QComboBox* rangeBox() const { return range_; }
    QComboBox* yearBox() const { return year_; }
    QComboBox* eraBox() const { return era_; }
    // "Все источники", then each source with races; empty and hidden for a single source.
    QComboBox* sourceBox() const { return source_; }
    DateField* fromEdit() const { return from_; }
    DateField* toEdit() const { return to_; }
    // "зн/мин", "сл/мин", "зн/с".
    QComboBox* unitBox() const { return unit_; }
    dovin::SpeedUnit unit() const;
    // Without signalling a change.
    void setUnit(dovin::SpeedUnit unit);

  signals:
    void changed();
    void unitChanged();

  private:
    void showFieldsOfChoice();

    QComboBox* range_;
    QComboBox* year_;
    QComboBox* era_;
    QComboBox* source_;
    std::vector<dovin::EraBoundary> eras_;
    DateField* from_;
    DateField* to_;
    QComboBox* unit_;
};

}  // namespace dovin::ui
