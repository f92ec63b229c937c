#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CareerTables.h"
#include "FormTable.h"
#include "MilestonesTable.h"
#include "RaceView.h"
#include "StatsBuilder.h"
#include "SummaryJson.h"
#include "TableBuildError.h"

namespace dovin {
namespace {

TEST(CareerTables, NamesAreUniqueAndEveryTableHasAFileAndADescription) {
    std::set<std::string> commands, files;
    for (const CareerTable& entry : CareerTables()) {
        EXPECT_TRUE(commands.insert(entry.command).second) << entry.command;
        EXPECT_TRUE(files.insert(entry.fileName).second) << entry.fileName;
        EXPECT_TRUE(entry.fileName.ends_with(".csv")) << entry.fileName;
        EXPECT_FALSE(entry.description.empty()) << entry.command;
        EXPECT_EQ(&CareerTableNamed(entry.command), &entry);
    }
    EXPECT_THROW(CareerTableNamed("summary"), std::out_of_range);
}

// Every value an option offers builds its table, and the integers just outside its
// range are refused by the builder as the command line refuses them.
TEST(CareerTables, EveryOfferedValueBuildsAndValuesOutsideTheRangeAreRefused) {
    std::vector<test::RaceSpec> specs = test::RaceSpecsAt({300, 320, 310, 450, 330});
    specs[0].dateTime = "20.01.2011 10:00:00";  // so that the comparison's two stretches hold races
    test::RaceView races(specs);
    for (const CareerTable& entry : CareerTables()) {
        const Table plain = entry.build(races.view());
        EXPECT_GT(plain.rowCount(), 1) << entry.command;
        for (const CareerOption& option : entry.options) {
            SCOPED_TRACE(entry.command + " --" + option.name);
            // The default given explicitly is the default left out.
            EXPECT_EQ(TableText(entry.build(races.view(), {{option.name, option.defaultValue}})),
                      TableText(plain));
            if (option.check) {
                // A free text is checked before any table is built.
                EXPECT_TRUE(option.check("x"));
                continue;
            }
            // An option off unless given takes "" as left out; the command line refuses "" given.
            std::vector<std::string> accepted = option.values, refused = {"x"};
            if (!option.offUnlessGiven())
                refused.push_back("");
            if (option.values.empty()) {
                accepted = {std::to_string(option.min), std::to_string(option.max)};
                refused.push_back(std::to_string(option.min - 1));
                refused.push_back(std::to_string(option.max + 1));
                if (!option.offUnlessGiven()) {
                    EXPECT_GE(std::stoll(option.defaultValue), option.min);
                    EXPECT_LE(std::stoll(option.defaultValue), option.max);
                }
            } else {
                EXPECT_NE(std::find(accepted.begin(), accepted.end(), option.defaultValue), accepted.end());
            }
            for (const std::string& value : accepted) {
                CareerOptionValues given = {{option.name, value}};
                if (entry.checkGiven && entry.checkGiven(given))
                    continue;  // a value that needs another option with it
                EXPECT_NO_THROW(entry.build(races.view(), given)) << value;
            }
            for (const std::string& value : refused)
                EXPECT_THROW(entry.build(races.view(), {{option.name, value}}), TableBuildError) << value;
        }
    }
}

TEST(CareerTables, OptionsThatGoTogether) {
    struct Case {
        const char* command;
        CareerOptionValues given;
        bool fits;
    };
    const Case cases[] = {
        {"periods", {{"by", "era"}}, false},
        {"periods", {{"at", "01.01.2011"}}, false},
        {"periods", {{"by", "week"}, {"at", "01.01.2011"}}, false},
        {"periods", {{"by", "era"}, {"at", "01.01.2011"}}, true},
        {"periods", {{"by", "week"}}, true},
        {"compare", {{"a", ".."}}, false},
        {"compare", {{"b", ".."}}, false},
        {"compare", {{"a", ".."}, {"b", "01.03.2011.."}}, true},
        {"compare", {}, true},
        {"streaks", {{"goal-minutes", "20"}, {"goal-races", "5"}}, false},
        {"streaks", {{"goal-minutes", "20"}}, true},
        {"streaks", {{"goal-races", "5"}}, true},
    };
    for (const Case& c : cases) {
        const CareerTable& entry = CareerTableNamed(c.command);
        ASSERT_TRUE(entry.checkGiven) << c.command;
        EXPECT_EQ(!entry.checkGiven(c.given).has_value(), c.fits) << c.command << " " << c.given.size();
    }
}

TEST(CareerTables, AStretchWithoutRacesIsNamed) {
    test::RaceView races(test::RaceSpecsAt({300, 320}));
    const CareerTable& compare = CareerTableNamed("compare");
    for (const auto& [a, b, named] : {std::tuple{"01.01.2000..01.01.2000", "..", "A"},
                                      std::tuple{"..", "02.03.2011..", "B"}}) {
        try {
            compare.build(races.view(), {{"a", a}, {"b", b}});
            ADD_FAILURE() << a << " " << b;
        } catch (const TableBuildError& e) {
            EXPECT_EQ(std::string(e.what()), test::Cp((std::string("В промежутке ") + named + " нет ни одного заезда").c_str()));
        }
    }
    EXPECT_EQ(compare.build(races.view(), {{"a", ".."}, {"b", "01.03.2011..01.03.2011"}}).cell(1, 3), "2");
}

// A file may write its dates short ("1.3.2011 9:20"); every date a career table or the
// JSON shows is the parsed date as ДД.ММ.ГГГГ, never the first ten bytes of the cell.
TEST(CareerDates, ShortDatesAreShownAsTheCalendarHasThem) {
    std::vector<test::Race> list =
        test::RacesAt({300, 310, 320, 330, 340, 350, 360, 370, 380, 390, 400, 410});
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].date = i < 6 ? "1.3.2011 9:2" + std::to_string(i) : "2.3.2011 7:0" + std::to_string(i - 6);
    list[2].time = "3600";  // "1 ч в заездах" on the third race
    test::AnalysedText analysed = test::Analyse(test::StatsText(list), test::Cp("все"));
    const AnalysedRaces& view = analysed.view;
    auto cell = [](const Table& table, int col, int row) { return std::string(table.cell(col, row)); };

    struct Case {
        const char* what;
        std::function<std::string()> shown;
        std::string expected;
    };
    const Case cases[] = {
        // The best 10 races in a row are the last ten, ending on 2 March.
        {"form: best window's date", [&] { return cell(BuildFormTable(view), 7, 1); }, "02.03.2011"},
        {"milestones: first row", [&] { return cell(BuildMilestonesTable(view), 2, 1); }, "01.03.2011"},
        {"milestones: last row",
         [&] {
             const Table table = BuildMilestonesTable(view);
             return cell(table, 2, table.rowCount() - 1);
         },
         "02.03.2011"},
        {"summary: form's bestDate",
         [&] {
             const nlohmann::json json = nlohmann::json::parse(SummaryJson(*analysed.ws, view));
             return json["form"][0]["bestDate"].get<std::string>();
         },
         "02.03.2011"},
        {"race date text", [&] { return view.races[0].dateText(); }, "01.03.2011"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown(), c.expected) << c.what;
    // The sessions table keeps the cells as the file writes them.
    const Table sessions = CareerTableNamed("sessions").build(view);
    EXPECT_EQ(cell(sessions, 1, 1), "1.3.2011 9:20");
}

}  // namespace
}  // namespace dovin
