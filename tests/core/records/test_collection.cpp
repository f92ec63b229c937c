/*
 * These tests check how BuildCollection turns a table of races into one row per speed, from
 * MinSpeed to RecordSpeed. Each row holds the speed, the number of races at it and their highest
 * and lowest errors. Progress captions go out through a callback, and Build collects them together
 * with the table. ReferenceBuild rebuilds the same result by scanning every source row for every
 * speed, and a random comparison holds the one-pass build to it. Other cases pin exact text
 * matching of speeds, the blanking of the start values, refusal of spans that are too wide, and
 * failure on an errors cell that is no integer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Collection.h"
#include "GridOps.h"
#include "Numbers.h"
#include "StatsBuilder.h"
#include "Texts.h"

namespace dovin {
namespace {

using test::Cp;
using test::Race;
using test::RaceTable;
using test::RowLine;

// Holds the built table and each caption the callback received, in order of arrival.
struct Built {
    Table table;
    std::vector<std::string> captions;
};

// Only MinSpeed and RecordSpeed are set; every other field of MainValues keeps its default.
Built Build(const Table& source, std::int32_t minSpeed, std::int32_t recordSpeed) {
    MainValues values;
    values.MinSpeed = minSpeed;
    values.RecordSpeed = recordSpeed;
    Built built;
    BuildCollection(source, values, built.table,
                    [&built](std::string_view caption) { built.captions.emplace_back(caption); });
    return built;
}

// The speed goes in as raw text, so forms such as "0523" or " 523" reach the source table
// unchanged.
Race AtSpeed(std::string speed, std::string errors) {
    Race race;
    race.speedText = std::move(speed);
    race.errors = std::move(errors);
    return race;
}

// The collection as a scan of every source row for every speed row, the counts read
// and written back as text, then the clean-up: the reference for the one-pass build.
Built ReferenceBuild(const Table& source, std::int32_t minSpeed, std::int32_t recordSpeed) {
    Built ref;
    Table& t = ref.table;
    t.setColCount(4);
    // One header row plus one row per speed. For example, 300..302 gives 302 - 300 + 2 = 4 rows.
    t.setRowCount(recordSpeed - minSpeed + 2);
    t.setCell(0, 1, IntText(minSpeed));
    t.setCell(1, 1, "0");
    t.setCell(0, 0, texts::kColSpeed);
    t.setCell(1, 0, texts::kColHits);
    t.setCell(2, 0, texts::kColMaxErrors);
    t.setCell(3, 0, texts::kColMinErrors);
    ref.captions.push_back(texts::kCollectionTemplateStep);
    const int last = t.rowCount() - 1;
    // Row 1 holds MinSpeed, set above, so row r holds MinSpeed + r - 1.
    for (int r = 2; r <= last; ++r) {
        t.setCell(0, r, IntText(minSpeed + r - 1));
        t.setCell(1, r, "0");
    }
    for (int r = 1; r <= last; ++r) {
        // -100 and 999 are start values meaning no race. They are blanked below, so a real maximum
        // of -100 or minimum of 999 also reads as empty.
        int max = -100, min = 999;
        for (int i = 1; i < source.rowCount(); ++i) {
            // Texts are compared, not numbers, so "0523" or "+523" never counts for the row "523".
            if (source.cell(3, i) != t.cell(0, r))
                continue;
            t.setCell(1, r, IntText(*ParseInt32(t.cell(1, r)) + 1));
            int e = *ParseInt32(source.cell(4, i));
            if (e > max)
                max = e;
            if (e < min)
                min = e;
        }
        // One caption per speed row, giving the rows left and the total. With last = 3 the counts
        // are 2, 1, then 0.
        ref.captions.push_back(Cp("Осталось ") + IntText(last - r) + Cp(" из ") + IntText(last));
        t.setCell(2, r, IntText(max));
        t.setCell(3, r, IntText(min));
    }
    for (int r = 1; r <= last; ++r) {
        if (t.cell(1, r) == "0")
            t.setCell(1, r, "");
        if (t.cell(2, r) == "-100")
            t.setCell(2, r, "");
        if (t.cell(3, r) == "999")
            t.setCell(3, r, "");
    }
    ref.captions.push_back("Dovin");
    return ref;
}

TEST(BuildCollection, ListsEverySpeedOfTheSpanWithItsCaptionsAndFileLines) {
    Table source = RaceTable({AtSpeed("302", "5"), AtSpeed("300", "2"), AtSpeed("302", "1")});
    Built built = Build(source, 300, 302);

    // Speed 301 has no race, so all three of its counts are empty.
    EXPECT_EQ(TableText(built.table), Cp("Скорость;Кол-во попаданий;Max ошибок;Min ошибок\r\n"
                                         "300;1;2;2\r\n"
                                         "301;;;\r\n"
                                         "302;2;5;1\r\n"));
    std::vector<std::string> captions = {Cp("Идет построение шаблона таблицы..."), Cp("Осталось 2 из 3"),
                                         Cp("Осталось 1 из 3"), Cp("Осталось 0 из 3"), "Dovin"};
    EXPECT_EQ(built.captions, captions);
}

TEST(BuildCollection, CleansUpTheStartValuesOfMaximumAndMinimum) {
    struct Case {
        std::vector<std::string> errors;
        std::string line;
    };
    const Case cases[] = {
        {{"999", "1200"}, "400;2;1200;"},                                // every race 999 or more: no minimum
        {{"998", "1200"}, "400;2;1200;998"}, {{"-100"}, "400;1;;-100"},  // a maximum of -100 reads as "none"
        {{"-150", "3"}, "400;2;3;-150"},     {{"0"}, "400;1;0;0"},
    };
    for (const Case& c : cases) {
        std::vector<Race> races;
        for (const std::string& e : c.errors)
            races.push_back(AtSpeed("400", e));
        Built built = Build(RaceTable(races), 400, 400);
        EXPECT_EQ(RowLine(built.table, 1), c.line) << c.errors.front();
    }
}

TEST(BuildCollection, MatchesSpeedTextsExactly) {
    Table source = RaceTable({AtSpeed("0523", "1"), AtSpeed(" 523", "2"), AtSpeed("523 ", "3"),
                              AtSpeed("+523", "4"), AtSpeed("523", "5"), AtSpeed("523.0", "6")});
    Built built = Build(source, 523, 523);
    // Only the exact text "523" counts, so the row shows one race with errors 5.
    EXPECT_EQ(RowLine(built.table, 1), "523;1;5;5");
}

TEST(BuildCollection, CountsEveryRaceOfTheSourceWhateverTheSpan) {
    // MinSpeed below the lowest race, as after an earlier analysis met a lower speed;
    // races outside the span are listed nowhere.
    Table source = RaceTable({AtSpeed("150", "0"), AtSpeed("203", "1"), AtSpeed("201", "4"),
                              AtSpeed("250", "2"), AtSpeed("203", "7")});
    Built built = Build(source, 200, 203);
    EXPECT_EQ(TableText(built.table), Cp("Скорость;Кол-во попаданий;Max ошибок;Min ошибок\r\n") +
                                          "200;;;\r\n201;1;4;4\r\n202;;;\r\n203;2;7;1\r\n");
}

TEST(BuildCollection, NegativeAndZeroSpeedsHaveRowsOfTheirOwn) {
    // The text "-0" matches neither the "0" row nor the "-1" row, so it is counted nowhere.
    Table source = RaceTable({AtSpeed("-1", "1"), AtSpeed("0", "2"), AtSpeed("-0", "3"), AtSpeed("1", "4")});
    Built built = Build(source, -1, 1);
    EXPECT_EQ(RowLine(built.table, 1), "-1;1;1;1");
    EXPECT_EQ(RowLine(built.table, 2), "0;1;2;2");
    EXPECT_EQ(RowLine(built.table, 3), "1;1;4;4");
}

TEST(BuildCollection, StartsAtTheMinSpeedLeftByAnEarlierFailedAnalysis) {
    Workspace ws;
    std::vector<Race> slow;
    for (int i = 0; i < 5; ++i)
        slow.push_back(AtSpeed(std::to_string(250 + i), "1"));
    ws.source = RaceTable(slow);
    // Fewer than 12 races: the analysis fails after extracting records and lowering MinSpeed.
    EXPECT_THROW(RunAnalysis(ws, AnalysisOptions{}), StatisticsFileError);
    // The failed run already lowered MinSpeed to 250. The second analysis, with speeds 300 to 303,
    // leaves it there.
    ASSERT_EQ(ws.values.MinSpeed, 250);

    std::vector<Race> races;
    for (int i = 0; i < 20; ++i)
        races.push_back(AtSpeed(std::to_string(300 + i % 4), "2"));
    ws.source = RaceTable(races);
    RunAnalysis(ws, AnalysisOptions{});
    ASSERT_EQ(ws.values.RecordSpeed, 303);

    Built built = Build(ws.source, ws.values.MinSpeed, ws.values.RecordSpeed);
    // 303 - 250 + 2 = 55 rows. Row 51 is 250 + 50 = 300, with that speed's 5 races, and last = 54
    // gives the first count of 53.
    ASSERT_EQ(built.table.rowCount(), 303 - 250 + 2);
    EXPECT_EQ(RowLine(built.table, 1), "250;;;");
    EXPECT_EQ(RowLine(built.table, 51), "300;5;2;2");
    EXPECT_EQ(built.captions[1], Cp("Осталось 53 из 54"));
}

TEST(BuildCollection, FailsOnAnErrorsCellThatIsNoIntegerInACountedRow) {
    // A bad errors cell at a speed outside the span is never read.
    Table source = RaceTable({AtSpeed("500", "x"), AtSpeed("301", "1"), AtSpeed("302", "abc"),
                              AtSpeed("302", "2,5"), AtSpeed("303", "")});
    MainValues values;
    values.MinSpeed = 300;
    values.RecordSpeed = 303;
    Table out;
    std::vector<std::string> captions;
    try {
        BuildCollection(source, values, out, [&](std::string_view c) { captions.emplace_back(c); });
        FAIL() << "no error";
    } catch (const TableBuildError& e) {
        EXPECT_EQ(std::string(e.what()), Cp("'abc' не является допустимым целым числом"));
    }
    // The captions of the speeds before the failing one came out; "Dovin" did not.
    std::vector<std::string> expected = {Cp("Идет построение шаблона таблицы..."), Cp("Осталось 3 из 4"),
                                         Cp("Осталось 2 из 4")};
    EXPECT_EQ(captions, expected);

    // The only bad cell lies at speed 500, outside the 300..303 span.
    Table fine = RaceTable({AtSpeed("500", "x"), AtSpeed("301", "1")});
    EXPECT_NO_THROW(Build(fine, 300, 303));
}

TEST(BuildCollection, RefusesASpanTooWideBeforeAnyCaption) {
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t min, record;
        bool refused;
    };
    // A span of ten million speeds is refused as well as the full int32 range; -5..3 gives 3 + 5 +
    // 2 = 10 rows.
    const Case cases[] = {{lowest, highest, true}, {0, 10'000'000, true}, {-5, 3, false}};
    for (const Case& c : cases) {
        MainValues values;
        values.MinSpeed = c.min;
        values.RecordSpeed = c.record;
        Table out;
        int captions = 0;
        auto build = [&] {
            // The source has only its header row, so every built row stays empty.
            BuildCollection(Table(6, 1), values, out, [&](std::string_view) { ++captions; });
        };
        if (c.refused) {
            EXPECT_THROW(build(), TableBuildError) << c.min << ".." << c.record;
            EXPECT_EQ(captions, 0);
        } else {
            EXPECT_NO_THROW(build());
            EXPECT_EQ(out.rowCount(), c.record - c.min + 2);
        }
    }
}

TEST(BuildCollection, ARecordBelowMinSpeedLeavesTheHeaderAlone) {
    // The window's start values: no analysis has set them.
    Built built = Build(RaceTable({AtSpeed("300", "1")}), 10000, 0);
    // With RecordSpeed below MinSpeed no speed rows are added and no per-speed caption goes out,
    // only the template caption and the final one.
    EXPECT_EQ(built.table.rowCount(), 1);
    std::vector<std::string> captions = {Cp("Идет построение шаблона таблицы..."), "Dovin"};
    EXPECT_EQ(built.captions, captions);
}

TEST(BuildCollection, OnePassEqualsTheScanOfEverySourceRowPerSpeed) {
    std::mt19937 random(20110301);
    std::vector<Race> races;
    for (int i = 0; i < 3000; ++i) {
        int speed = 250 + static_cast<int>(random() % 120);
        std::string text = std::to_string(speed);
        // About one speed text in twenty gets each of a leading zero, blank or plus sign, so the
        // exact text match is checked against near misses.
        switch (random() % 20) {
            case 0:
                text = "0" + text;
                break;
            case 1:
                text = " " + text;
                break;
            case 2:
                text = "+" + text;
                break;
            default:
                break;
        }
        int errors = static_cast<int>(random() % 25);
        // Errors of 999 and above or -100 and below test the blanking of the start values.
        if (random() % 15 == 0)
            errors = 990 + static_cast<int>(random() % 40);
        if (random() % 40 == 0)
            errors = -120 + static_cast<int>(random() % 30);
        races.push_back(AtSpeed(text, std::to_string(errors)));
    }
    Table source = RaceTable(races);
    // The spans cover one narrower than the data, one wider on both sides, and a single speed.
    for (auto [min, record] : {std::pair{260, 340}, std::pair{240, 400}, std::pair{300, 300}}) {
        Built fast = Build(source, min, record);
        Built ref = ReferenceBuild(source, min, record);
        EXPECT_EQ(TableText(fast.table), TableText(ref.table)) << min << ".." << record;
        EXPECT_EQ(fast.captions, ref.captions);
    }
}

}  // namespace
}  // namespace dovin
