// Every table of the list of career tables after an analysis of arbitrary bytes, checked
// against the line rule; the sessions, hours and weekdays, accuracy, distribution, spread,
// milestones and the streaks of a daily goal also against properties of their definitions, and
// every table in the other speed units against the one in characters a minute.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AccuracyTable.h"
#include "AnalysedRaces.h"
#include "Analysis.h"
#include "CareerTables.h"
#include "DailyGoal.h"
#include "Dashboard.h"
#include "DashboardTrend.h"
#include "DateSelection.h"
#include "DistributionTable.h"
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "GridOps.h"
#include "MilestoneProjections.h"
#include "MilestonesTable.h"
#include "Numbers.h"
#include "RaceSource.h"
#include "RecentAccuracy.h"
#include "RhythmTables.h"
#include "SessionsTable.h"
#include "SpeedUnit.h"
#include "SpreadTable.h"
#include "StreaksTable.h"
#include "TableBuildError.h"

namespace {

using namespace dovin;

// One line per row, each ended by CR LF and holding no other line end.
void CheckText(const Table& table) {
    const std::string text = TableText(table);
    FUZZ_CHECK(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            FUZZ_CHECK(i > 0 && text[i - 1] == '\r');
            ++lines;
        }
    }
    FUZZ_CHECK(lines == static_cast<std::size_t>(table.rowCount()));
}

void CheckSessions(const AnalysedRaces& view, int gap) {
    const Sessions found = FindSessions(view, gap);
    std::int64_t races = 0;
    std::int32_t next = 0;
    for (const Session& s : found.sessions) {
        FUZZ_CHECK(s.first == next && s.last >= s.first);
        for (std::int32_t i = s.first + 1; i <= s.last; ++i) {
            const std::int64_t step = view.races[i].moment - view.races[i - 1].moment;
            FUZZ_CHECK(step >= 0 && step <= std::int64_t{gap} * 60);
        }
        if (s.last + 1 < static_cast<std::int32_t>(view.races.size())) {
            const std::int64_t step = view.races[s.last + 1].moment - view.races[s.last].moment;
            FUZZ_CHECK(step < 0 || step > std::int64_t{gap} * 60);
        }
        races += s.count();
        next = s.last + 1;
    }
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    for (std::size_t k = 0; k < found.warmUp.sessions.size(); ++k)
        FUZZ_CHECK(found.sessions[found.warmUp.sessions[k]].count() >= kWarmUpMinRaces);
    const Table table = SessionsTable(view, found);
    FUZZ_CHECK(table.rowCount() == static_cast<int>(found.sessions.size()) + 1);
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c : {5, 7, 8})
            FUZZ_CHECK(fuzz::IsFixedPointText(table.cell(c, r)));
    CheckText(table);
}

void CheckRhythm(const AnalysedRaces& view) {
    const Rhythm rhythm = FindRhythm(view);
    std::int64_t hours = 0, days = 0;
    for (const RhythmBucket& b : rhythm.hours)
        hours += b.count;
    for (const RhythmBucket& b : rhythm.weekdays)
        days += b.count;
    FUZZ_CHECK(hours == static_cast<std::int64_t>(view.races.size()));
    FUZZ_CHECK(days == hours);
    for (const Table& table : {HoursTable(rhythm), WeekdaysTable(rhythm)}) {
        for (int r = 1; r < table.rowCount(); ++r)
            FUZZ_CHECK((table.cell(1, r) == "0") == table.cell(2, r).empty());
        CheckText(table);
    }
}

// Each race in the band whose ends hold it, the counts adding up to the races, and a band's mean
// error percentage between its ends; a band without races has only its name and count.
void CheckAccuracy(const AnalysedRaces& view) {
    const AccuracyBands bands = FindAccuracyBands(view);
    std::array<std::int64_t, kAccuracyBandCount> counted{};
    for (const Race& race : view.races) {
        const double p = race.errorPercent;
        const std::size_t band = p <= 0 ? 0 : p <= 1 ? 1 : p <= 2 ? 2 : p <= 3 ? 3 : p <= 5 ? 4 : p <= 10 ? 5 : 6;
        FUZZ_CHECK(AccuracyBandOf(p) == band);
        ++counted[band];
    }
    std::int64_t races = 0;
    for (std::size_t b = 0; b < kAccuracyBandCount; ++b) {
        FUZZ_CHECK(bands[b].count == counted[b]);
        races += bands[b].count;
        if (bands[b].count == 0)
            continue;
        const double mean = bands[b].meanErrorPercent(), slack = 1e-9 * std::max(1.0, std::abs(mean));
        if (b > 0)
            FUZZ_CHECK(mean >= kAccuracyBandTops[b - 1] - slack);
        if (b + 1 < kAccuracyBandCount)
            FUZZ_CHECK(mean <= kAccuracyBandTops[b] + slack);
    }
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    const Table table = AccuracyTable(bands);
    FUZZ_CHECK(table.rowCount() == static_cast<int>(kAccuracyBandCount) + 1);
    for (int r = 1; r < table.rowCount(); ++r) {
        FUZZ_CHECK(table.cell(0, r) == AccuracyBandNames()[static_cast<std::size_t>(r - 1)]);
        FUZZ_CHECK((table.cell(1, r) == "0") == table.cell(2, r).empty());
    }
    CheckText(table);
}

