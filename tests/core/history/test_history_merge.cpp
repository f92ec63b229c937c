// The merge of statistics files and downloads into one history, by race ID and date-time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1251.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "Loader.h"
#include "Table.h"

namespace dovin {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(DOVIN_FIXTURES_DIR) + "/history/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

MergeSource Source(const std::string& name) {
    return {name, Fixture(name)};
}

MergeOptions Utc() {
    MergeOptions options;
    options.clock = Clock::Utc;
    return options;
}

struct Counts {
    std::int64_t results, added, already, conflicts, skipped;
    bool operator==(const Counts&) const = default;
};
std::vector<Counts> CountsOf(const MergePlan& plan) {
    std::vector<Counts> counts;
    for (const InputCounts& c : plan.inputs())
        counts.push_back({c.results, c.added, c.already, c.conflicts, c.skipped});
    return counts;
}

TEST(HistoryMerge, AllKindsIntoAHistoryWithAShortDate) {
    const MergePlan plan = PlanMerge(Source("history.csv"),
                                     {Source("game-a.csv"), Source("game-b.csv"), Source("monkeytype.csv"),
                                      Source("keybr.json")},
                                     Utc());
    EXPECT_EQ(plan.bytes(), Fixture("merged-all-utc.csv"));
    EXPECT_EQ(plan.total(), 12);
    // game-b: 1002 as in game-a, 1003 differs, the blank line and the line without a date are no races.
    EXPECT_EQ(CountsOf(plan), (std::vector<Counts>{{3, 3, 0, 0, 0}, {3, 1, 2, 1, 0}, {4, 4, 0, 0, 0}, {3, 3, 0, 0, 0}}));
    std::vector<InputKind> kinds;
    for (const InputCounts& c : plan.inputs())
        kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<InputKind>{InputKind::Game, InputKind::Game, InputKind::Monkeytype, InputKind::Keybr}));
}

