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
#include "Analysis.h"
#include "GridOps.h"
#include "Loader.h"
#include "Table.h"

namespace dovin {
namespace {

// Reads the fixture in binary mode, so CR LF, lone CR, 0x1A and byte order marks reach the merge
// exactly as they are stored.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(DOVIN_FIXTURES_DIR) + "/history/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The name given here is the one that HistoryError::input() and the counts line report back, so
// tests can tell which input failed.
MergeSource Source(const std::string& name) {
    return {name, Fixture(name)};
}

// Every test passes these options, so all date-times in a test are read under the same Clock::Utc
// setting.
MergeOptions Utc() {
    MergeOptions options;
    options.clock = Clock::Utc;
    return options;
}

// The fields mirror InputCounts in the order results, added, already, conflicts, skipped. The
// defaulted == lets one EXPECT_EQ compare a whole vector of inputs at once.
struct Counts {
    std::int64_t results, added, already, conflicts, skipped;
    bool operator==(const Counts&) const = default;
};
// Gives one entry per input, in plan.inputs() order; the tests expect this to be the order the
// inputs were passed.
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
    // Format names come back in Windows-1251 and are converted before comparing with UTF-8
    // literals. Both game files are expected to be detected as the same game-statistics kind.
    std::vector<std::string> kinds;
    for (const InputCounts& c : plan.inputs())
        kinds.push_back(Utf8FromCp1251(c.format->name));
    EXPECT_EQ(kinds, (std::vector<std::string>{"статистика игры", "статистика игры", "Monkeytype", "keybr"}));
}

TEST(HistoryMerge, ConflictKeepsTheFirstLineAndRepeatsAddNothing) {
    // game-b comes first here, so its race 1003 (6 errors, 2.5) is written and game-a's differing
    // 1003 (5 errors, 2.1) is left out. The conflict is counted against the later input, game-a.
    const MergePlan once = PlanMerge(std::nullopt, {Source("game-b.csv"), Source("game-a.csv")}, Utc());
    const std::string bytes = once.bytes();
    // The search includes the trailing CR LF, so the kept line must also be ended correctly.
    EXPECT_NE(bytes.find("1003;02.03.2011 18:00:00;41;290;6;2.5\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("1003;02.03.2011 18:00:00;41;290;5;2.1"), std::string::npos);
    EXPECT_EQ(CountsOf(once), (std::vector<Counts>{{3, 3, 0, 0, 0}, {3, 1, 2, 1, 0}}));

    // The written history merged with the same inputs again is the same file.
    const MergePlan again = PlanMerge(MergeSource{"h", bytes}, {Source("game-a.csv"), Source("game-b.csv")}, Utc());
    EXPECT_EQ(again.bytes(), bytes);
    // Every race is already present. game-a's 1003 still differs from the stored game-b line, so
    // it counts as already there and also as a conflict, and the bytes do not change.
    EXPECT_EQ(CountsOf(again), (std::vector<Counts>{{3, 0, 3, 1, 0}, {3, 0, 3, 0, 0}}));
}

TEST(HistoryMerge, InputOrderDoesNotChangeTheBytesWithoutConflicts) {
    std::vector<std::string> names = {"game-a.csv", "monkeytype.csv", "keybr.json"};
    // next_permutation only visits every ordering when it starts from sorted order; here that
    // gives all six orders of three names.
    std::sort(names.begin(), names.end());
    std::string first;
    do {
        std::vector<MergeSource> inputs;
        for (const std::string& name : names)
            inputs.push_back(Source(name));
        const std::string bytes = PlanMerge(Source("history.csv"), std::move(inputs), Utc()).bytes();
        // The first ordering's output becomes the reference that every later ordering must match.
        if (first.empty())
            first = bytes;
        EXPECT_EQ(bytes, first) << names[0] << " " << names[1] << " " << names[2];
    } while (std::next_permutation(names.begin(), names.end()));
}

TEST(HistoryMerge, EqualMomentsKeepHistoryThenInputOrder) {
    // f supplies the time, speed, errors and percent fields that a game line needs. The history
    // lines carry only an ID and a date, and they are written as they are.
    const std::string header = "a;b\r\n", f = ";30;300;1;0.5";
    // Traced order: x0 at 09:00 comes first. At 10:00 comes h1. At 11:00 the history's h2 comes
    // first, then x's x1, then y's y1, whose short date "5.5.2020 11:00" names the same moment and
    // is kept as written. y's copy of x1 is not written a second time, and x's LF endings become
    // CR LF.
    const MergePlan plan = PlanMerge(MergeSource{"h", header + "h1;05.05.2020 10:00:00\r\nh2;05.05.2020 11:00:00\r\n"},
                                     {{"x", header + "x1;05.05.2020 11:00:00" + f + "\nx0;05.05.2020 09:00:00" + f + "\n"},
                                      {"y", header + "y1;5.5.2020 11:00" + f + "\r\nx1;05.05.2020 11:00:00" + f + "\r\n"}},
                                     Utc());
    EXPECT_EQ(plan.bytes(), header + "x0;05.05.2020 09:00:00" + f +
                                "\r\nh1;05.05.2020 10:00:00\r\nh2;05.05.2020 11:00:00\r\nx1;05.05.2020 11:00:00" + f +
                                "\r\ny1;5.5.2020 11:00" + f + "\r\n");
}

TEST(HistoryMerge, HistoryOutOfOrderIsOrderedToo) {
    const std::string header = "a;b\r\n", f = ";30;300;1;0.5";
    // The history itself is out of order: h2 on 06.05 comes before h1 on 05.05. The output sorts
    // it. h2 and h3 share a moment and keep their order, and x1 at that same moment follows them.
    const MergePlan plan = PlanMerge(MergeSource{"h", header + "h2;06.05.2020 10:00:00\r\nh1;05.05.2020 10:00:00\r\n"
                                                                 "h3;06.05.2020 10:00:00\r\n"},
                                     {{"x", header + "x1;06.05.2020 10:00:00" + f + "\nx0;01.05.2020 09:00:00" + f + "\n"}},
                                     Utc());
    EXPECT_EQ(plan.bytes(), header + "x0;01.05.2020 09:00:00" + f +
                                "\r\nh1;05.05.2020 10:00:00\r\nh2;06.05.2020 10:00:00\r\n"
                                "h3;06.05.2020 10:00:00\r\nx1;06.05.2020 10:00:00" + f + "\r\n");
}

// The history is written in runs of the files' own bytes: every line still ends by CR LF
// alone, whatever ended it in its file, and a line cleaned in place keeps no byte of its
// old text.
TEST(HistoryMerge, EveryWrittenLineEndsByCrLfAlone) {
    struct Case {
        std::string history, input, written;
    };
    const std::string r1 = "1;01.01.2020 10:00:00;30;300;1;0.5", r2 = "2;02.01.2020 10:00:00;30;300;1;0.5",
                      r3 = "3;03.01.2020 10:00:00;30;300;1;0.5";
    // Case by case: the history's last line has no ending; an LF history is paired with a CR LF
    // input; a CR inside a history time, and an input 0x1A followed by junk; a CR CR LF in the
    // history, paired with an input that has no final ending; a blank line and a "note" line in
    // the history, which are dropped; and race 2 present in both files, which is written once.
    const std::vector<Case> cases = {
        {"H;x\r\n" + r1 + "\r\n" + r3, "G;y\n" + r2 + "\n", "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\n" + r1 + "\n" + r3 + "\n", "G;y\r\n" + r2 + "\r\n", "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n1;01.01.2020 1\r0:00:00;30;300;1;0.5\r\n" + r3 + "\r\n", "G;y\r\n" + r2 + "\x1Ajunk\r\n",
         "H;x\r\n" + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n"},
        {"H;x\r\n" + r1 + "\r\r\n" + r3 + "\r\n", "G;y\r\n" + r2,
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
    const std::string race = "r;01.01.2020 00:00:00;30;300;1;0.5\r\n";
    // A history header wins over the game file's header, even when the two differ.
    EXPECT_EQ(PlanMerge(MergeSource{"h", "H;1\r\n"}, {{"g", "G;2\r\n" + race}}, Utc()).bytes(), "H;1\r\n" + race);
    // keybr.json comes first but gives no header, so the header comes from the first
    // game-statistics input.
    EXPECT_EQ(PlanMerge(std::nullopt, {Source("keybr.json"), {"g", "G;2\r\n" + race}}, Utc()).bytes().substr(0, 5),
              "G;2\r\n");
    // An empty history supplies no header, so the game file's header is used. That file has no
    // races, so the header is all that is written.
    EXPECT_EQ(PlanMerge(MergeSource{"h", ""}, {{"g", "G;2\r\n"}}, Utc()).bytes(), "G;2\r\n");
    // The default header is written in Windows-1251, so the expected text is converted from UTF-8
    // before comparing.
    const std::string standard = Cp1251FromUtf8("ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок\r\n");
    EXPECT_EQ(PlanMerge(std::nullopt, {Source("keybr.json")}, Utc()).bytes().substr(0, standard.size()), standard);
}

// A game line is carried over with the bytes the loader puts in its cells.
TEST(HistoryMerge, GameLinesAsTheLoaderReadsThem) {
    // The file mixes in a 0x1A followed by junk, a blank line, a race "8" with an empty date, LF
    // endings, and a 0x1A at the start of the last line.
    const std::string file = "ID;Date;T\r\n7;01.01.2020 10:00:00;34;300;1;0.5\x1Ajunk\r\n\r\n8;;1\n"
                             "9;02.01.2020 00:00:00;30;300;1;0\n\x1A" "10;03.01.2020 00:00:00\n";
    Table table;
    LoadStatisticsBytes(table, file);
    const MergePlan plan = PlanMerge(std::nullopt, {{"g", file}}, Utc());
    std::string expected;
    // Rows 0, 1 and 4 of the loaded table are the ones the merge is expected to write: the header
    // and the two races it counts.
    for (int row : {0, 1, 4}) {
        // Each line is rebuilt by joining cells with ';' up to the first empty cell, at most eight
        // cells, and ending it with CR LF.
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
    // monkeytype.csv holds 4 results, and 1 of them is skipped by the "time" filter. The second
    // copy finds the other 3 already merged, so the total stays 3.
    EXPECT_EQ(CountsOf(plan), (std::vector<Counts>{{4, 3, 0, 0, 1}, {4, 0, 3, 0, 1}}));
    EXPECT_EQ(plan.total(), 3);
}

// An abandoned test is neither added nor counted as there already; one that an earlier merge let
// into the history stays there.
TEST(HistoryMerge, AbandonedTestsAreCountedApartAndThoseInTheHistoryStay) {
    // The header is the first line of history.csv, including its '\n'.
    const std::string header = Fixture("history.csv").substr(0, Fixture("history.csv").find('\n') + 1);
    const std::string abandoned = "66a0000000000000000000a2;03.07.2024 09:48:20;21;350;12;9.00\r\n";
    const MergePlan plan = PlanMerge(MergeSource{"h", header + abandoned}, {Source("monkeytype-abandoned.csv")}, Utc());
    // Of 6 results, 4 are added. The 2 abandoned ones are counted in their own field, not as
    // already there, and the total of 5 is the 4 added plus the abandoned line the history already
    // held.
    EXPECT_EQ(CountsOf(plan), (std::vector<Counts>{{6, 4, 0, 0, 0}}));
    EXPECT_EQ(plan.inputs()[0].abandoned, 2);
    EXPECT_EQ(plan.total(), 5);
    EXPECT_NE(plan.bytes().find(abandoned), std::string::npos);
    std::string line;
    const Message counts = CountsLine(plan.inputs()[0], false);
    // A Message is a sequence of pieces; joining their bytes gives the whole Windows-1251 line.
    for (const Message::Piece& piece : counts.pieces())
        line += piece.bytes;
    EXPECT_EQ(Utf8FromCp1251(line),
              "monkeytype-abandoned.csv: Monkeytype, 6 результатов: добавлено 4, уже были 0 (из них расходятся 0), "
              "прервано 2");
    EXPECT_EQ(Utf8FromCp1251(PreviewText(plan.inputs()[0], false)),
              "добавится 4, уже есть 0, из них расходятся 0, прервано 2");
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
        {std::nullopt, {"bad.csv", "ID;Date\r\n1;01.01.2020 00:00:00;1;1;1;1\r\n2;31.02.2020 00:00:00;1;1;1;1\r\n"},
         "bad.csv", 3},
        {MergeSource{"h.csv", "ID;Date\r\n1;yesterday\r\n"}, {"g.csv", "ID;Date\r\n"}, "h.csv", 2},
        {MergeSource{"h.txt", "plain notes\r\n"}, {"g.csv", "ID;Date\r\n"}, "h.txt", 1},
        {std::nullopt, {"k.json", " [1"}, "k.json", 1},
    };
    for (const Case& c : cases) {
        try {
            PlanMerge(c.history, {c.input}, Utc());
            // This is reached only if PlanMerge returns instead of throwing HistoryError.
            ADD_FAILURE() << "accepted " << c.input.name;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), c.failing);
            EXPECT_EQ(error.line(), c.line) << c.failing;
        }
    }
}

// Twelve readable races, the header first: enough for the analysis to run.
std::string TwelveRaces() {
    std::string text = "ID;Date;Time;Speed;Errors;Percent\r\n";
    // The races are dated 10:01 through 10:12, with minutes below 10 padded to two digits, and
    // have speeds 201 to 212. Twelve is the fewest races the analysis accepts.
    for (int i = 1; i <= 12; ++i)
        text += "g" + std::to_string(i) + ";01.01.2020 10:" + (i < 10 ? "0" : "") + std::to_string(i) +
                ":00;30;" + std::to_string(200 + i) + ";1;0.5\r\n";
    return text;
}

// The analysis of a whole file, as every command starts: the failure's line, 0 when none.
std::int64_t LineTheAnalysisRefuses(const std::string& file) {
    // It loads the file and drops rows that have an empty cell in column 1. It records the lines
    // of the rows that remain, then runs the analysis the way a command would. A failure that is
    // not a BadCell gives -1.
    Workspace ws;
    LoadStatisticsBytes(ws.source, file);
    ws.sourceLines = SourceLines(DeleteGridRowsWithEmptyCell(ws.source, 1));
    try {
        RunAnalysis(ws, {});
    } catch (const StatisticsFileError& error) {
        const auto* cell = std::get_if<BadCell>(&error.failure());
        return cell != nullptr ? cell->line : -1;
    }
    return 0;
}

// A game line that the analysis cannot read is refused with its file, line and field, and
// the same line in a history makes the analysis fail at it: the merge and the commands agree.
TEST(HistoryMerge, RefusesGameLinesTheAnalysisCannotRead) {
    struct Case {
        std::string line, field;
        bool missing;
    };
    const std::vector<Case> cases = {
        {"b;01.01.2020 11:00:00;30;12a;1;0.5", "Скорость", false},
        {"b;01.01.2020 11:00:00", "Время", true},
        {"b;01.01.2020 11:00:00;30;300;1;NaN", "Процент ошибок", false},
        {"b;01.01.2020 11:00:00;30;99999999999999999999;1;0.5", "Скорость", false},
        {"b;01.01.2020 11:00:00;x;300;1;0.5", "Время", false},
        {"b;01.01.2020 11:00:00;30;300;;0.5", "Ошибки", false},
        {"b;01.01.2020 11:00:00;30;300;1", "Процент ошибок", true},
        {"b;01.01.2020 11:00:00;30;300;1.5;0.5", "Ошибки", false},
        {"b;31.04.2020 11:00:00;30;300;1;0.5", "Дата", false},
    };
    for (const Case& c : cases) {
        const std::string input = "ID;Date\r\na;01.01.2020 10:00:00;30;300;1;0.5\r\n" + c.line + "\r\n";
        try {
            // A valid twelve-race history is supplied, so any refusal has to come from the game
            // input.
            PlanMerge(MergeSource{"h.csv", TwelveRaces()}, {{"g.csv", input}}, Utc());
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), "g.csv");
            EXPECT_EQ(error.line(), 3) << c.line;
            const std::string reason = Utf8FromCp1251(error.reason());
            EXPECT_NE(reason.find("«" + c.field + "»"), std::string::npos) << reason;
            // Only the two cases marked missing, where the line ends before the field, should give
            // a reason that begins "нет поля".
            EXPECT_EQ(reason.starts_with("нет поля"), c.missing) << reason;
        }
        EXPECT_EQ(LineTheAnalysisRefuses(TwelveRaces() + c.line + "\r\n"), 14) << c.line;
    }
}

// What a merge writes reads back: the analysis runs over the whole merged history.
TEST(HistoryMerge, MergedHistoryIsReadByTheAnalysis) {
    const MergePlan plan = PlanMerge(MergeSource{"h", TwelveRaces()},
                                     {Source("game-a.csv"), Source("game-b.csv"), Source("monkeytype.csv"),
                                      Source("keybr.json")},
                                     Utc());
    // 0 means the analysis finished with no StatisticsFileError on the merged bytes.
    EXPECT_EQ(LineTheAnalysisRefuses(plan.bytes()), 0);
}

TEST(HistoryMerge, RefusesLineEndsAndEncodingsItCannotKeep) {
    struct Case {
        std::string bytes, reasonStart;
        std::int64_t line;
    };
    const std::string race = "1;01.01.2020 10:00:00;30;300;1;0.5";
    const std::vector<Case> cases = {
        {"ID;Date\r" + race + "\r2;02.01.2020 10:00:00;30;300;1;0.5\r", "возврат каретки", 1},
        {"ID;Date\r\n" + race + "\r\n2;02.01.2020 1\r0:00:00;30;300;1;0.5\r\n", "возврат каретки", 3},
        {"ID;Date\r\n" + race + "\r\r\n", "возврат каретки", 2},
        {std::string("\xFF\xFEI\0D\0;\0", 8), "файл в кодировке UTF-16", 0},
        {std::string("I\0D\0;\0D\0", 8), "файл в кодировке UTF-16", 0},
    };
    for (const Case& c : cases) {
        try {
            PlanMerge(std::nullopt, {{"g.csv", c.bytes}}, Utc());
            ADD_FAILURE() << "accepted " << c.bytes;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.line(), c.line) << c.bytes;
            EXPECT_TRUE(Utf8FromCp1251(error.reason()).starts_with(c.reasonStart)) << Utf8FromCp1251(error.reason());
        }
    }
    // A lone CR or a 0x1A in the history is the loader's to drop: the history is kept as read.
    EXPECT_EQ(PlanMerge(MergeSource{"h", "ID;Date\r\n" + race + "\r\r\n"}, {}, Utc()).bytes(),
              "ID;Date\r\n" + race + "\r\n");
}

TEST(HistoryMerge, ReadsAMonkeytypeDownloadWithAByteOrderMark) {
    // A UTF-8 byte order mark in front of the download still lets it be detected as Monkeytype,
    // with all 4 races added.
    const MergePlan plan = PlanMerge(std::nullopt, {{"bom.csv", "\xEF\xBB\xBF" + Fixture("monkeytype.csv")}}, Utc());
    EXPECT_EQ(Utf8FromCp1251(plan.inputs().at(0).format->name), "Monkeytype");
    EXPECT_EQ(plan.inputs().at(0).added, 4);
}

}  // namespace
}  // namespace dovin
