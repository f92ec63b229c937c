#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Calendar.h"
#include "Formats.h"
#include "GridOps.h"
#include "LargeBlocks.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

std::int64_t RoundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

const std::string& RankName(std::int32_t speed) {
    static const std::string* const kRanks[10] = {
        &texts::kRankNovice,     &texts::kRankAmateur, &texts::kRankTaxiDriver, &texts::kRankPro,
        &texts::kRankRacer,      &texts::kRankManiac,  &texts::kRankSuperman,   &texts::kRankCyberRacer,
        &texts::kRankExtraCyber, &texts::kRankTachyon,
    };
    if (speed <= 99)
        return *kRanks[0];
    if (speed >= 1000)
        return texts::kRankCheater;
    return *kRanks[speed / 100];
}

std::int32_t ExitsThreshold(std::int32_t last) {
    return (last >= 200 && last <= 999) ? last / 100 * 100 : last;
}

std::int64_t OptimalLimit(double average) {
    const std::int64_t rounded = RoundHalfEven(average);
    return rounded + rounded / 20;
}

std::int64_t BadRaceLimit(std::int64_t sumOfFirstTwelve) {
    const std::int64_t base = RoundHalfEven(ExactMean(sumOfFirstTwelve, 11));
    return base - base / 10;
}

CriticalSpeeds CriticalSpeedTexts(double average) {
    CriticalSpeeds texts;
    texts.average = FormatFixed(average, 1);
    const double shown = ParseCommaReal(texts.average).value_or(average);
    texts.upper = FormatFixed(50 * shown + 50 - 49 * average, 2);
    texts.lower = FormatFixed(50 * shown - 50 - 49 * average, 2);
    return texts;
}

std::array<bool, 7> ColumnsFromLetters(std::string_view letters) {
    static constexpr char kLetters[] = {'I', 'D', 'T', 'S', 'E', 'P'};
    std::array<bool, 7> keep{};
    for (int i = 0; i < 6; ++i)
        keep[i] = letters.find(kLetters[i]) != std::string_view::npos;
    keep[6] = true;
    return keep;
}

namespace {

// Columns of the source table.
constexpr int kColDate = 1, kColTime = 2, kColSpeed = 3, kColErrors = 4, kColPercent = 5;
// The records table's speed column while every column is still there.
constexpr int kRecordsSpeedColumn = 4;

// Range positions of the two phases of the exponential smoothing: the first takes the
// weights 0.3 and 0.7 (position 1 takes no part in it), the second 0.02 and 0.98.
constexpr std::int64_t kFirstPhaseBegin = 2, kSecondPhaseBegin = 12;
// Where the growth of the average is measured from, in a table of more than 300 rows.
constexpr std::int64_t kGrowthReferencePosition = 101;
constexpr int kGrowthNeedsRowsAbove = 300;

[[noreturn]] void Fail(UnusableRange::Why why, std::int64_t races = 0) {
    UnusableRange range;
    range.why = why;
    range.races = races;
    throw StatisticsFileError(range);
}

std::string CountWithShare(std::int64_t count, std::int64_t races) {
    return IntText(count) + " (" + FormatFixed(ExactMean(count * 100, races), 2) + "%)";
}

class Analysis {
  public:
    Analysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress)
        : ws_(ws), source_(ws.source), options_(options), progress_(progress) {}

    void run() {
        ws_.races = {};
        writeRecordsHeader();  // before anything can fail
        extractRecords();
        readLastRecordSpeed();
        countMileageSinceRecord();
        readRaces();
        seedAverages();
        smoothFirstPhase();
        smoothSecondPhase();
        computeGrowth();
        fillSummary();
        findLargestJump();
        collectOptimalRaces();
        collectBadRaces();
        removeUncheckedColumns();
        countExits();
        keepRaceValues();
    }

  private:
    void caption(const std::string& text) {
        if (progress_)
            progress_(text);
    }

    int rowAt(std::int64_t position) const { return static_cast<int>(firstRow_ + position); }

