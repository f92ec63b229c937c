#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "Numbers.h"

// The six fields of a race line and how the analysis reads them: a line of which one does
// not read makes every command refuse the whole file.
namespace dovin::race_fields {

constexpr int kDateColumn = 1, kTimeColumn = 2, kSpeedColumn = 3, kErrorsColumn = 4, kPercentColumn = 5;
constexpr int kFieldCount = 6;

// The first field of a race that does not read as the analysis reads it; `column` is
// the missing field's when the line has fewer than six.
struct Fault {
    int column = 0;
    std::string_view text;
};

// The race's fields read one by one as the analysis reads them: its date and time (kept in
// `when`), race time, speed, errors and error percentage. fieldAt(column) gives a field's
// text; `fields` is how many the race has.
template <typename FieldAt>
std::optional<Fault> FaultOfFields(std::size_t fields, FieldAt fieldAt, DateTimeReader& dates, DateTime& when) {
    if (fields <= static_cast<std::size_t>(kDateColumn))
        return Fault{kDateColumn, {}};
    const std::optional<DateTime> date = dates.read(fieldAt(kDateColumn));
    if (!date)
        return Fault{kDateColumn, fieldAt(kDateColumn)};
    when = *date;
    for (const int column : {kTimeColumn, kSpeedColumn, kErrorsColumn, kPercentColumn}) {
        if (fields <= static_cast<std::size_t>(column))
            return Fault{column, {}};
        const std::string_view value = fieldAt(column);
        const bool reads = column == kPercentColumn ? ParsePercent(value).has_value() : ParseInt32(value).has_value();
        if (!reads)
            return Fault{column, value};
    }
    return std::nullopt;
}

// The same for the race line `text`, split into `ends` as ForEachLine splits it.
inline std::optional<Fault> FaultOfRace(std::string_view text, const std::vector<std::size_t>& ends,
                                        DateTimeReader& dates, DateTime& when) {
    const auto fieldAt = [&](int column) {
        const std::size_t begin = column == 0 ? 0 : ends[static_cast<std::size_t>(column) - 1] + 1;
        return text.substr(begin, ends[static_cast<std::size_t>(column)] - begin);
    };
    return FaultOfFields(ends.size(), fieldAt, dates, when);
}

}  // namespace dovin::race_fields
