#pragma once

// Analysed ranges for the overview's builders: made directly from a few races, or by
// loading and analysing a statistics text as the program does.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "Calendar.h"
#include "Loader.h"
#include "Numbers.h"
#include "StatsBuilder.h"

namespace dovin::test {

struct RaceSpec {
    std::string dateTime = "01.03.2011 10:00:00";
    int speed = 300;
    double errorPercent = 0;
    int raceTime = 60;
    int errors = 0;
    std::string id = "1";  // the game's unless it reads as another source's
};

// Races at the given speeds, all on one day, each with 0.5 % and one error.
inline std::vector<RaceSpec> RaceSpecsAt(const std::vector<int>& speeds) {
    std::vector<RaceSpec> races;
    for (int speed : speeds) {
        RaceSpec race;
        race.speed = speed;
        race.errorPercent = 0.5;
        race.errors = 1;
        races.push_back(race);
    }
    return races;
}

// An analysed range whose races lie at source rows firstRow, firstRow + 1, …
class RaceView {
  public:
    explicit RaceView(const std::vector<RaceSpec>& specs, int firstRow = 1) {
        for (const RaceSpec& spec : specs) {
            const std::string& text = texts_.emplace_back(spec.dateTime);
            std::optional<DateTime> dt = ParseDateTime(text);
            if (!dt)
                throw std::invalid_argument("not a date: " + text);
            dovin::Race race;
            race.moment = SecondsOf(*dt);
            race.dateTime = text;
            race.errorPercent = spec.errorPercent;
            race.row = firstRow + static_cast<int>(view_.races.size());
            race.raceTime = spec.raceTime;
            race.speed = spec.speed;
            race.errors = spec.errors;
            race.source = SourceOfId(spec.id);
            view_.races.push_back(race);
        }
    }
    RaceView(const RaceView&) = delete;
    RaceView& operator=(const RaceView&) = delete;
    // Moving a deque keeps its elements where they are, so the views stay valid.
    RaceView(RaceView&&) = default;

    AnalysedRaces& view() { return view_; }
    const AnalysedRaces& view() const { return view_; }

  private:
    std::deque<std::string> texts_;  // the date-time cells the races point into
    AnalysedRaces view_;
};

// A statistics text loaded and analysed; the view points into the workspace it keeps.
struct AnalysedText {
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    AnalysedRaces view;
};
inline AnalysedText Analyse(const std::string& statistics, const std::string& rangeText) {
    AnalysedText result;
    OpenStatsText(*result.ws, statistics);
    AnalysisOptions options;
    options.rangeText = rangeText;
    RunAnalysis(*result.ws, options);
    result.view = ReadAnalysedRaces(*result.ws);
    return result;
}

}  // namespace dovin::test
