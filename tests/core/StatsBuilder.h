#pragma once

// Builds small statistics files for tests: one race per line, oldest first.
#include <string>
#include <vector>

#include "Cp1251.h"

namespace dovin::test {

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

inline std::string StatsText(const std::vector<Race>& races) {
    std::string text = Cp1251FromUtf8("ID;Дата;Время;Скорость;Ошибки;Процент ошибок") + "\r\n";
    int row = 0;
    for (const Race& race : races) {
        ++row;
        std::string id = race.id.empty() ? std::to_string(1000 + row) : race.id;
        text += id + ";" + race.date + ";" + race.time + ";" +
                (race.speedText.empty() ? std::to_string(race.speed) : race.speedText) + ";" + race.errors +
                ";" + race.percent + "\r\n";
    }
    return text;
}

inline std::string Cp(const char* utf8) {
    return Cp1251FromUtf8(utf8);
}

}  // namespace dovin::test