// The card's last 100 races against the 100 before: counts within the races, shares within 0 to
// 100, the interval around the difference.
void CheckRecentAccuracy(const AnalysedRaces& view) {
    const RecentAccuracy recent = FindRecentAccuracy(view);
    const auto count = static_cast<std::int64_t>(view.races.size());
    FUZZ_CHECK(recent.last.races == std::min<std::int64_t>(count, kRecentAccuracyRaces));
    FUZZ_CHECK(recent.previous.has_value() == (count >= 2 * static_cast<std::int64_t>(kRecentAccuracyRaces)));
    for (const AccuracyStretch* stretch : {&recent.last, recent.previous ? &*recent.previous : nullptr}) {
        if (stretch == nullptr)
            continue;
        FUZZ_CHECK(stretch->errorFree >= 0 && stretch->errorFree <= stretch->races);
        FUZZ_CHECK(stretch->errorFreeShare() >= 0 && stretch->errorFreeShare() <= 100);
        FUZZ_CHECK(stretch->errorPercent.mean.has_value());
    }
    FUZZ_CHECK(recent.difference.has_value() == recent.previous.has_value());
    if (recent.interval && std::isfinite(recent.interval->first) && std::isfinite(recent.interval->second))
        FUZZ_CHECK(recent.interval->first <= *recent.difference && *recent.difference <= recent.interval->second);
}

// The range's lowest and highest speed.
std::pair<std::int64_t, std::int64_t> SpeedSpan(const AnalysedRaces& view) {
    std::int64_t low = view.races.front().speed, high = low;
    for (const Race& race : view.races) {
        low = std::min<std::int64_t>(low, race.speed);
        high = std::max<std::int64_t>(high, race.speed);
    }
    return {low, high};
}

// Spans of more bins or milestones than this are legal but slow; they are left out.
constexpr std::int64_t kQuickSpan = 100000;

void CheckDistribution(const AnalysedRaces& view, int width) {
    const auto [low, high] = SpeedSpan(view);
    const std::int64_t binSpan = high / width - low / width;  // within one of the bin count
    if (binSpan > kMaxDistributionBins + 1) {
        bool refused = false;
        try {
            DistributionBins(view, width);
        } catch (const TableBuildError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return;
    }
    if (binSpan > kQuickSpan)
        return;
    const std::vector<DistributionBin> bins = DistributionBins(view, width);
    std::int64_t races = 0;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        FUZZ_CHECK(bins[k].to - bins[k].from == width - 1);
        if (k > 0)
            FUZZ_CHECK(bins[k].from == bins[k - 1].to + 1);
        races += bins[k].count;
    }
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    if (!bins.empty()) {
        FUZZ_CHECK(bins.front().count > 0 && bins.back().count > 0);
        FUZZ_CHECK(bins.back().cumulativeShare == 100.0);
    }
    const Table table = DistributionTable(bins);
    for (int r = 1; r < table.rowCount(); ++r)
        FUZZ_CHECK(fuzz::IsFixedPointText(table.cell(3, r)) && fuzz::IsFixedPointText(table.cell(4, r)));
    CheckText(table);

    const LargeVector<double> deviation = RollingSpeedDeviation(view);
    for (std::size_t i = 0; i < deviation.size(); ++i)
        FUZZ_CHECK(i + 1 < kRollingDeviationRaces ? std::isnan(deviation[i]) : deviation[i] >= 0);
}

