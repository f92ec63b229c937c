/*
 * Tests SummaryJson, which writes the analysis of a statistics text as JSON. Each test parses the
 * JSON back with nlohmann::json. Its figures are compared with the summary lines of the records
 * report, and its form entries with the rows of BuildFormTable. Both tests analyse the same twenty
 * races over the range given as все. The report and the table are in CP1251, so their text is
 * converted to UTF-8, and Decimal reads their decimal commas.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FormTable.h"
#include "RaceView.h"
#include "Report.h"
#include "StatsBuilder.h"
#include "SummaryJson.h"

namespace dovin {
namespace {

using Json = nlohmann::json;

// Twenty races over two days with errors in every bucket and a few records.
std::string TwentyRaces() {
    // A race has zero errors exactly when its percent is 0, and otherwise 1 to 4 by position. Race
    // i takes 40 + 7i seconds. The first twelve races share one day, and the other eight the next.
    std::vector<test::Race> races = test::RacesAt(
        {250, 310, 305, 280, 330, 290, 300, 315, 260, 340, 320, 335, 150, 300, 345, 310, 325, 300, 290, 345});
    const char* percents[] = {"0", "0.5", "1",    "1.5", "3", "3.5", "0",   "0.25", "2", "4",
                              "0", "1",   "0.75", "2.5", "0", "5",   "0.5", "0",    "1", "3"};
    for (std::size_t i = 0; i < races.size(); ++i) {
        races[i].percent = percents[i];
        races[i].errors = races[i].percent == "0" ? "0" : std::to_string(i % 4 + 1);
        races[i].time = std::to_string(40 + static_cast<int>(i) * 7);
        races[i].date = i < 12 ? "01.03.2011 10:00:00" : "02.03.2011 18:30:00";
    }
    return test::StatsText(races);
}

// Splits on CRLF; any text after the last CRLF is dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Reads a number written with a decimal comma by swapping commas for points before std::stod.
double Decimal(std::string text) {
    for (char& ch : text)
        if (ch == ',')
            ch = '.';
    return std::stod(text);
}

TEST(SummaryJson, ParsedBackGivesTheFiguresOfTheRecordsReport) {
    test::AnalysedText analysed = test::Analyse(TwentyRaces(), test::Cp("все"));
    const std::string text = SummaryJson(*analysed.ws, analysed.view);
    ASSERT_FALSE(text.empty());
    // The JSON text ends with a newline.
    EXPECT_EQ(text.back(), '\n');
    const Json json = Json::parse(text);

    // The report's summary lines in UTF-8; each value follows its caption and one blank.
    std::vector<std::string> lines = Lines(BuildRecordsReport(analysed.ws->records, analysed.ws->summary));
    // The summary is the last nineteen lines of the report, so everything before them is cut.
    ASSERT_GE(lines.size(), 19u);
    lines.erase(lines.begin(), lines.end() - 19);
    for (std::string& line : lines)
        line = Utf8FromCp1251(line);

    // Integer and Real also check the JSON number type. Share is an object of count and percent,
    // which the report writes as a count followed by the percent in brackets. Text compares
    // strings.
    enum Kind { Integer, Real, Share, Text };
    struct Line {
        std::string caption;
        const char* key;
        Kind kind;
    };
    // One entry per summary line in report order, so entry i matches lines[i]. Some captions end
    // with two blanks, which stay part of the caption.
    const Line expected[] = {
        {"Всего заездов: ", "races", Integer},
        {"Потрачено времени: ", "time", Text},
        {"Средняя скорость: ", "averageSpeed", Real},
        {"", "", Integer},  // the exits line, below
        {"Пробег после последнего рекорда: ", "racesSinceLastRecord", Share},
        {"Ранг в данном режиме:  ", "rank", Text},
        {"Средний процент ошибок: ", "averageErrorPercent", Real},
        {"Всего ошибок: ", "totalErrors", Integer},
        {"Безошибочных заездов: ", "zeroErrorRaces", Share},
        {"Заездов меньше чем с 1% ошибок: ", "errorsUpTo1Percent", Share},
        {"Заездов от 1% до 3 % ошибок: ", "errors1To3Percent", Share},
        {"Заездов более чем с 3% ошибок: ", "errorsOver3Percent", Share},
        {"Всего рекордов: ", "records", Integer},
        {"Max скачок рекорда: ", "largestJump", Integer},
        {"Оптимальных заездов: ", "optimalRaces", Integer},
        {"Плохих заездов: ", "badRaces", Integer},
        {"Успех:  ", "growth", Real},
        {"Критическая скорость для изменения средней (вверх) ", "upperCriticalSpeed", Real},
        {"Критическая скорость для изменения средней (вниз) ", "lowerCriticalSpeed", Real},
    };
    for (std::size_t i = 0; i < 19; ++i) {
        const Line& e = expected[i];
        if (e.caption.empty())
            continue;
        ASSERT_EQ(lines[i].substr(0, e.caption.size()), e.caption) << lines[i];
        const std::string value = lines[i].substr(e.caption.size());
        const Json& figure = json.at(e.key);
        switch (e.kind) {
            case Integer:
                ASSERT_TRUE(figure.is_number_integer()) << e.key;
                EXPECT_EQ(figure.get<std::int64_t>(), std::stoll(value)) << e.key;
                break;
            case Real:
                ASSERT_TRUE(figure.is_number_float()) << e.key;
                // Exact equality means the JSON holds the figure as the report prints it, rounded
                // the same way, not a longer value.
                EXPECT_EQ(figure.get<double>(), Decimal(value)) << e.key;
                break;
            case Share: {
                // The count precedes " (" and the percent follows it. std::stod stops at the first
                // character that cannot continue the number, so the closing part is ignored.
                const std::size_t open = value.find(" (");
                ASSERT_NE(open, std::string::npos) << value;
                EXPECT_EQ(figure.at("count").get<std::int64_t>(), std::stoll(value.substr(0, open))) << e.key;
                EXPECT_EQ(figure.at("percent").get<double>(), Decimal(value.substr(open + 2))) << e.key;
                break;
            }
            case Text:
                EXPECT_EQ(figure.get<std::string>(), value) << e.key;
                break;
        }
    }
    // "Выходов за 300: 9": the threshold in the caption, the count as the value.
    const Json& exits = json.at("exitsOverThreshold");
    EXPECT_EQ(lines[3], "Выходов за " + std::to_string(exits.at("threshold").get<int>()) + ": " +
                            std::to_string(exits.at("count").get<int>()));

    // The hand-worked figures that the report does not give as numbers.
    EXPECT_EQ(json.at("races"), 20);
    // Times of 40 + 7i for i = 0..19 sum to 20 × 40 + 7 × 190 = 2130 s, which the time text shows
    // as 35 m 30 s. Five races have percent 0, a quarter of twenty.
    EXPECT_EQ(json.at("timeSeconds"), 20 * 40 + 7 * 190);
    EXPECT_EQ(json.at("time"), "35 м 30 с");
    EXPECT_EQ(json.at("zeroErrorRaces").at("count"), 5);
    EXPECT_EQ(json.at("zeroErrorRaces").at("percent"), 25.0);
    EXPECT_EQ(json.at("exitsOverThreshold").at("threshold"), 300);
}

TEST(SummaryJson, CarriesTheFormTableRowByRow) {
    test::AnalysedText analysed = test::Analyse(TwentyRaces(), test::Cp("все"));
    // The form entry holds one object per table row after the header.
    const Json form = Json::parse(SummaryJson(*analysed.ws, analysed.view)).at("form");
    const Table table = BuildFormTable(analysed.view);
    ASSERT_EQ(form.size(), static_cast<std::size_t>(table.rowCount() - 1));
    // Keys in column order. Columns 0 and 7 are texts, and the others are numbers.
    const char* keys[] = {"window",        "races",         "meanSpeed",    "meanErrorPercent",
                          "bestMeanSpeed", "bestFirstRace", "bestLastRace", "bestDate"};
    for (std::size_t r = 0; r < form.size(); ++r) {
        const Json& row = form[r];
        for (int c = 0; c < 8; ++c) {
            const std::string cell(table.cell(c, static_cast<int>(r) + 1));
            // An empty cell means the key is left out of the row object entirely.
            if (cell.empty()) {
                EXPECT_FALSE(row.contains(keys[c])) << r << " " << keys[c];
            } else if (c == 0 || c == 7) {
                EXPECT_EQ(row.at(keys[c]).get<std::string>(), Utf8FromCp1251(cell)) << r;
            } else {
                EXPECT_EQ(row.at(keys[c]).get<double>(), Decimal(cell)) << r << " " << keys[c];
            }
        }
    }
    // The first entry is the window of the last 10 races, the second the last 7 days, and the last
    // entry all 20 races.
    EXPECT_EQ(form[0].at("kind"), "lastRaces");
    EXPECT_EQ(form[0].at("size"), 10);
    EXPECT_EQ(form[0].at("window"), "10 заездов");
    EXPECT_EQ(form[1].at("kind"), "lastDays");
    EXPECT_EQ(form[1].at("size"), 7);
    EXPECT_EQ(form.back().at("kind"), "allRaces");
    EXPECT_EQ(form.back().at("size"), 20);
}

}  // namespace
}  // namespace dovin
