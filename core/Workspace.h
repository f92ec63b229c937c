#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LargeBlocks.h"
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

// One caption/value pair of the summary panel. `captionLabel` and `valueLabel` are
// the names of the two labels; the texts are Windows-1251.
struct SummaryLine {
    const char* captionLabel;
    const char* valueLabel;
    std::string caption;
    std::string value;
};

// The nineteen pairs of the summary panel in the order of the records report.
// Captions start as the window's form gives them; the analysis fills the values
// and the caption of lbl25.
struct Summary {
    Summary();
    std::array<SummaryLine, 19> lines;

    SummaryLine& byValueLabel(const char* valueLabel);
    const SummaryLine& byValueLabel(const char* valueLabel) const;
};

// The values the main window keeps for as long as it lives.
struct MainValues {
    std::int32_t MinSpeed = 10000;
    std::int32_t RecordSpeed = 0;
    std::int32_t LastRecordSpeed = 0;
    std::int32_t MaxJumpRow = 0;  // the window's Tag
    std::int32_t CursorX = -1;
};

// Everything the analysis works on, owned by the main window.
struct Workspace {
    Workspace();
    Table source;   // strngrd1
    Table records;  // strngrd2
    Table bad;      // strngrd3
    Table optimal;  // strngrd4
    Summary summary;
    ChartSeries series0;       // race speeds
    ChartSeries series1;       // smoothed average speed
    bool collectChart = true;  // a run without a window needs no chart points
    MainValues values;
};

}  // namespace dovin