void CheckSpread(const AnalysedRaces& view) {
    const Spread spread = FindSpread(view);
    const auto count = static_cast<std::int64_t>(view.races.size());
    std::vector<std::int32_t> speeds;
    std::vector<double> percents;
    for (const Race& race : view.races) {
        speeds.push_back(race.speed);
        percents.push_back(race.errorPercent);
    }
    std::sort(speeds.begin(), speeds.end());
    std::sort(percents.begin(), percents.end());
    for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
        const std::int64_t rank = std::max<std::int64_t>(1, (kSpreadPercents[i] * count + 99) / 100);
        FUZZ_CHECK(spread.speed.ranked[i] == speeds[rank - 1]);
        FUZZ_CHECK(spread.errorPercent.ranked[i] == percents[rank - 1]);
    }
    FUZZ_CHECK(spread.speed.deviation >= 0);
    FUZZ_CHECK(spread.speed.mean >= speeds.front() && spread.speed.mean <= speeds.back());
    CheckText(SpreadTable(spread));
}

void CheckMilestones(const AnalysedRaces& view) {
    const auto [low, high] = SpeedSpan(view);
    if ((high - view.races.front().speed) / kMilestoneStep > kMaxMilestones + 1) {
        bool refused = false;
        try {
            FindMilestones(view);
        } catch (const TableBuildError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return;
    }
    // Speed and average steps together stay below twice the span in steps.
    if (2 * (high - low) / kMilestoneStep > kQuickSpan)
        return;
    const std::vector<Milestone> found = FindMilestones(view);
    std::int32_t best = view.races.front().speed;
    std::size_t k = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Milestone& m = found[i];
        if (i > 0)
            FUZZ_CHECK(std::tie(found[i - 1].race, found[i - 1].kind, found[i - 1].threshold) <
                       std::tie(m.race, m.kind, m.threshold));
        if (m.kind != MilestoneKind::Speed)
            continue;
        // Every speed step lies above all the races before it and is reached by its race.
        for (; k < static_cast<std::size_t>(m.race); ++k)
            best = std::max(best, view.races[k].speed);
        FUZZ_CHECK(m.threshold % kMilestoneStep == 0 && m.threshold > best &&
                   view.races[m.race].speed >= m.threshold);
    }
    CheckText(MilestonesTable(view, found));

    const RaceCountProjection races = ProjectRaceCount(view);
    FUZZ_CHECK(!races.text.empty());
    if (races.target)
        FUZZ_CHECK(*races.target > static_cast<std::int64_t>(view.races.size()));
    FUZZ_CHECK(!races.days || *races.days >= 1);
    const AverageProjection average = ProjectAverage(view);
    FUZZ_CHECK(!average.text.empty());
    FUZZ_CHECK(!average.races || *average.races >= 1);
    if (average.defined)
        FUZZ_CHECK(average.target * 100 > average.currentSum &&
                   average.target * 100 <= average.currentSum + 5000);

    // The projected days lie after the latest race, each where its projection gives one;
    // the next speed step is above every speed.
    std::int64_t latest = 0;
    for (const Race& race : view.races)
        latest = std::max(latest, race.day());
    FUZZ_CHECK(races.day.has_value() == races.days.has_value());
    const SpeedStepProjection speed = ProjectSpeedStep(view);
    FUZZ_CHECK(speed.defined == !view.races.empty());
    FUZZ_CHECK(!speed.defined || (speed.target > high && speed.target - high <= kMilestoneStep));
    const std::vector<ProjectedMilestone> next = NextMilestones(view);
    FUZZ_CHECK(next.size() == static_cast<std::size_t>(speed.defined) + average.defined + races.target.has_value());
    for (const ProjectedMilestone& m : next)
        FUZZ_CHECK(!m.day || *m.day > latest);
    for (const auto& day : {races.day, average.day, speed.day})
        FUZZ_CHECK(!day || *day > latest);
}

// A goal of minutes and one of races, picked by the input: the goal days are race days, so
// they never outnumber them, no run of them is longer than they are many or than the plain run
// it lies in, the current run is never longer than the longest and ends on the latest race
// date exactly when that day met the goal.
void CheckGoalStreaks(const AnalysedRaces& view, std::size_t pick) {
    const Streaks plain = BuildStreaks(view);
    const auto amount = static_cast<std::int64_t>(pick % 40);
    for (const DailyGoal& goal :
         {DailyGoal{GoalKind::Minutes, 1 + amount}, DailyGoal{GoalKind::Races, 1 + amount % 5}}) {
        const GoalStreaks found = BuildGoalStreaks(view, goal);
        FUZZ_CHECK(found.goalDays.days <= plain.daysWithRaces.days);
        FUZZ_CHECK(found.longest.days <= found.goalDays.days && found.current.days <= found.longest.days);
        FUZZ_CHECK(found.longest.days <= plain.longest.days && found.current.days <= plain.current.days);
        for (const DayRun& run : {found.goalDays, found.current, found.longest})
            FUZZ_CHECK(run.days == 0 || (run.first >= plain.daysWithRaces.first &&
                                         run.last <= plain.daysWithRaces.last && run.first <= run.last));
        for (const DayRun& run : {found.current, found.longest})
            FUZZ_CHECK(run.days == 0 || run.last - run.first + 1 == run.days);
        FUZZ_CHECK((found.current.days > 0) == LatestDayProgress(view, goal).met);
        FUZZ_CHECK(found.current.days == 0 || found.current.last == plain.daysWithRaces.last);
        const Table table = BuildStreaksTable(view, goal);
        FUZZ_CHECK(table.rowCount() == 8);
        CheckText(table);
    }
}