TEST(HistoryMerge, ConflictKeepsTheFirstLineAndRepeatsAddNothing) {
    const MergePlan once = PlanMerge(std::nullopt, {Source("game-b.csv"), Source("game-a.csv")}, Utc());
    const std::string bytes = once.bytes();
    EXPECT_NE(bytes.find("1003;02.03.2011 18:00:00;41;290;6;2.5\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("1003;02.03.2011 18:00:00;41;290;5;2.1"), std::string::npos);
    EXPECT_EQ(CountsOf(once), (std::vector<Counts>{{3, 3, 0, 0, 0}, {3, 1, 2, 1, 0}}));

    // The written history merged with the same inputs again is the same file.
    const MergePlan again = PlanMerge(MergeSource{"h", bytes}, {Source("game-a.csv"), Source("game-b.csv")}, Utc());
    EXPECT_EQ(again.bytes(), bytes);
    EXPECT_EQ(CountsOf(again), (std::vector<Counts>{{3, 0, 3, 1, 0}, {3, 0, 3, 0, 0}}));
}

TEST(HistoryMerge, InputOrderDoesNotChangeTheBytesWithoutConflicts) {
    std::vector<std::string> names = {"game-a.csv", "monkeytype.csv", "keybr.json"};
    std::sort(names.begin(), names.end());
    std::string first;
    do {
        std::vector<MergeSource> inputs;
        for (const std::string& name : names)
            inputs.push_back(Source(name));
        const std::string bytes = PlanMerge(Source("history.csv"), std::move(inputs), Utc()).bytes();
        if (first.empty())
            first = bytes;
        EXPECT_EQ(bytes, first) << names[0] << " " << names[1] << " " << names[2];
    } while (std::next_permutation(names.begin(), names.end()));
}

TEST(HistoryMerge, EqualMomentsKeepHistoryThenInputOrder) {
    const std::string header = "a;b\r\n";
    const MergePlan plan = PlanMerge(MergeSource{"h", header + "h1;05.05.2020 10:00:00\r\nh2;05.05.2020 11:00:00\r\n"},
                                     {{"x", header + "x1;05.05.2020 11:00:00\nx0;05.05.2020 09:00:00\n"},
                                      {"y", header + "y1;5.5.2020 11:00\r\nx1;05.05.2020 11:00:00\r\n"}},
                                     Utc());
    EXPECT_EQ(plan.bytes(), header +
                                "x0;05.05.2020 09:00:00\r\nh1;05.05.2020 10:00:00\r\nh2;05.05.2020 11:00:00\r\n"
                                "x1;05.05.2020 11:00:00\r\ny1;5.5.2020 11:00\r\n");
}

TEST(HistoryMerge, HistoryOutOfOrderIsOrderedToo) {
    const std::string header = "a;b\r\n";
    const MergePlan plan = PlanMerge(MergeSource{"h", header + "h2;06.05.2020 10:00:00\r\nh1;05.05.2020 10:00:00\r\n"
                                                                 "h3;06.05.2020 10:00:00\r\n"},
                                     {{"x", header + "x1;06.05.2020 10:00:00\nx0;01.05.2020 09:00:00\n"}}, Utc());
    EXPECT_EQ(plan.bytes(), header +
                                "x0;01.05.2020 09:00:00\r\nh1;05.05.2020 10:00:00\r\nh2;06.05.2020 10:00:00\r\n"
                                "h3;06.05.2020 10:00:00\r\nx1;06.05.2020 10:00:00\r\n");
}

// The history is written in runs of the files' own bytes: every line still ends by CR LF
// alone, whatever ended it in its file, and a line cleaned in place keeps no byte of its
// old text.
TEST(HistoryMerge, EveryWrittenLineEndsByCrLfAlone) {
    struct Case {
        std::string history, input, written;
    };
    const std::string r1 = "1;01.01.2020 10:00:00;a", r2 = "2;02.01.2020 10:00:00;b", r3 = "3;03.01.2020 10:00:00;c";
    const std::vector<Case> cases = {
        {"H;x\r\n" + r1 + "\r\n" + r3, "G;y\n" + r2 + "\n", "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\n" + r1 + "\n" + r3 + "\n", "G;y\r\n" + r2 + "\r\n", "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n1;01.01.2020 1\r0:00:00;a\r\n" + r3 + "\r\n", "G;y\r\n2;02.01.2020 10:00:00;b\x1Ajunk\r\n",
         "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n" + r1 + "\r\r\n" + r3 + "\r\n", "G;y\r\n" + r2 + "\r",
         "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n" + r1 + "\r\n\r\nnote\r\n" + r3 + "\r\n", "G;y\r\n" + r2 + "\r\n",
         "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n", "G;y\r\n" + r2 + "\r\n",
         "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
    };
    for (const Case& c : cases) {
        const MergePlan plan = PlanMerge(MergeSource{"h", c.history}, {{"g", c.input}}, Utc());
        EXPECT_EQ(plan.bytes(), c.written) << c.history;
    }
}

TEST(HistoryMerge, HeaderComesFromHistoryThenFirstGameFileThenDefault) {
    const std::string race = "r;01.01.2020 00:00:00\r\n";
    EXPECT_EQ(PlanMerge(MergeSource{"h", "H;1\r\n"}, {{"g", "G;2\r\n" + race}}, Utc()).bytes(), "H;1\r\n" + race);
    EXPECT_EQ(PlanMerge(std::nullopt, {Source("keybr.json"), {"g", "G;2\r\n" + race}}, Utc()).bytes().substr(0, 5),
              "G;2\r\n");
    EXPECT_EQ(PlanMerge(MergeSource{"h", ""}, {{"g", "G;2\r\n"}}, Utc()).bytes(), "G;2\r\n");
    const std::string standard = Cp1251FromUtf8("ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок\r\n");
    EXPECT_EQ(PlanMerge(std::nullopt, {Source("keybr.json")}, Utc()).bytes().substr(0, standard.size()), standard);
}

// A game line is carried over with the bytes the loader puts in its cells.
TEST(HistoryMerge, GameLinesAsTheLoaderReadsThem) {
    const std::string file = "ID;Date;T\r\n7;01.01.2020 10:00:00;3\r4;x\x1Ajunk\r\n\r\n8;;1\n9;02.01.2020 00:00:00\n"
                             "\x1A" "10;03.01.2020 00:00:00\n";
    Table table;
    LoadStatisticsBytes(table, file);
    const MergePlan plan = PlanMerge(std::nullopt, {{"g", file}}, Utc());
    std::string expected;
    for (int row : {0, 1, 4}) {
        std::string line(table.cell(0, row));
        for (int column = 1; column < 8 && !table.cell(column, row).empty(); ++column)
            line += ";" + std::string(table.cell(column, row));
        expected += line + "\r\n";
    }
    EXPECT_EQ(plan.bytes(), expected);
    EXPECT_EQ(CountsOf(plan), (std::vector<Counts>{{2, 2, 0, 0, 0}}));
}

TEST(HistoryMerge, CountsAddUpUnderAModeFilter) {
    MergeOptions options = Utc();
    options.mode = ModeFilterOf("time");
    const MergePlan plan = PlanMerge(std::nullopt, {Source("monkeytype.csv"), Source("monkeytype.csv")}, options);
    EXPECT_EQ(CountsOf(plan), (std::vector<Counts>{{4, 3, 0, 0, 1}, {4, 0, 3, 0, 1}}));
    EXPECT_EQ(plan.total(), 3);
}

TEST(HistoryMerge, RefusesWhatItCannotRead) {
    struct Case {
        std::optional<MergeSource> history;
        MergeSource input;
        std::string failing;
        std::int64_t line;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {"empty.txt", ""}, "empty.txt", 0},
        {std::nullopt, {"notes.txt", "no separator here\n1;2\n"}, "notes.txt", 0},
        {std::nullopt, {"bad.csv", "ID;Date\r\n1;01.01.2020 00:00:00\r\n2;31.02.2020 00:00:00\r\n"}, "bad.csv", 3},
        {MergeSource{"h.csv", "ID;Date\r\n1;yesterday\r\n"}, {"g.csv", "ID;Date\r\n"}, "h.csv", 2},
        {MergeSource{"h.txt", "plain notes\r\n"}, {"g.csv", "ID;Date\r\n"}, "h.txt", 1},
        {std::nullopt, {"k.json", " [1"}, "k.json", 1},
    };
    for (const Case& c : cases) {
        try {
            PlanMerge(c.history, {c.input}, Utc());
            ADD_FAILURE() << "accepted " << c.input.name;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), c.failing);
            EXPECT_EQ(error.line(), c.line) << c.failing;
        }
    }
}

}  // namespace
}  // namespace dovin
