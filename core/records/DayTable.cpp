/*
 * Folds the source rows of the analysis range into one summary row per day. The range start comes
 * from the range text. Each race's time, speed and errors go into a DayTotals, and a row is
 * written when the next race's date key differs or the range ends. The totals are then reset. Row
 * numbers and the header are filled in last, once every day row exists.
 */
#include "DayTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "Formats.h"
#include "GridOps.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

constexpr std::size_t kDayKeyLength = 10;

// A text shorter than ten characters is its own whole key.
std::string_view DayKey(std::string_view dateTime) {
    return dateTime.substr(0, kDayKeyLength);
}

// Any cell that fails to parse stops the whole build with NotAnIntegerError carrying that cell's
// text.
std::int32_t IntegerCell(const Table& source, int col, int row) {
    std::string_view text = source.cell(col, row);
    std::optional<std::int32_t> value = ParseInt32(text);
    if (!value)
        throw NotAnIntegerError(text);
    return *value;
}

// The accumulators of one day, with the start values every day begins from.
struct DayTotals {
    // The first race is counted here, and every further race of the same day adds one. Reset
    // totals therefore already stand for the race being added.
    std::int64_t races = 1;
    std::int64_t timeSum = 0;
    std::int64_t speedSum = 0;
    std::int64_t errorsSum = 0;
    std::int32_t maxSpeed = 0;
    std::int32_t minSpeed = 2000;
    std::int32_t maxErrors = 0;
    std::int32_t minErrors = 2000;

    void add(std::int32_t time, std::int32_t speed, std::int32_t errors) {
        maxSpeed = std::max(maxSpeed, speed);
        minSpeed = std::min(minSpeed, speed);
        maxErrors = std::max(maxErrors, errors);
        minErrors = std::min(minErrors, errors);
        timeSum += time;
        speedSum += speed;
        errorsSum += errors;
    }
};

}  // namespace

void BuildDayTable(const Table& source, std::string_view rangeText, Table& out) {
    out.setColCount(11);
    out.setRowCount(1);

    const int lastRow = source.rowCount() - 1;
    int firstRow = 1;
    if (rangeText != texts::kRangeAll) {
        std::optional<std::int32_t> n = ParseInt32(rangeText);
        if (!n)
            throw NotAnIntegerError(rangeText);
        if (*n > lastRow) {
            throw TableBuildError(texts::kRangeTooLongPrefix + IntText(*n) + texts::kRangeTooLongMiddle +
                                  IntText(lastRow));
        }
        // N of 0 or less puts the first row past the last: no day at all.
        firstRow = static_cast<int>(std::min<std::int64_t>(std::int64_t{lastRow} - *n + 1, lastRow + 1));
    }

    DayTotals day;
    std::string_view nextKey = DayKey(source.cell(1, firstRow));
    for (int i = firstRow; i <= lastRow; ++i) {
        std::string_view key = nextKey;
        std::int32_t time = IntegerCell(source, 2, i);
        std::int32_t speed = IntegerCell(source, 3, i);
        std::int32_t errors = IntegerCell(source, 4, i);
        day.add(time, speed, errors);
        // The next race's key is read once and carried into the next pass as its own key.
        if (i < lastRow)
            nextKey = DayKey(source.cell(1, i + 1));
        // For keys A, A, B: race 1 is added and the next key matches, so races becomes 2. Race 2
        // is added and B differs, so a row with 2 races is written. Race 3 is the last and is
        // written with 1 race.
        if (i < lastRow && nextKey == key) {
            ++day.races;
            continue;
        }
        int row = out.rowCount();
        out.setRowCount(row + 1);
        out.reserveRow(row, 11);
        out.setCell(1, row, key);
        out.setCell(2, row, IntText(day.races));
        out.setCell(3, row, FormatDuration(day.timeSum));
        out.setCell(4, row, IntText(day.maxSpeed));
        out.setCell(5, row, IntText(day.minSpeed));
        out.setCell(6, row, FormatFixed(ExactMean(day.speedSum, day.races), 2));
        out.setCell(7, row, IntText(day.maxErrors));
        out.setCell(8, row, IntText(day.minErrors));
        out.setCell(9, row, FormatFixed(ExactMean(day.errorsSum, day.races), 2));
        out.setCell(10, row, IntText(day.timeSum));
        // The reset restores the start values, including races = 1, for the next day.
        day = DayTotals{};
    }

    for (int r = 1; r < out.rowCount(); ++r)
        out.setCell(0, r, IntText(r));

    SetHeaderRow(out, {texts::kDayColDays, texts::kColDate, texts::kDayColRaces, texts::kDayColNetTime,
                       texts::kDayColMaxSpeed, texts::kDayColMinSpeed, texts::kDayColMeanSpeed,
                       texts::kDayColMaxErrors, texts::kDayColMinErrors, texts::kDayColMeanErrors,
                       texts::kDayColSeconds});
}

}  // namespace dovin
