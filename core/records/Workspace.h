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

// The points of one chart series, in the order they were appended; a point's
// horizontal value is its index. Labels ("DD.MM.YY.") share one byte string, so that
// a million points do not cost a million strings.
struct ChartSeries {
    std::vector<double, LargeAllocator<double>> values;
    std::vector<std::uint32_t, LargeAllocator<std::uint32_t>> colours;

    std::size_t size() const { return values.size(); }
    std::string_view label(std::size_t index) const {
        std::size_t from = index == 0 ? 0 : labelEnds_[index - 1];
        return std::string_view(labelBytes_.data() + from, labelEnds_[index] - from);
    }
    void append(double value, std::string_view label, std::uint32_t colour);
    // Makes room for `points` points with labels of the chart's usual nine bytes.
    void reserve(std::size_t points);

  private:
    std::vector<char, LargeAllocator<char>> labelBytes_;
    std::vector<std::size_t, LargeAllocator<std::size_t>> labelEnds_;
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
    MainValues values;
    AnalysedRange range;
};

}  // namespace dovin
