#pragma once

// An analysed range built directly, for the overview's builders: races as the analysis
// would have read them, rows numbered from 1 like a source table's.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "Calendar.h"
#include "Numbers.h"

namespace dovin::test {

struct ViewRace {
    std::string dateTime = "01.03.2011 10:00:00";
    int speed = 300;
    int raceTime = 60;
    double errorPercent = 0.5;
    int errors = 1;
};

inline std::vector<ViewRace> ViewRacesAt(const std::vector<int>& speeds) {
    std::vector<ViewRace> races;
    for (int speed : speeds) {
        ViewRace race;
        race.speed = speed;
        races.push_back(race);
    }
    return races;
}

class RaceView {
  public:
    explicit RaceView(const std::vector<ViewRace>& races, int firstRow = 1) {
        for (const ViewRace& r : races) {
            const std::string& text = texts_.emplace_back(r.dateTime);
            std::optional<DateTime> dt = ParseDateTime(text);
            if (!dt)
                throw std::invalid_argument("not a date-time: " + text);
            Race race;
            race.row = firstRow + static_cast<int>(view_.races.size());
            race.dateTime = text;
            race.moment = SecondsOf(*dt);
            race.raceTime = r.raceTime;
            race.speed = r.speed;
            race.errors = r.errors;
            race.errorPercent = r.errorPercent;
            view_.races.push_back(race);
        }
    }
    RaceView(const RaceView&) = delete;
    RaceView& operator=(const RaceView&) = delete;

    const AnalysedRaces& view() const { return view_; }

  private:
    std::deque<std::string> texts_;
    AnalysedRaces view_;
};

}  // namespace dovin::test
