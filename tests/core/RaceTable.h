#pragma once

#include <string>
#include <vector>

#include "Cp1251.h"
#include "Table.h"

namespace dovin::testing {

// One race as its statistics line gives it; empty fields stay empty cells.
struct Race {
    std::string date = "01.03.2011 10:00:00";
    std::string time = "60";
    std::string speed = "300";
    std::string errors = "0";
};

// A source table as the loader leaves it: the header row, then one race per row.
inline Table RaceTable(const std::vector<Race>& races) {
    Table table(6, static_cast<int>(races.size()) + 1);
    const char* header[] = {"ID", "Date", "Time", "Speed", "Errors", "Percent"};
    for (int c = 0; c < 6; ++c)
        table.setCell(c, 0, header[c]);
    for (std::size_t i = 0; i < races.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        table.setCell(0, row, std::to_string(1000 + i));
        table.setCell(1, row, races[i].date);
        table.setCell(2, row, races[i].time);
        table.setCell(3, row, races[i].speed);
        table.setCell(4, row, races[i].errors);
        table.setCell(5, row, "1.5");
    }
    return table;
}

inline std::string W(const std::string& utf8) {
    return Cp1251FromUtf8(utf8);
}

}  // namespace dovin::testing
