#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LargeBlocks.h"
#include "Summary.h"
#include "Table.h"

namespace dovin {

// Colour codes of chart points: 0x00BBGGRR.
inline constexpr std::uint32_t kColourRed = 255;
inline constexpr std::uint32_t kColourBlue = 16711680;

// The labels and colours of a chart series' points. Neighbouring points mostly share both
// (a day's races, one colour per series), so each run of equal neighbours is kept once:
// a million points cost a few thousand runs, not a million strings.
class PointLabels {
  public:
    std::size_t size() const { return size_; }
    // Both need index < size().
    std::string_view label(std::size_t index) const;
    std::uint32_t colour(std::size_t index) const { return runOf(index).colour; }
    void append(std::string_view label, std::uint32_t colour);

  private:
    struct Run {
        std::size_t first;     // its first point
        std::size_t bytesEnd;  // its label is bytes_[previous run's bytesEnd, bytesEnd)
        std::uint32_t colour;
    };
    const Run& runOf(std::size_t index) const;
    std::size_t labelStart(const Run& run) const;

    std::vector<Run> runs_;
    std::string bytes_;
    std::size_t size_ = 0;
};

// The points of one chart series, in the order they were appended; a point's
// horizontal value is its index.
struct ChartSeries {
    std::vector<double, LargeAllocator<double>> values;
    PointLabels labels;

    std::size_t size() const { return values.size(); }
    std::string_view label(std::size_t index) const { return labels.label(index); }
    std::uint32_t colour(std::size_t index) const { return labels.colour(index); }
    void append(double value, std::string_view label, std::uint32_t colour);
    void reserve(std::size_t points) { values.reserve(points); }
};

// The values the main window keeps for as long as it lives.
struct MainValues {
    std::int32_t MinSpeed = 10000;
    std::int32_t RecordSpeed = 0;
    std::int32_t LastRecordSpeed = 0;
    std::int32_t MaxJumpRow = 0;  // the window's Tag
};

// The source rows the last analysis covered: rows firstRow .. firstRow + count - 1.
// Set once the analysis has determined its range; the derived tables read the
// races of a completed analysis from here.
struct AnalysedRange {
    int firstRow = 1;
    int count = 0;
    int lastRow() const { return firstRow + count - 1; }
};

// Which line of the statistics file each row of the source table holds: row r is line
// r + 1 (the header is line 1), counting the lines whose rows the open step removed for
// an empty date.
class SourceLines {
  public:
    SourceLines() = default;
    // `removedRows`: the rows removed, counted as the file was loaded, in ascending order.
    explicit SourceLines(std::vector<int> removedRows) : removed_(std::move(removedRows)) {}
    std::int64_t lineOf(int row) const;

  private:
    std::vector<int> removed_;
};

// What a completed analysis read of each race of its range, by range position: the
// typed view of the overview is made from it without reading a cell again. Empty
// while no analysis has completed, or when the workspace does not keep it.
struct RaceValues {
    LargeVector<std::int64_t> moments;  // date-times, seconds from 01.01.1970 00:00:00
    LargeVector<std::int32_t> speeds, raceTimes, errors;
    LargeVector<double> errorPercents;

    std::size_t size() const { return speeds.size(); }
};

// Everything the analysis works on, owned by the main window.
struct Workspace {
    Workspace();
    Table source;   // the statistics file as loaded, rows without a date removed
    Table records;  // the records, one row each below the header
    Table bad;      // the bad races
    Table optimal;  // the optimal races
    SourceLines sourceLines;
    Summary summary;
    ChartSeries series0;       // race speeds
    ChartSeries series1;       // smoothed average speed
    bool collectChart = true;  // a run without a window needs no chart points
    bool keepRaces = true;     // nor the values of the races
    RaceValues races;
    MainValues values;
    AnalysedRange range;
};

}  // namespace dovin
