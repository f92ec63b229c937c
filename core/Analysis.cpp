/*
 * Analyses a range of races in the workspace's source table in fifteen steps and writes the
 * results back into the workspace: the records table, the optimal and bad race tables, the summary
 * figures, the main values and the chart series. The Analysis class carries state that later steps
 * depend on: the range bounds, the speeds read once in step 2 and reused by every later pass, and
 * the running smoothed speed S and error percent E. run() calls the steps in a fixed order, and
 * every exception from them, including Failed from Need and speedAt, leaves as
 * StatisticsFileError. Steps 2 and 5 split the range into two parts with RunInHalves and then join
 * their results in range order.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Formats.h"
#include "GridOps.h"
#include "Halves.h"
#include "LargeBlocks.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

// std::nearbyint follows the current rounding mode, so under the default mode halves go to the
// even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int64_t RoundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

// Speeds of 99 or less, negative ones included, get the first rank, 100 to 999 index by hundreds
// (457 gives kRanks[4]), and 1000 or more the cheater name. The strings are static, so the
// returned reference outlives the call, and Analysis keeps a pointer to it in rank_.
const std::string& RankName(std::int32_t speed) {
    static const std::string kCheater = Cp1251FromUtf8("Читер :)");
    static const std::string kRanks[10] = {
        Cp1251FromUtf8("Новичок"),  Cp1251FromUtf8("Любитель"),    Cp1251FromUtf8("Таксист"),
        Cp1251FromUtf8("Профи"),    Cp1251FromUtf8("Гонщик"),      Cp1251FromUtf8("Маньяк"),
        Cp1251FromUtf8("Супермен"), Cp1251FromUtf8("Кибергонщик"), Cp1251FromUtf8("Экстракибер"),
        Cp1251FromUtf8("Тахион"),
    };
    if (speed <= 99)
        return kRanks[0];
    if (speed >= 1000)
        return kCheater;
    return kRanks[speed / 100];
}

// Only speeds from 200 to 999 are rounded down to their hundred (457 gives 400); anything else,
// such as 150 or 1200, is returned as it is.
std::int32_t ExitsThreshold(std::int32_t last) {
    return (last >= 200 && last <= 999) ? last / 100 * 100 : last;
}

// The rounded average plus a twentieth of it, truncated: an average of 412.5 rounds to 412, and
// 412 + 20 gives 432.
std::int64_t OptimalLimit(double average) {
    const std::int64_t rounded = RoundHalfEven(average);
    return rounded + rounded / 20;
}

// The sum of twelve speeds is divided by 11 and then reduced by a tenth, truncated: a sum of 4800
// gives 436, and 436 - 43 gives 393.
std::int64_t BadRaceLimit(double sumOfFirstTwelve) {
    const std::int64_t base = RoundHalfEven(sumOfFirstTwelve / 11);
    return base - base / 10;
}

// The bounds use x, the average as shown to one decimal and parsed back, together with the
// unrounded s. For s = 400.04, x = 400.0, so upper = 20000 + 50 - 19601.96 = 448.04 and lower =
// 348.04. If the text does not parse, s itself is used.
CriticalSpeeds CriticalSpeedTexts(double s) {
    CriticalSpeeds texts;
    texts.average = FormatFixed(s, 1);
    const double x = ParseCommaReal(texts.average).value_or(s);
    texts.upper = FormatFixed(50 * x + 50 - 49 * s, 2);
    texts.lower = FormatFixed(50 * x - 50 - 49 * s, 2);
    return texts;
}

// Letters I, D, T, S, E and P set boxes 0 to 5, in the same order as the headers in removeColumns.
// Box 6, the race number column, is always kept, so "IS" keeps the ID, speed and race number
// columns.
std::array<bool, 7> ColumnsFromLetters(std::string_view letters) {
    static constexpr char kLetters[] = {'I', 'D', 'T', 'S', 'E', 'P'};
    std::array<bool, 7> keep{};
    for (int i = 0; i < 6; ++i)
        keep[i] = letters.find(kLetters[i]) != std::string_view::npos;
    keep[6] = true;
    return keep;
}

namespace {

// Source columns.
constexpr int kColId = 0, kColDate = 1, kColTime = 2, kColSpeed = 3, kColErrors = 4, kColPercent = 5;

struct Failed {};  // leaves the failure scope; turned into StatisticsFileError

// Unwraps a parsed value. An empty optional throws Failed, which run() turns into
// StatisticsFileError.
template <typename T>
T Need(const std::optional<T>& value) {
    if (!value)
        throw Failed{};
    return *value;
}

// The share is count × 100 / races with two decimals, so 25 of 200 shows 25 and 12.50.
std::string CountWithShare(std::int64_t count, std::int64_t races) {
    double share = static_cast<double>(count * 100) / static_cast<double>(races);
    return IntText(count) + " (" + FormatFixed(share, 2) + "%)";
}

class Analysis {
  public:
    // Only references are held, so the workspace, the options and the progress callback must
    // outlive the analysis. The source read is ws.source.
    Analysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress)
        : ws_(ws), src_(ws.source), options_(options), progress_(progress) {}

    // Later steps read what earlier ones leave: step 3 reads the records of step 2, step 4 reads
    // highest_, steps 12, 13 and 15 read speeds_ and s_. Reordering the calls breaks those
    // results.
    void run() {
        writeRecordHeader();  // step 1, before anything can fail
        try {
            extractRecords();
            readLastRecordSpeed();
            mileage();
            totals();
            seed();
            firstSmoothing();
            secondSmoothing();
            growthValue();
            fillSummary();
            largestJump();
            optimalRaces();
            badRaces();
            removeColumns();
            exits();
        } catch (...) {
            throw StatisticsFileError();
        }
    }

  private:
    void caption(const std::string& text) {
        if (progress_)
            progress_(text);
    }

    // Speed of range position k, or a failure when k lies outside the range.
    std::int32_t speedAt(std::int64_t k) const {
        if (k < 0 || k >= count_)
            throw Failed{};
        return speeds_[k];
    }

    void writeRecordHeader() {
        const std::string* headers[7] = {&texts::kColRaceNumber,  &texts::kColId,    &texts::kColDate,
                                         &texts::kColTime,        &texts::kColSpeed, &texts::kColErrors,
                                         &texts::kColErrorPercent};
        for (int c = 0; c < 7; ++c)
            ws_.records.setCell(c, 0, *headers[c]);
    }

    // Step 2.
    void extractRecords() {
        caption(texts::kStepExtractRecords);
        // Row 0 is the header, so d is the last data row. A numeric range takes the last n rows:
        // with d = 1000 and n = 100, firstRow_ = 901. If n exceeds d, the analysis fails. If n is
        // 0, the range is empty.
        const std::int64_t d = src_.rowCount() - 1;
        lastRow_ = d;
        if (options_.rangeText == texts::kRangeAll) {
            firstRow_ = 1;
        } else {
            std::int64_t n = Need(ParseInt32(options_.rangeText));
            firstRow_ = d - n + 1;
        }
        if (firstRow_ < 1)
            throw Failed{};  // the range would reach the header row
        count_ = firstRow_ > lastRow_ ? 0 : lastRow_ - firstRow_ + 1;
        ws_.range = {static_cast<int>(firstRow_), static_cast<int>(count_)};

        // The speeds are read on two threads; the records then follow them in order up
        // to the first speed that does not read, as a row-by-row pass would.
        speeds_.resize(static_cast<std::size_t>(count_));
        // Each part starts at count_, meaning no failure, and stores the position of its first
        // unreadable speed before stopping. The smaller of the two is the first failure in the
        // range, so records are built only up to the point where a row-by-row pass would have
        // stopped.
        std::int64_t unreadable[2] = {count_, count_};
        RunInHalves(count_, [&](int part, std::int64_t begin, std::int64_t end) {
            for (std::int64_t k = begin; k < end; ++k) {
                std::optional<std::int32_t> speed =
                    ParseInt32(src_.cell(kColSpeed, static_cast<int>(firstRow_ + k)));
                if (!speed) {
                    unreadable[part] = k;
                    return;
                }
                speeds_[k] = *speed;
            }
        });
        const std::int64_t read = std::min(unreadable[0], unreadable[1]);

        Table& records = ws_.records;
        std::int32_t runningMax = 0;
        // A race becomes a record only when it beats every earlier speed in the range; runningMax
        // starts at 0, so a speed of 0 or less never does. The record row holds the source row
        // number, source columns 0 to 4, and the percent with dots turned to commas. MinSpeed is
        // only lowered from the value it already had in the workspace.
        for (std::int64_t k = 0; k < read; ++k) {
            const std::int64_t r = firstRow_ + k;
            const int row = static_cast<int>(r);
            const std::int32_t speed = speeds_[k];
            if (speed > runningMax) {
                int into = records.appendRow();
                records.setCell(0, into, IntText(r));
                for (int c = 0; c < 5; ++c)
                    records.setCell(c + 1, into, src_.cell(c, row));
                records.setCell(6, into, DotsToCommas(src_.cell(kColPercent, row)));
                runningMax = speed;
                ws_.values.RecordSpeed = speed;
            }
            if (speed < ws_.values.MinSpeed)
                ws_.values.MinSpeed = speed;
        }
        // This throws only after the readable prefix has been scanned, so the records table keeps
        // the rows already appended.
        if (read < count_)
            throw Failed{};
        highest_ = runningMax;
        DeleteGridRow(records, records.rowCount() - 1);
    }

    // Step 3.
    void readLastRecordSpeed() {
        caption(texts::kStepRemoveSurplus);
        const Table& records = ws_.records;
        int speedCol = -1;
        // The speed column is found by its header text. The bottom row's speed becomes
        // LastRecordSpeed, and if that cell does not parse as an integer, the analysis fails.
        for (int c = records.colCount() - 1; c >= 0; --c) {
            if (records.cell(c, 0) == texts::kColSpeed) {
                speedCol = c;
                break;
            }
        }
        if (speedCol < 0)
            throw Failed{};
        ws_.values.LastRecordSpeed = Need(ParseInt32(records.cell(speedCol, records.rowCount() - 1)));
        rank_ = &RankName(ws_.values.LastRecordSpeed);
    }

    // Step 4.
    void mileage() {
        caption(texts::kStepMileage);
        // The last position holding the top speed wins. The mileage is the number of rows from it
        // to the range's last row: with the range on rows 1 to 100 and the top speed on row 90, it
        // is 10.
        for (std::int64_t k = 0; k < count_; ++k)
            if (speeds_[k] == highest_)
                mileage_ = lastRow_ - (firstRow_ + k);
    }

    // What step 5 finds in a part of the range, up to its first race that does not read.
    struct RaceTotals {
        std::int64_t zeroErrors = 0, bucket1 = 0, bucket2 = 0, bucket3 = 0, errors = 0, time = 0;
        std::int64_t unreadable = -1;  // range position of that race, -1 for none
        ChartSeries points;            // series 0 points of a part read on the second thread
        std::vector<double, LargeAllocator<double>> percents;  // that part's, for E
    };

    // Reads range positions [begin, end) as step 5 does, race by race.
    void readRaces(std::int64_t begin, std::int64_t end, RaceTotals& part, ChartSeries& points,
                   bool keepPercents) {
        // Each call has its own date reader, so the two parts share none. part.unreadable is set
        // before each race is read, so an early return leaves it at the failing race; only a
        // complete pass resets it to -1. Percent buckets are (0, 1], (1, 3] and above 3: a percent
        // of 3 counts in the second, and 0 counts in none.
        DateTimeReader dates;
        if (keepPercents)
            part.percents.reserve(static_cast<std::size_t>(end - begin));
        for (std::int64_t k = begin; k < end; ++k) {
            const int row = static_cast<int>(firstRow_ + k);
            part.unreadable = k;
            std::optional<DateTime> date = dates.read(src_.cell(kColDate, row));
            if (!date)
                return;
            if (ws_.collectChart)
                points.append(speeds_[k], ChartDateLabel(*date), kColourRed);
            std::string_view errorsText = src_.cell(kColErrors, row);
            if (errorsText == "0")
                ++part.zeroErrors;
            std::optional<double> p = ParsePercent(src_.cell(kColPercent, row));
            if (!p)
                return;
            // E must follow range order, so the second part only keeps its percents, and they are
            // smoothed after the first part has been.
            if (keepPercents)
                part.percents.push_back(*p);
            else
                smoothPercent(k, *p);
            if (*p > 0 && *p <= 1)
                ++part.bucket1;
            if (*p > 1 && *p <= 3)
                ++part.bucket2;
            if (*p > 3)
                ++part.bucket3;
            std::optional<std::int32_t> errors = ParseInt32(errorsText);
            std::optional<std::int32_t> time = ParseInt32(src_.cell(kColTime, row));
            if (!errors || !time)
                return;
            part.errors += *errors;
            part.time += *time;
        }
        part.unreadable = -1;
    }

    // Step 5. The first half of the range is read here, straight into series 0 and E;
    // the second half on another thread, its points and percentages kept to follow.
    void totals() {
        caption(texts::kStepTimeSpent);
        // labelBase_ is series 0's length before this pass, so the race at position k has its
        // label at labelBase_ + k. Series 1 gets one point for each position from 2 on, which is
        // count_ - 2 points.
        labelBase_ = ws_.series0.size();
        if (ws_.collectChart) {
            ws_.series0.reserve(labelBase_ + static_cast<std::size_t>(count_));
            ws_.series1.reserve(ws_.series1.size() +
                                static_cast<std::size_t>(std::max<std::int64_t>(0, count_ - 2)));
        }
        RaceTotals parts[2];
        RunInHalves(count_, [&](int part, std::int64_t begin, std::int64_t end) {
            ChartSeries& points = part == 0 ? ws_.series0 : parts[1].points;
            if (part == 1 && ws_.collectChart)
                points.reserve(static_cast<std::size_t>(end - begin));
            readRaces(begin, end, parts[part], points, part == 1);
        });
        // A failure in the first part throws before anything is joined. The second part's readable
        // points are appended to series 0 before its own failure is checked.
        if (parts[0].unreadable >= 0)
            throw Failed{};
        const ChartSeries& later = parts[1].points;
        for (std::size_t i = 0; i < later.size(); ++i)
            ws_.series0.append(later.values[i], later.label(i), later.colours[i]);
        if (parts[1].unreadable >= 0)
            throw Failed{};
        // The second part's first position is taken as count_ / 2, and its percents continue E
        // from there.
        const std::int64_t secondBegin = count_ / 2;
        for (std::size_t i = 0; i < parts[1].percents.size(); ++i)
            smoothPercent(secondBegin + static_cast<std::int64_t>(i), parts[1].percents[i]);
        for (const RaceTotals& part : parts) {
            zeroErrors_ += part.zeroErrors;
            bucket1_ += part.bucket1;
            bucket2_ += part.bucket2;
            bucket3_ += part.bucket3;
            totalErrors_ += part.errors;
            totalTime_ += part.time;
        }
    }

    // The smoothed error percent E of steps 6 to 8 (seed at position 0, weights 0.3 and
    // 0.7 for positions 2 to 11, 0.02 and 0.98 from 12 on), followed here in step 5's
    // pass so that each percentage is read once. Nothing reads E before step 10, and
    // steps 6 to 8 still fail where they did: their speeds cover the same positions.
    void smoothPercent(std::int64_t k, double p) {
        // Position 1 is skipped, as it is for the speeds. For example, p = 2 at position 0 gives E
        // = 2, and p = 4 at position 2 then gives 0.3 × 4 + 0.7 × 2 = 2.6.
        if (k == 0)
            e_ = p;
        else if (k >= 2 && k <= 11)
            e_ = 0.3 * p + 0.7 * e_;
        else if (k >= 12)
            e_ = 0.02 * p + 0.98 * e_;
    }

    // With the chart off, nothing is appended. Otherwise the point reuses the label of the same
    // race in series 0.
    void appendAverage(std::int64_t k) {
        if (!ws_.collectChart)
            return;
        std::size_t at = labelBase_ + static_cast<std::size_t>(k);
        ws_.series1.append(s_, ws_.series0.label(at), kColourBlue);
    }

    // Step 6.
    void seed() {
        caption(texts::kStepErrorPercent);
        caption(texts::kStepFirstRace);
        // An empty range fails here, through speedAt.
        s_ = static_cast<double>(speedAt(0));
    }

    // Step 7.
    void firstSmoothing() {
        caption(texts::kStepFirstTwelve);
        // speedAt reaches position 11, so a range of fewer than 12 races fails in this loop.
        for (std::int64_t k = 2; k <= 11; ++k) {
            s_ = 0.3 * static_cast<double>(speedAt(k)) + 0.7 * s_;
            appendAverage(k);
        }
    }

    // Step 8.
    void secondSmoothing() {
        caption(texts::kStepAfterTwelve);
        // The source's row count includes the header. When it is 300 or less, g_ stays 0 and the
        // growth in step 9 equals the final S.
        const bool bigTable = src_.rowCount() > 300;
        for (std::int64_t k = 12; k < count_; ++k) {
            s_ = 0.02 * static_cast<double>(speeds_[k]) + 0.98 * s_;
            if (bigTable && k == 101)
                g_ = s_;
            appendAverage(k);
        }
    }

    // Step 9.
    void growthValue() {
        caption(texts::kStepGrowth);
        growth_ = s_ - g_;
    }

    // Step 10.
    void fillSummary() {
        caption(texts::kStepFillSummary);
        Summary& summary = ws_.summary;
        auto set = [&](Figure figure, std::string text) { summary[figure].value = std::move(text); };
        set(Figure::Growth, FormatFixed(growth_, 2));
        set(Figure::Races, IntText(count_));
        set(Figure::ZeroErrorRaces, CountWithShare(zeroErrors_, count_));
        set(Figure::ErrorsUpTo1Percent, CountWithShare(bucket1_, count_));
        set(Figure::Errors1To3Percent, CountWithShare(bucket2_, count_));
        set(Figure::ErrorsOver3Percent, CountWithShare(bucket3_, count_));
        set(Figure::Records, IntText(ws_.records.rowCount() - 1));
        set(Figure::TotalErrors, IntText(totalErrors_));
        set(Figure::TimeSpent, FormatDuration(totalTime_));
        // Built from the final S after step 8.
        CriticalSpeeds critical = CriticalSpeedTexts(s_);
        set(Figure::AverageSpeed, critical.average);
        set(Figure::UpperCriticalSpeed, critical.upper);
        set(Figure::LowerCriticalSpeed, critical.lower);
        set(Figure::Rank, *rank_);
        set(Figure::AverageErrorPercent, FormatFixed(e_, 2));
        set(Figure::MileageSinceRecord, CountWithShare(mileage_, count_));
    }

    // Step 11.
    void largestJump() {
        caption(texts::kStepMaxJump);
        const Table& records = ws_.records;
        const int recordCount = records.rowCount() - 1;
        std::int64_t largest = 0;
        // Column 4 is still the speed column here, because step 14 has not yet removed any column.
        // The jump is between consecutive records, and MaxJumpRow gets the later one's row. Only a
        // strictly larger jump replaces the current one, so ties keep the first. With fewer than
        // two records, the jump stays 0 and MaxJumpRow is not touched.
        for (int r = 1; r <= recordCount - 1; ++r) {
            std::int64_t jump = static_cast<std::int64_t>(Need(ParseInt32(records.cell(4, r + 1)))) -
                                Need(ParseInt32(records.cell(4, r)));
            if (jump > largest) {
                largest = jump;
                ws_.values.MaxJumpRow = r + 1;
            }
        }
        ws_.summary[Figure::LargestJump].value = IntText(largest);
    }

    // The column count follows the source, but only the first six headers are set.
    void prepareRaceTable(Table& table) {
        table.setColCount(src_.colCount());
        const std::string* headers[6] = {&texts::kColId,    &texts::kColDate,   &texts::kColTime,
                                         &texts::kColSpeed, &texts::kColErrors, &texts::kColErrorPercent};
        for (int c = 0; c < 6; ++c)
            table.setCell(c, 0, *headers[c]);
    }

    // Copies the first six cells of the race's source row into a new row.
    void appendRace(Table& table, std::int64_t k) {
        const int row = static_cast<int>(firstRow_ + k);
        int into = table.appendRow();
        table.copyRowFrom(src_, row, into, 6);
    }

    // Step 12.
    void optimalRaces() {
        prepareRaceTable(ws_.optimal);
        caption(texts::kStepOptimal);
        // The limit comes from the final smoothed speed. A race qualifies when its speed is at or
        // above the limit.
        const std::int64_t limit = OptimalLimit(s_);
        for (std::int64_t k = 0; k < count_; ++k) {
            if (speeds_[k] >= limit) {
                appendRace(ws_.optimal, k);
                ++optimalCount_;
            }
        }
    }

    // Step 13.
    void badRaces() {
        caption(texts::kStepBad);
        prepareRaceTable(ws_.bad);
        // Ranges of 13 races or fewer get only the header row and a count of 0. Both race counts
        // reach the summary here, the optimal one included.
        if (count_ > 13) {
            double sum = 0;
            for (std::int64_t k = 0; k <= 11; ++k)
                sum += static_cast<double>(speeds_[k]);
            const std::int64_t limit = BadRaceLimit(sum);
            for (std::int64_t k = 0; k < count_; ++k) {
                if (speeds_[k] <= limit) {
                    appendRace(ws_.bad, k);
                    ++badCount_;
                }
            }
        }
        ws_.summary[Figure::BadRaces].value = IntText(badCount_);
        ws_.summary[Figure::OptimalRaces].value = IntText(optimalCount_);
    }

    // Step 14.
    void removeColumns() {
        const std::string* headers[7] = {&texts::kColId,        &texts::kColDate,   &texts::kColTime,
                                         &texts::kColSpeed,     &texts::kColErrors, &texts::kColErrorPercent,
                                         &texts::kColRaceNumber};
        Table& records = ws_.records;
        // Each column is found by its header text, because every deletion shifts the positions of
        // the columns after it.
        for (int box = 0; box < 7; ++box) {
            if (options_.keepColumns[box])
                continue;
            for (int c = records.colCount() - 1; c >= 0; --c) {
                if (records.cell(c, 0) == *headers[box]) {
                    DeleteGridColumn(records, c + 1);
                    break;
                }
            }
        }
    }

    // Step 15.
    void exits() {
        // LastRecordSpeed is overwritten with the threshold, so after the run it holds the rounded
        // value. A last record of 457 counts the races at 400 or above.
        std::int32_t last = ws_.values.LastRecordSpeed;
        std::int32_t threshold = ExitsThreshold(last);
        ws_.values.LastRecordSpeed = threshold;
        caption(texts::kStepExitsPrefix + IntText(threshold));
        std::int64_t exits = 0;
        for (std::int64_t k = 0; k < count_; ++k)
            if (speeds_[k] >= threshold)
                ++exits;
        ws_.summary[Figure::Exits].caption = texts::kExitsCaptionPrefix + IntText(threshold) + ":";
        ws_.summary[Figure::Exits].value = IntText(exits);
    }

    Workspace& ws_;
    const Table& src_;
    const AnalysisOptions& options_;
    const Progress& progress_;

    // firstRow_ and lastRow_ are source rows, and count_ is the range's length. Position k of
    // speeds_ is source row firstRow_ + k.
    std::int64_t firstRow_ = 1, lastRow_ = 0, count_ = 0;
    std::vector<std::int32_t, LargeAllocator<std::int32_t>> speeds_;  // by range position
    std::size_t labelBase_ = 0;
    std::int32_t highest_ = 0;
    // Points into the static strings of RankName.
    const std::string* rank_ = nullptr;

    std::int64_t mileage_ = 0, zeroErrors_ = 0, bucket1_ = 0, bucket2_ = 0, bucket3_ = 0;
    std::int64_t totalErrors_ = 0, totalTime_ = 0;
    // s_ is the smoothed speed and e_ the smoothed error percent. g_ is S at position 101, and
    // growth_ is the final S minus g_.
    double s_ = 0, e_ = 0, g_ = 0, growth_ = 0;
    std::int64_t optimalCount_ = 0, badCount_ = 0;
};

}  // namespace

// Each call builds a fresh Analysis, so no state carries over between runs. Any failure reaches
// the caller as StatisticsFileError.
void RunAnalysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress) {
    Analysis(ws, options, progress).run();
}

}  // namespace dovin
