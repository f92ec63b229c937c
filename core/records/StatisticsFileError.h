#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

#include "Message.h"

namespace dovin {

// A cell that does not read as its column requires.
struct BadCell {
    std::int64_t line = 0;  // in the statistics file, the header being line 1
    int column = 0;         // counted from 0
    std::string header;     // the column's header as the file gives it
    std::string text;       // the cell's text
};

// A statistics file that could not be read or split into a table.
struct UnreadableFile {
    enum class Why { System, ChangedWhileRead, TooManyLines, TooManyFields };
    std::string path;
    Why why = Why::System;
    int error = 0;  // errno, for Why::System
};

// What the analysis lacked besides a readable cell.
struct UnusableRange {
    enum class Why { RangeNotANumber, RangeBeyondRaces, TooFewRaces, NoRecord };
    Why why = Why::NoRecord;
    std::string rangeText;   // Windows-1251, for RangeNotANumber
    std::int64_t asked = 0;  // N, for RangeBeyondRaces
    std::int64_t races = 0;  // in the table (RangeBeyondRaces) or in the range (TooFewRaces)
};

using StatisticsFailure = std::variant<std::monostate, BadCell, UnreadableFile, UnusableRange>;

// An encoding the file shows that the program does not read as such.
enum class ForeignEncoding { None, Utf16, Utf8WithByteOrderMark };

// A failure of the open step or of the analysis. what() is always the one message
// "Файл не соответствует файлу статистики!" in Windows-1251, the window's text for
// every such failure; the failure itself says where it happened.
class StatisticsFileError : public std::runtime_error {
  public:
    explicit StatisticsFileError(StatisticsFailure failure = {});
    const StatisticsFailure& failure() const { return failure_; }
    // The place in a line of its own: "строка 1234, столбец «Скорость»: «12a»", the path
    // and the reason it could not be read, or what the range lacked. Empty when unknown.
    Message where() const;
    // what(), then where() and the file's foreign encoding, each on a line of its own when
    // it is known.
    Message message() const;

    ForeignEncoding encoding() const { return encoding_; }
    void setEncoding(ForeignEncoding encoding) { encoding_ = encoding; }

  private:
    StatisticsFailure failure_;
    ForeignEncoding encoding_ = ForeignEncoding::None;
};

}  // namespace dovin
