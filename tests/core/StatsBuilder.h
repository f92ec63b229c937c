#pragma once

// The helpers of the core tests: races written as a statistics file or as the source
// table the open step leaves, and small texts to compare against.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1251.h"
#include "GridOps.h"
#include "Loader.h"
#include "Table.h"
#include "Workspace.h"

namespace dovin::test {

// One race, oldest first in a file; every field as its line gives it.
struct Race {
    int speed = 300;
    std::string errors = "1";
    std::string percent = "0.5";
    std::string time = "60";
    std::string date = "01.03.2011 10:00:00";
    std::string id;         // defaults to 1000 + row number
    std::string speedText;  // written instead of `speed` when set
};

inline std::vector<Race> RacesAt(const std::vector<int>& speeds) {
    std::vector<Race> races;
    for (int speed : speeds) {
        Race race;
        race.speed = speed;
        races.push_back(race);
    }
    return races;
}

inline std::string Cp(std::string_view utf8) {
    return Cp1251FromUtf8(utf8);
}

inline const std::string& StatsHeader() {
    static const std::string header = Cp("ID;Дата;Время;Скорость;Ошибки;Процент ошибок");
    return header;
}

// The six fields of the race in row `row` of the source table.
inline std::vector<std::string> RaceFields(const Race& race, int row) {
    return {race.id.empty() ? std::to_string(1000 + row) : race.id,
            race.date,
            race.time,
            race.speedText.empty() ? std::to_string(race.speed) : race.speedText,
            race.errors,
            race.percent};
}

// The statistics file of the races: the header line, then one line per race, CR LF.
inline std::string StatsText(const std::vector<Race>& races) {
    std::string text = StatsHeader() + "\r\n";
    int row = 0;
    for (const Race& race : races) {
        const std::vector<std::string> fields = RaceFields(race, ++row);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (f > 0)
                text += ';';
            text += fields[f];
        }
        text += "\r\n";
    }
    return text;
}

// The open step on the bytes of a statistics file: loaded into the workspace's source
// table, the rows without a date removed, the lines of the others kept.
inline void OpenStatsText(Workspace& ws, std::string_view bytes) {
    LoadStatisticsBytes(ws.source, bytes);
    ws.sourceLines = SourceLines(DeleteGridRowsWithEmptyCell(ws.source, 1));
}

// A source table of the races: the header row, then one race per row, rows with an
// empty date included.
inline Table RaceTable(const std::vector<Race>& races) {
    Table table(6, static_cast<int>(races.size()) + 1);
    int col = 0;
    for (std::string_view header = StatsHeader(); !header.empty(); ++col) {
        const std::size_t end = std::min(header.find(';'), header.size());
        table.setCell(col, 0, header.substr(0, end));
        header.remove_prefix(std::min(end + 1, header.size()));
    }
    for (int row = 1; row <= static_cast<int>(races.size()); ++row) {
        const std::vector<std::string> fields = RaceFields(races[row - 1], row);
        for (int c = 0; c < 6; ++c)
            table.setCell(c, row, fields[c]);
    }
    return table;
}

// Row `row` of the table as the line rule of a saved table writes it.
inline std::string RowLine(const Table& table, int row) {
    Table one(table.colCount(), 1);
    one.copyRowFrom(table, row, 0, table.colCount());
    const std::string text = TableText(one);
    return text.substr(0, text.size() - 2);
}

// "c<col>r<row>": a text that tells where a cell was written.
// Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal + std::string.
inline std::string Label(int col, int row) {
    std::string label(1, 'c');
    label += std::to_string(col);
    label += 'r';
    label += std::to_string(row);
    return label;
}

}  // namespace dovin::test