// The dashboard's figures: the week of the latest date lies within its last 30 days, every
// weekly mean lies within the speeds, the latest week has races, the best 100 in a row is at
// least the last 100, and projected dates lie after the latest date.
void CheckDashboard(const AnalysedRaces& view) {
    const Dashboard board = BuildDashboard(view);
    FUZZ_CHECK(board.weekRaces >= 1 && board.weekRaces <= board.last30days.races);
    const auto [low, high] = std::minmax_element(view.races.begin(), view.races.end(),
                                                 [](const Race& a, const Race& b) { return a.speed < b.speed; });
    const WeeklyMeans weekly = BuildWeeklyMeans(view);
    FUZZ_CHECK(weekly.means.size() == static_cast<std::size_t>(kTrendWeeks) && weekly.means.back());
    for (const std::optional<double>& mean : weekly.means)
        FUZZ_CHECK(!mean || (*mean >= low->speed && *mean <= high->speed));
    const std::int64_t latest = LatestDay(view.races);
    FUZZ_CHECK(weekly.firstDay + 7 * (kTrendWeeks - 1) <= latest && latest < weekly.firstDay + 7 * kTrendWeeks);

    const std::optional<BestAverage> best = BestAverageOf100(view);
    FUZZ_CHECK(best.has_value() == (view.races.size() >= 100));
    if (best && board.last100)
        FUZZ_CHECK(best->mean >= board.last100->mean);
    if (best)
        FUZZ_CHECK(best->day <= latest && best->lastPosition >= 99);

    const MilestoneDates dates = ProjectMilestoneDates(view, ProjectRaceCount(view), ProjectAverage(view));
    for (const std::optional<std::int64_t>& day : {dates.raceCountDay, dates.averageDay})
        FUZZ_CHECK(!day || (*day > latest && *day <= latest + kDateHorizonDays));
}

// Every table of the list, with each value its options offer (integers: the default, the
// bounds and one picked by the input): a header cell for every column, no cell that would
// break the line rule, one line per row.
void CheckEveryListedTable(const AnalysedRaces& view, std::size_t pick) {
    for (const CareerTable& entry : CareerTables()) {
        std::vector<CareerOptionValues> runs = {{}};
        for (const CareerOption& option : entry.options) {
            if (option.check)
                continue;  // free texts have a target of their own: fuzz_ranges
            std::vector<std::string> values = option.values;
            if (values.empty()) {
                const std::int64_t span = option.max - option.min + 1;
                const auto picked =
                    option.min + static_cast<std::int64_t>(pick % static_cast<std::size_t>(span));
                values = {std::to_string(option.min), std::to_string(option.max), std::to_string(picked)};
            }
            for (const std::string& value : values)
                runs.push_back({{option.name, value}});
        }
        for (const CareerOptionValues& values : runs) {
            if (entry.checkGiven && entry.checkGiven(values))
                continue;  // the command line refuses these values without a partner
            Table table;
            try {
                table = entry.build(view, values);
            } catch (const TableBuildError&) {
                FUZZ_CHECK(entry.command == "compare");  // a stretch without races is said so
                continue;
            }
            FUZZ_CHECK(table.rowCount() >= 1);
            for (int c = 0; c < table.colCount(); ++c)
                FUZZ_CHECK(!table.cell(c, 0).empty());
            for (int r = 0; r < table.rowCount(); ++r)
                for (int c = 0; c < table.colCount(); ++c)
                    FUZZ_CHECK(table.cell(c, r).find_first_of(";\r\n") == std::string_view::npos);
            CheckText(table);
        }
    }
}

