#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "Numbers.h"

namespace dovin {

// What a history holds that the commands refuse or that a merge would not have written.
struct HistoryProblem {
    enum class Kind { Unreadable, RepeatedId, OutOfOrder };
    Kind kind = Kind::Unreadable;
    std::int64_t line = 0;       // in the file, the header being line 1
    int column = 0;              // Unreadable: the field that does not read
    std::string text;            // Unreadable: the field's text; RepeatedId: the ID
    std::int64_t otherLine = 0;  // RepeatedId: the ID's first line; OutOfOrder: the race before
    DateTime when, before;       // OutOfOrder: this race's date and time, the one before's
};

struct HistoryCheck {
    static constexpr std::size_t kListedPerKind = 100;
    std::int64_t races = 0;
    std::array<std::int64_t, 3> counts{};  // by Kind
    std::vector<HistoryProblem> listed;    // by line, up to kListedPerKind of each kind
    bool clean() const { return counts[0] + counts[1] + counts[2] == 0; }
};

// Reads a statistics file as the commands read it (the loader's table without the lines of
// no date, the analysis's fields) and finds each race line that does not read, each
// repeated race ID and each race dated earlier than the race before it.
HistoryCheck CheckHistory(std::string_view bytes);

// The same for a file. Throws HistoryError when it cannot be read.
HistoryCheck CheckHistoryFile(const std::string& path);

// One line per listed problem ("history.csv, строка 12: не читается поле «Скорость»: «12a»"),
// a line for each kind cut short, then the counts ("Заездов: 25120; ошибок нет").
std::vector<Message> CheckLines(const HistoryCheck& check, const std::string& path);

}  // namespace dovin