    // Fails at a cell of the range that does not read, naming its line, column and text.
    [[noreturn]] void badCell(int col, int row) const {
        throw StatisticsFileError(BadCell{ws_.sourceLines.lineOf(row), col, std::string(source_.cell(col, 0)),
                                          std::string(source_.cell(col, row))});
    }

    // The speed at a range position, read in extractRecords(); a failure for a position
    // beyond the range, which the smoothing reaches in a range of fewer than twelve races.
    std::int32_t speedAt(std::int64_t position) const {
        if (position < 0 || position >= races_)
            Fail(UnusableRange::Why::TooFewRaces, races_);
        return speeds_[position];
    }

    void writeRecordsHeader() {
        SetHeaderRow(ws_.records, {texts::kColRaceNumber, texts::kColId, texts::kColDate, texts::kColTime,
                                   texts::kColSpeed, texts::kColErrors, texts::kColErrorPercent});
    }

    // The range, then every race faster than all before it in the range appended to the
    // records table; the lowest speed lowers MinSpeed.
    void extractRecords() {
        caption(texts::kStepExtractRecords);
        const std::int64_t tableRaces = source_.rowCount() - 1;
        lastRow_ = tableRaces;
        if (options_.rangeText == texts::kRangeAll) {
            firstRow_ = 1;
        } else {
            std::optional<std::int32_t> n = ParseInt32(options_.rangeText);
            if (!n) {
                UnusableRange range;
                range.why = UnusableRange::Why::RangeNotANumber;
                range.rangeText = options_.rangeText;
                throw StatisticsFileError(range);
            }
            firstRow_ = tableRaces - *n + 1;
            if (firstRow_ < 1) {  // the range would reach the header row
                UnusableRange range;
                range.why = UnusableRange::Why::RangeBeyondRaces;
                range.asked = *n;
                range.races = tableRaces;
                throw StatisticsFileError(range);
            }
        }
        races_ = firstRow_ > lastRow_ ? 0 : lastRow_ - firstRow_ + 1;
        ws_.range = {static_cast<int>(firstRow_), static_cast<int>(races_)};

        speeds_.resize(static_cast<std::size_t>(races_));
        Table& records = ws_.records;
        std::int32_t fastest = 0;
        for (std::int64_t k = 0; k < races_; ++k) {
            const int row = rowAt(k);
            std::optional<std::int32_t> speed = ParseInt32(source_.cell(kColSpeed, row));
            if (!speed)
                badCell(kColSpeed, row);
            speeds_[k] = *speed;
            if (*speed > fastest) {
                int into = records.appendRow();
                records.setCell(0, into, IntText(row));
                for (int c = 0; c < 5; ++c)
                    records.setCell(c + 1, into, source_.cell(c, row));
                records.setCell(6, into, DotsToCommas(source_.cell(kColPercent, row)));
                fastest = *speed;
                ws_.values.RecordSpeed = *speed;
            }
            if (*speed < ws_.values.MinSpeed)
                ws_.values.MinSpeed = *speed;
        }
        highest_ = fastest;
        DeleteGridRow(records, records.rowCount() - 1);
    }

    // The speed of the last record, and the rank it earns.
    void readLastRecordSpeed() {
        caption(texts::kStepRemoveSurplus);
        const Table& records = ws_.records;
        int speedCol = -1;
        for (int c = records.colCount() - 1; c >= 0 && speedCol < 0; --c)
            if (records.cell(c, 0) == texts::kColSpeed)
                speedCol = c;
        // With no record at all, the last row is the header itself.
        std::optional<std::int32_t> last =
            speedCol < 0 ? std::nullopt : ParseInt32(records.cell(speedCol, records.rowCount() - 1));
        if (!last)
            Fail(UnusableRange::Why::NoRecord);
        ws_.values.LastRecordSpeed = *last;
        rank_ = &RankName(*last);
    }

    // The races after the last race of the range at its highest speed.
    void countMileageSinceRecord() {
        caption(texts::kStepMileage);
        for (std::int64_t k = 0; k < races_; ++k)
            if (speeds_[k] == highest_)
                mileage_ = lastRow_ - rowAt(k);
    }