// A table in words a minute or characters a second has the rows, columns and header of the one
// in characters a minute, and each cell is the same bytes or that cell's number divided by 5 or
// 60, written with two decimals: within 0.005 of it and the half of the cpm cell's last digit.
// The milestones' names hold their step instead: the same races, every 10 words a minute.
bool SameOrDivided(std::string_view cpm, std::string_view other, std::int64_t per) {
    if (cpm == other)
        return true;
    const std::optional<double> value = ParseCommaReal(cpm), divided = ParseCommaReal(other);
    if (!value || !divided || !fuzz::IsFixedPointText(other) || other.size() - other.find(',') != 3)
        return false;
    const std::size_t comma = cpm.find(',');
    const int decimals = comma == std::string_view::npos ? 0 : static_cast<int>(cpm.size() - comma - 1);
    const double tolerance =
        0.005 + (decimals > 0 ? 0.5 * std::pow(10.0, -decimals) / static_cast<double>(per) : 0) + 1e-9;
    return std::fabs(*divided - *value / static_cast<double>(per)) <= tolerance;
}

void CheckUnits(const AnalysedRaces& view, std::size_t pick) {
    if (const auto [low, high] = SpeedSpan(view); high - low > kQuickSpan)
        return;  // legal but slow, as below
    const CareerTable& entry = CareerTables()[pick % CareerTables().size()];
    for (const SpeedUnit unit : {SpeedUnit::Wpm, SpeedUnit::Cps}) {
        const std::int64_t per = CpmPerUnit(unit);
        CareerOptionValues cpmValues,
            unitValues = {{std::string(kSpeedUnitOption), std::string(SpeedUnitName(unit))}};
        if (entry.command == "distribution") {
            const std::int64_t width = 1 + static_cast<std::int64_t>(pick % 10);  // in the unit
            cpmValues["bin"] = std::to_string(width * per);
            unitValues["bin"] = std::to_string(width);
        }
        Table cpm, other;
        try {
            cpm = entry.build(view, cpmValues);
        } catch (const TableBuildError&) {
            continue;
        }
        if (entry.command == "milestones" && unit == SpeedUnit::Cps)
            continue;  // other steps, other rows
        other = entry.build(view, unitValues);
        FUZZ_CHECK(other.rowCount() == cpm.rowCount() && other.colCount() == cpm.colCount());
        for (int c = 0; c < cpm.colCount(); ++c)
            FUZZ_CHECK(other.cell(c, 0) == cpm.cell(c, 0));
        for (int r = 1; r < cpm.rowCount(); ++r)
            for (int c = entry.command == "milestones" ? 1 : 0; c < cpm.colCount(); ++c)
                FUZZ_CHECK(SameOrDivided(cpm.cell(c, r), other.cell(c, r), per));
    }
}

// The races of each source: all of that source, the three sources sharing out every race; the last
// day of a source is its own latest race date; a table over one source builds as over any races.
void CheckSources(const AnalysedRaces& view, std::size_t pick) {
    std::size_t total = 0;
    for (const RaceSource source : {RaceSource::Game, RaceSource::Monkeytype, RaceSource::Keybr}) {
        const AnalysedRaces selected = SelectRaces(view, {.source = source});
        for (const Race& race : selected.races)
            FUZZ_CHECK(race.source == source);
        total += selected.races.size();
        const AnalysedRaces lastDay = SelectRaces(view, {.days = 1, .source = source});
        FUZZ_CHECK(lastDay.races.empty() == selected.races.empty());
        for (const Race& race : lastDay.races)
            FUZZ_CHECK(race.source == source && race.day() == LatestDay(selected.races));
        if (selected.races.empty())
            continue;
        if (const auto [low, high] = SpeedSpan(selected); high - low > kQuickSpan)
            continue;  // legal but slow, as below
        const CareerTable& entry = CareerTables()[pick % CareerTables().size()];
        try {
            CheckText(entry.build(selected));
        } catch (const TableBuildError&) {
            FUZZ_CHECK(entry.command == "compare" || entry.command == "distribution" ||
                       entry.command == "milestones" || entry.command == "sessions" || entry.command == "warmup");
        }
    }
    FUZZ_CHECK(total == view.races.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Workspace ws;
    const AnalysedRaces view = fuzz::AnalyseWhole(ws, fuzz::Bytes(data, size));
    if (view.races.empty())
        return 0;
    CheckSessions(view, static_cast<int>(size % kMaxSessionGap) + 1);
    CheckRhythm(view);
    CheckAccuracy(view);
    CheckRecentAccuracy(view);
    CheckDistribution(view, static_cast<int>(size % kMaxBinWidth) + 1);
    CheckDistribution(view, kMinBinWidth);
    CheckSpread(view);
    CheckMilestones(view);
    CheckDashboard(view);
    CheckUnits(view, size);
    CheckGoalStreaks(view, size);
    CheckSources(view, size);
    // Wide spans of speeds make many bins and milestones: legal but slow, and checked above.
    const auto [low, high] = SpeedSpan(view);
    if (high - low <= kQuickSpan)
        CheckEveryListedTable(view, size);
    return 0;
}