    // Race by race: a point of the speed chart, the zero-error races, the error buckets,
    // the total errors and race time; the error percentages are kept for the smoothing, and
    // the date-times, errors and race times when the workspace keeps the races.
    void readRaces() {
        caption(texts::kStepTimeSpent);
        if (ws_.collectChart) {
            ws_.series0.reserve(ws_.series0.size() + static_cast<std::size_t>(races_));
            ws_.series1.reserve(ws_.series1.size() + static_cast<std::size_t>(std::max<std::int64_t>(
                                                         0, races_ - kFirstPhaseBegin)));
        }
        const auto count = static_cast<std::size_t>(races_);
        percents_.reserve(count);
        if (ws_.keepRaces) {
            moments_.reserve(count);
            raceTimes_.reserve(count);
            errors_.reserve(count);
        }
        DateTimeReader dates;
        DateTime day;  // the date of the last race read; a day's label and number are made once
        std::string label;
        std::int64_t dayStart = 0;
        for (std::int64_t k = 0; k < races_; ++k) {
            const int row = rowAt(k);
            std::optional<DateTime> date = dates.read(source_.cell(kColDate, row));
            if (!date)
                badCell(kColDate, row);
            const bool newDay = k == 0 || date->day != day.day || date->month != day.month || date->year != day.year;
            if (newDay) {
                day = *date;
                if (ws_.collectChart) {
                    label = ChartDateLabel(day);
                    labelRuns_.push_back({k, label});
                }
                if (ws_.keepRaces)
                    dayStart = DayNumber({day.year, day.month, day.day}) * kSecondsPerDay;
            }
            if (ws_.collectChart)
                ws_.series0.append(speeds_[k], label, kColourRed);
            const std::string_view errorsText = source_.cell(kColErrors, row);
            if (errorsText == "0")
                ++zeroErrors_;
            std::optional<double> p = ParsePercent(source_.cell(kColPercent, row));
            if (!p)
                badCell(kColPercent, row);
            percents_.push_back(*p);
            if (*p > 0 && *p <= 1)
                ++upTo1Percent_;
            if (*p > 1 && *p <= 3)
                ++from1To3Percent_;
            if (*p > 3)
                ++over3Percent_;
            std::optional<std::int32_t> errors = ParseInt32(errorsText);
            if (!errors)
                badCell(kColErrors, row);
            std::optional<std::int32_t> time = ParseInt32(source_.cell(kColTime, row));
            if (!time)
                badCell(kColTime, row);
            totalErrors_ += *errors;
            totalTime_ += *time;
            if (ws_.keepRaces) {
                moments_.push_back(dayStart + date->hour * 3600 + date->minute * 60 + date->second);
                raceTimes_.push_back(*time);
                errors_.push_back(*errors);
            }
        }
    }

    // Series 1's point of range position k, labelled as series 0's point of that race; the
    // positions come in ascending order.
    void appendAverageToChart(std::int64_t k) {
        if (!ws_.collectChart)
            return;
        while (labelRun_ + 1 < labelRuns_.size() && labelRuns_[labelRun_ + 1].first <= k)
            ++labelRun_;
        ws_.series1.append(averageSpeed_, labelRuns_.at(labelRun_).label, kColourBlue);
    }

    // The smoothed average speed and error percentage start from the first race.
    void seedAverages() {
        caption(texts::kStepErrorPercent);
        caption(texts::kStepFirstRace);
        averageSpeed_ = static_cast<double>(speedAt(0));
        averagePercent_ = percents_[0];
    }

    void smoothFirstPhase() {
        caption(texts::kStepFirstTwelve);
        for (std::int64_t k = kFirstPhaseBegin; k < kSecondPhaseBegin; ++k) {
            averageSpeed_ = 0.3 * static_cast<double>(speedAt(k)) + 0.7 * averageSpeed_;
            appendAverageToChart(k);
            averagePercent_ = 0.3 * percents_[k] + 0.7 * averagePercent_;
        }
    }

    void smoothSecondPhase() {
        caption(texts::kStepAfterTwelve);
        const bool measuresGrowth = source_.rowCount() > kGrowthNeedsRowsAbove;
        for (std::int64_t k = kSecondPhaseBegin; k < races_; ++k) {
            averageSpeed_ = 0.02 * static_cast<double>(speeds_[k]) + 0.98 * averageSpeed_;
            if (measuresGrowth && k == kGrowthReferencePosition)
                growthReference_ = averageSpeed_;
            appendAverageToChart(k);
            averagePercent_ = 0.02 * percents_[k] + 0.98 * averagePercent_;
        }
    }

    // How far the average has come since the reference (the whole average without one).
    void computeGrowth() {
        caption(texts::kStepGrowth);
        growth_ = averageSpeed_ - growthReference_;
    }

    void fillSummary() {
        caption(texts::kStepFillSummary);
        Summary& summary = ws_.summary;
        auto set = [&](Figure figure, std::string text) { summary[figure].value = std::move(text); };
        set(Figure::Growth, FormatFixed(growth_, 2));
        set(Figure::Races, IntText(races_));
        set(Figure::ZeroErrorRaces, CountWithShare(zeroErrors_, races_));
        set(Figure::ErrorsUpTo1Percent, CountWithShare(upTo1Percent_, races_));
        set(Figure::Errors1To3Percent, CountWithShare(from1To3Percent_, races_));
        set(Figure::ErrorsOver3Percent, CountWithShare(over3Percent_, races_));
        set(Figure::Records, IntText(ws_.records.rowCount() - 1));
        set(Figure::TotalErrors, IntText(totalErrors_));
        set(Figure::TimeSpent, FormatDuration(totalTime_));
        CriticalSpeeds critical = CriticalSpeedTexts(averageSpeed_);
        set(Figure::AverageSpeed, critical.average);
        set(Figure::UpperCriticalSpeed, critical.upper);
        set(Figure::LowerCriticalSpeed, critical.lower);
        set(Figure::Rank, *rank_);
        set(Figure::AverageErrorPercent, FormatFixed(averagePercent_, 2));
        set(Figure::MileageSinceRecord, CountWithShare(mileage_, races_));
    }

    // The largest rise from one record to the next, and the row of the later record;
    // the first of equal rises wins.
    void findLargestJump() {
        caption(texts::kStepMaxJump);
        const Table& records = ws_.records;
        const int recordCount = records.rowCount() - 1;
        std::int64_t largest = 0;
        for (int r = 1; r <= recordCount - 1; ++r) {
            // Every record row holds a speed that was read as one.
            std::optional<std::int32_t> from = ParseInt32(records.cell(kRecordsSpeedColumn, r));
            std::optional<std::int32_t> to = ParseInt32(records.cell(kRecordsSpeedColumn, r + 1));
            if (!from || !to)
                throw StatisticsFileError();
            if (std::int64_t jump = std::int64_t{*to} - *from; jump > largest) {
                largest = jump;
                ws_.values.MaxJumpRow = r + 1;
            }
        }
        ws_.summary[Figure::LargestJump].value = IntText(largest);
    }

    void prepareRaceTable(Table& table) {
        table.setColCount(source_.colCount());
        SetHeaderRow(table, {texts::kColId, texts::kColDate, texts::kColTime, texts::kColSpeed,
                             texts::kColErrors, texts::kColErrorPercent});
    }

    void appendRace(Table& table, std::int64_t k) {
        table.copyRowFrom(source_, rowAt(k), table.appendRow(), 6);
    }

    // The races at least 5 % above the rounded average.
    void collectOptimalRaces() {
        prepareRaceTable(ws_.optimal);
        caption(texts::kStepOptimal);
        const std::int64_t limit = OptimalLimit(averageSpeed_);
        for (std::int64_t k = 0; k < races_; ++k) {
            if (speeds_[k] >= limit) {
                appendRace(ws_.optimal, k);
                ++optimalCount_;
            }
        }
    }

    // In a range of more than 13 races, the races at most 90 % of the mean of the first
    // twelve (as the program has always computed it); then both counts into the summary.
    void collectBadRaces() {
        caption(texts::kStepBad);
        prepareRaceTable(ws_.bad);
        if (races_ > 13) {
            std::int64_t sum = 0;
            for (std::int64_t k = 0; k < kSecondPhaseBegin; ++k)
                sum += speeds_[k];
            const std::int64_t limit = BadRaceLimit(sum);
            for (std::int64_t k = 0; k < races_; ++k) {
                if (speeds_[k] <= limit) {
                    appendRace(ws_.bad, k);
                    ++badCount_;
                }
            }
        }
        ws_.summary[Figure::BadRaces].value = IntText(badCount_);
        ws_.summary[Figure::OptimalRaces].value = IntText(optimalCount_);
    }

    // Every records-table column whose box is not checked, found by its header.
    void removeUncheckedColumns() {
        const std::string* headers[7] = {&texts::kColId,        &texts::kColDate,   &texts::kColTime,
                                         &texts::kColSpeed,     &texts::kColErrors, &texts::kColErrorPercent,
                                         &texts::kColRaceNumber};
        Table& records = ws_.records;
        for (int column = 0; column < 7; ++column) {
            if (options_.keepColumns[column])
                continue;
            for (int c = records.colCount() - 1; c >= 0; --c) {
                if (records.cell(c, 0) == *headers[column]) {
                    DeleteGridColumn(records, c + 1);
                    break;
                }
            }
        }
    }

    // The races at or above the record speed rounded down to its hundred.
    void countExits() {
        const std::int32_t threshold = ExitsThreshold(ws_.values.LastRecordSpeed);
        ws_.values.LastRecordSpeed = threshold;
        caption(texts::kStepExitsPrefix + IntText(threshold));
        std::int64_t exits = 0;
        for (std::int64_t k = 0; k < races_; ++k)
            if (speeds_[k] >= threshold)
                ++exits;
        ws_.summary[Figure::Exits].caption = texts::kExitsCaptionPrefix + IntText(threshold) + ":";
        ws_.summary[Figure::Exits].value = IntText(exits);
    }

    // Hands what was read to the workspace, once nothing can fail any more.
    void keepRaceValues() {
        if (!ws_.keepRaces)
            return;
        RaceValues& kept = ws_.races;
        kept.moments = std::move(moments_);
        kept.speeds = std::move(speeds_);
        kept.raceTimes = std::move(raceTimes_);
        kept.errors = std::move(errors_);
        kept.errorPercents = std::move(percents_);
    }

    Workspace& ws_;
    const Table& source_;
    const AnalysisOptions& options_;
    const Progress& progress_;

    // The range: source rows firstRow_ .. lastRow_, races_ of them.
    std::int64_t firstRow_ = 1, lastRow_ = 0, races_ = 0;
    // What is read once, by range position.
    LargeVector<std::int32_t> speeds_;
    LargeVector<double> percents_;
    // Read only when the workspace keeps the races.
    LargeVector<std::int64_t> moments_;
    LargeVector<std::int32_t> raceTimes_, errors_;
    // The chart label of each day of the range, from its first range position on.
    struct LabelRun {
        std::int64_t first;
        std::string label;
    };
    std::vector<LabelRun> labelRuns_;
    std::size_t labelRun_ = 0;  // where series 1's labels have got to
    std::int32_t highest_ = 0;
    const std::string* rank_ = nullptr;

    std::int64_t mileage_ = 0, zeroErrors_ = 0, upTo1Percent_ = 0, from1To3Percent_ = 0, over3Percent_ = 0;
    std::int64_t totalErrors_ = 0, totalTime_ = 0;
    double averageSpeed_ = 0, averagePercent_ = 0, growthReference_ = 0, growth_ = 0;
    std::int64_t optimalCount_ = 0, badCount_ = 0;
};

}  // namespace

void RunAnalysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress) {
    Analysis(ws, options, progress).run();
}

}  // namespace dovin
