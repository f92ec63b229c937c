// The conversions of Monkeytype and keybr results to lines of the game's statistics file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HistoryError.h"
#include "KeybrJson.h"
#include "MonkeytypeCsv.h"

namespace dovin {
namespace {

// The Monkeytype header, with LF line ends. It is the first line of every input built from it, so
// the first row is the second line.
const std::string kHeader =
    "_id,isPb,wpm,acc,rawWpm,consistency,charStats,mode,mode2,quoteLength,restartCount,testDuration,"
    "afkDuration,incompleteWordsCount,bailedOut,blindMode,lazyMode,funbox,language,difficulty,numbers,"
    "punctuation,timestamp,tags\n";

// A row with the fields that matter; the others as Monkeytype writes them.
std::string MonkeytypeRow(const std::string& wpm, const std::string& acc, const std::string& charStats,
                          const std::string& mode, const std::string& duration, const std::string& stamp,
                          const std::string& funbox = "none") {
    // The mode argument carries a comma, so it fills both mode and mode2. The fixed fields, in
    // header order, set quoteLength to −1, the counts to 0 and the flags to false.
    return "abc123,," + wpm + "," + acc + ",100,80," + charStats + "," + mode + ",-1,0," + duration +
           ",0,0,false,false,false," + funbox + ",english,normal,false,false," + stamp + ",\n";
}

// The UTC clock keeps the expected dates independent of the local zone. The mode filter is empty
// unless one is given.
ImportSettings Utc(std::optional<ModeFilter> mode = std::nullopt) {
    ImportSettings settings;
    settings.clock = Clock::Utc;
    settings.mode = std::move(mode);
    return settings;
}

std::vector<std::string> Lines(const ImportedResults& results) {
    std::vector<std::string> lines;
    for (const ImportedRace& race : results.races)
        lines.push_back(race.line);
    return lines;
}

TEST(MonkeytypeImport, RoundsHalfUpInDecimalAndSumsTheErrors) {
    struct Case {
        std::string row, line;
    };
    // Each line reads id; date; seconds; speed; errors; error percent. Speed is wpm × 5, seconds
    // come from testDuration, errors are the sum of the last three charStats fields, and the
    // percent is 100 − acc. All of them round half up.
    const std::vector<Case> cases = {
        // 98.45 × 5 = 492.25; 100 − 94.08; 21 + 3 + 5; 60.49 s.
        {MonkeytypeRow("98.45", "94.08", "492;21;3;5", "time,60", "60.49", "1710000000000"),
         "abc123;09.03.2024 16:00:00;60;492;29;5.92"},
        // 100.1 × 5 = 500.5 (a double would give 500.49999…); 14.5 s up to 15; the ms dropped.
        {MonkeytypeRow("100.1", "100", "125;0;0;0", "words,25", "14.5", "1710000061999"),
         "abc123;09.03.2024 16:01:01;15;501;0;0.00"},
        // 0.4 s is at least 1; 100 − 97.333 = 2.667 to two decimals; acc 0.
        {MonkeytypeRow("61.39", "97.333", "0;5;2;1", "time,15", "0.4", "946684800000"),
         "abc123;01.01.2000 00:00:00;1;307;8;2.67"},
        {MonkeytypeRow("0", "0", "0;0;0;9", "time,15", "15", "946771199999"),
         "abc123;01.01.2000 23:59:59;15;0;9;100.00"},
        // An unquoted funbox list spills over two fields.
        {MonkeytypeRow("80", "90.5", "40;2;1;1", "time,15", "15", "1709990000500", "mirror,nospace"),
         "abc123;09.03.2024 13:13:20;15;400;4;9.50"},
    };
    for (const Case& c : cases) {
        const ImportedResults results = ImportMonkeytypeCsv(kHeader + c.row, "mt.csv", Utc());
        ASSERT_EQ(results.races.size(), 1u) << c.row;
        EXPECT_EQ(results.races[0].line, c.line) << c.row;
        // The header is the first line, so the only row is the second.
        EXPECT_EQ(results.races[0].sourceLine, 2);
    }
}

TEST(MonkeytypeImport, ModeFilterSkipsOtherModesAndCountsThem) {
    // Three results, of modes time 60, time 15 and words 25, followed by a blank line at the end.
    const std::string csv = kHeader + MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "60", "1710000001000") +
                            MonkeytypeRow("50", "99", "1;0;0;0", "time,15", "15", "1710000002000") +
                            MonkeytypeRow("50", "99", "1;0;0;0", "words,25", "9", "1710000003000") + "\n";
    struct Case {
        std::string mode;
        std::vector<std::int64_t> seconds;
    };
    // A filter of kind and amount matches one result. A kind alone matches all of that kind, and
    // an unused kind matches none.
    for (const Case& c : std::vector<Case>{{"time/60", {60}}, {"time", {60, 15}}, {"words", {9}}, {"zen", {}}}) {
        const ImportedResults results = ImportMonkeytypeCsv(csv, "mt.csv", Utc(ModeFilterOf(c.mode)));
        // Every row counts as a result, and the rows the filter rejects count as skipped.
        EXPECT_EQ(results.results, 3) << c.mode;
        EXPECT_EQ(results.skipped, 3 - static_cast<std::int64_t>(c.seconds.size())) << c.mode;
        std::vector<std::int64_t> seconds;
        for (const std::string& line : Lines(results))
            seconds.push_back(std::stoll(line.substr(line.find(':') + 7)));
        EXPECT_EQ(seconds, c.seconds) << c.mode;
    }
}

// Six results of a newer download (with `incompleteTestSeconds`): a1 time/60 english, a2 the
// same abandoned, a3 time/60 russian, a4 words/25 english, a5 time/15 russian abandoned, a6
// time/60 english.
TEST(MonkeytypeImport, AbandonedTestsAreNoRacesAndALanguageKeepsItsResults) {
    std::ifstream in(std::string(DOVIN_FIXTURES_DIR) + "/history/monkeytype-abandoned.csv", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    struct Case {
        std::optional<std::string> language;
        std::optional<std::string> mode;
        std::vector<std::string> ids;
        std::int64_t skipped;
    };
    // The abandoned results a2 and a5 never become races and never count as skipped. For example,
    // english keeps a1, a4 and a6 and skips only a3, while english with time/60 skips a3 and a4.
    // Language names match case-sensitively, so English keeps nothing.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, {"a1", "a3", "a4", "a6"}, 0},
        {"english", std::nullopt, {"a1", "a4", "a6"}, 1},
        {"russian", std::nullopt, {"a3"}, 3},
        {"english", "time/60", {"a1", "a6"}, 2},
        {"german", std::nullopt, {}, 4},
        {"English", std::nullopt, {}, 4},
    };
    for (const Case& c : cases) {
        ImportSettings settings = Utc(c.mode ? std::optional(ModeFilterOf(*c.mode)) : std::nullopt);
        settings.language = c.language;
        const ImportedResults results = ImportMonkeytypeCsv(bytes.str(), "mt.csv", settings);
        const std::string name = c.language.value_or("-") + " " + c.mode.value_or("-");
        EXPECT_EQ(results.results, 6) << name;
        EXPECT_EQ(results.abandoned, 2) << name;
        EXPECT_EQ(results.skipped, c.skipped) << name;
        std::vector<std::string> ids;
        for (const std::string& line : Lines(results))
            ids.push_back(line.substr(22, 2));
        EXPECT_EQ(ids, c.ids) << name;
        // Every result is tallied, abandoned or skipped or not.
        EXPECT_EQ(results.modes, (ResultTally{{"time/15", 1}, {"time/60", 4}, {"words/25", 1}})) << name;
        EXPECT_EQ(results.languages, (ResultTally{{"english", 4}, {"russian", 2}})) << name;
    }
    // The time of restarted tests before a complete one is not the result's time.
    const ImportedResults all = ImportMonkeytypeCsv(bytes.str(), "mt.csv", Utc());
    EXPECT_EQ(Lines(all)[0], "66a0000000000000000000a1;03.07.2024 09:46:40;60;450;15;4.00");
    EXPECT_EQ(Lines(all)[2], "66a0000000000000000000a4;03.07.2024 09:51:40;15;500;0;0.00");
}

TEST(MonkeytypeImport, QuotedFieldsAndCrLfRead) {
    // Columns are found by name, whatever their order. A doubled quote inside quotes reads as one
    // quote, and CRLF ends rows. Here 20 wpm gives 100, charStats 1;2;3;4 give 9 errors, and acc
    // 95 gives 5.00.
    const std::string csv = "_id,isPb,wpm,acc,timestamp,testDuration,charStats,mode,mode2\r\n"
                            "\"x\"\"1\",true,\"20\",95,1710000000000,10,\"1;2;3;4\",\"time\",\"10\"\r\n";
    const ImportedResults results = ImportMonkeytypeCsv(csv, "mt.csv", Utc());
    EXPECT_EQ(Lines(results), std::vector<std::string>{"x\"1;09.03.2024 16:00:00;10;100;9;5.00"});
}

TEST(MonkeytypeImport, BrokenRowsNameTheLine) {
    struct Case {
        std::string csv;
        std::int64_t line;
        std::string reasonPart;  // ASCII part of the reason
    };
    const std::string good = MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "60", "1710000000000");
    // Each case names the line at fault and part of the reason. The faults are a short row, a
    // non-number wpm, acc over 100, only three charStats fields, a negative duration, and a
    // timestamp in exponent form or out of range. Others are an unclosed quote, a header without
    // charStats, and a bailedOut that is not a boolean. An empty part matches any reason.
    const std::vector<Case> cases = {
        {kHeader + good + "abc,,50,99\n", 3, ""},
        {kHeader + good + MonkeytypeRow("5o", "99", "1;0;0;0", "time,60", "60", "1710000000000"), 3, "wpm"},
        {kHeader + MonkeytypeRow("50", "100.01", "1;0;0;0", "time,60", "60", "1710000000000"), 2, "acc"},
        {kHeader + MonkeytypeRow("50", "99", "1;0;0", "time,60", "60", "1710000000000"), 2, "charStats"},
        {kHeader + MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "-1", "1710000000000"), 2, "testDuration"},
        {kHeader + MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "60", "1e3"), 2, "timestamp"},
        {kHeader + MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "60", "999999999999999999"), 2, ""},
        {kHeader + good + "\"abc,,50\n", 3, ""},
        {"_id,isPb,wpm,acc,mode\n", 1, "charStats"},
        {kHeader + good + "abc123,,50,99,100,80,1;0;0;0,time,60,-1,0,60,0,0,yes,false,false,none,english,normal,"
                          "false,false,1710000000000,\n",
         3, "bailedOut"},
    };
    for (const Case& c : cases) {
        try {
            ImportMonkeytypeCsv(c.csv, "mt.csv", Utc());
            ADD_FAILURE() << "accepted: " << c.csv;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), "mt.csv");
            EXPECT_EQ(error.line(), c.line) << c.csv;
            EXPECT_NE(error.reason().find(c.reasonPart), std::string::npos) << error.reason();
        }
    }
}

// A timestamp cut short or given in seconds dates a result in 1970; one in the future is as
// wrong: results from 01.01.2000 to a day after the merge are taken.
TEST(MonkeytypeImport, RefusesResultsDatedBefore2000OrAfterTomorrow) {
    struct Case {
        std::string stamp;
        bool taken;
    };
    // nowMillis fixes the present. The upper bound, now + 86 400 000 ms, is taken, and one
    // millisecond later is refused. The lower bound is taken, and one millisecond before it is
    // refused. Stamps one or three digits short fall below the lower bound.
    const std::vector<Case> cases = {
        {"1710000000000", true},  {"171000000000", false},   {"1710000000", false},    {"946684800000", true},
        {"946684799999", false},  {"1710086400000", true},   {"1710086400001", false},
    };
    ImportSettings settings = Utc();
    settings.nowMillis = 1710000000000;
    for (const Case& c : cases) {
        const std::string csv = kHeader + MonkeytypeRow("50", "99", "1;0;0;0", "time,60", "60", c.stamp);
        try {
            EXPECT_EQ(ImportMonkeytypeCsv(csv, "mt.csv", settings).races.size(), 1u);
            EXPECT_TRUE(c.taken) << c.stamp;
        } catch (const HistoryError& error) {
            EXPECT_FALSE(c.taken) << c.stamp;
            EXPECT_EQ(error.line(), 2);
            EXPECT_NE(error.reason().find("timestamp"), std::string::npos);
        }
    }
    // keybr results face the same window, so a date in 1970 is refused.
    const std::string json = R"([{"timeStamp":"1970-01-21T00:00:00Z","length":1,"time":1,"errors":0,"speed":1}])";
    EXPECT_THROW(ImportKeybrJson(json, "k.json", settings), HistoryError);
}

TEST(KeybrImport, ConvertsEveryField) {
    struct Case {
        std::string result, line;
    };
    // A line reads keybr- plus the UTC milliseconds as the id, then the date, seconds from time in
    // ms, speed, errors, and errors / length as a percent. All values round half up. Seconds are
    // at least 1, and a length of 0 gives 0.00.
    const std::vector<Case> cases = {
        // 30499 ms; 295.1; 3 / 151 = 1.987 %.
        {R"({"timeStamp":"2024-03-09T10:00:00.250Z","length":151,"time":30499,"errors":3,"speed":295.1})",
         "keybr-1709978400250;09.03.2024 10:00:00;30;295;3;1.99"},
        // Length 0; 400 ms is at least 1 s; 0.5 up to 1.
        {R"({"timeStamp":"2024-03-09T10:01:00.000Z","length":0,"time":400,"errors":0,"speed":0.5})",
         "keybr-1709978460000;09.03.2024 10:01:00;1;1;0;0.00"},
        // Halves go up: 30.5 s, 300.5, 33.333 %, 2 / 3 = 66.667 %.
        {R"({"timeStamp":"2024-03-09T11:00:00Z","length":3,"time":30500,"errors":1,"speed":300.5})",
         "keybr-1709982000000;09.03.2024 11:00:00;31;301;1;33.33"},
        {R"({"timeStamp":"2024-02-29T23:59:59.999+02:00","length":3,"time":1500.5,"errors":2,"speed":7})",
         "keybr-1709243999999;29.02.2024 21:59:59;2;7;2;66.67"},
    };
    // In the last case the +02:00 offset is taken off to give UTC. The milliseconds stay in the id
    // but leave the date, and 1500.5 ms rounds to 2 s.
    for (const Case& c : cases) {
        const ImportedResults results = ImportKeybrJson("[" + c.result + "]", "k.json", Utc());
        EXPECT_EQ(Lines(results), std::vector<std::string>{c.line}) << c.result;
    }
}

TEST(KeybrImport, BrokenInputsNameTheLine) {
    struct Case {
        std::string json;
        std::int64_t line;
    };
    const std::string good = R"({"timeStamp":"2024-03-09T10:00:00Z","length":1,"time":1,"errors":0,"speed":1})";
    // The error names the line where reading stopped. The cases are the end of input after a
    // trailing comma, a date without a time, negative or fractional errors, a string element, and
    // an invalid month after a blank line.
    const std::vector<Case> cases = {
        {"[\n" + good + ",\n" + good + ",\n", 4},  // cut short
        {"[\n" + good + ",\n{\"timeStamp\":\"2024-03-09\",\"length\":1,\"time\":1,\"errors\":0,\"speed\":1}]", 3},
        {"[\n" + good + ",\n{\"timeStamp\":\"2024-03-09T10:00:00Z\",\"length\":1,\"time\":1,\"errors\":-1,\"speed\":1}]",
         3},
        {"[\n" + good + ",\n{\"timeStamp\":\"2024-03-09T10:00:00Z\",\"length\":1,\"time\":1,\"errors\":0.5,\"speed\":1}]",
         3},
        {"[" + good + ",\n  \"x\"]", 2},
        {"[" + good + ",\n\n{\"timeStamp\":\"2024-13-01T00:00:00Z\",\"length\":1,\"time\":1,\"errors\":0}]", 3},
    };
    for (const Case& c : cases) {
        try {
            ImportKeybrJson(c.json, "k.json", Utc());
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), "k.json");
            EXPECT_EQ(error.line(), c.line) << c.json;
        }
    }
}

TEST(KeybrImport, LocalClockFollowsTheZone) {
    const std::string json = R"([{"timeStamp":"2024-07-01T22:30:00Z","length":1,"time":1,"errors":0,"speed":1}])";
    // Default settings use the local clock. TZ MSK-3 is three hours east of UTC, so 22:30 UTC
    // falls at 01:30 the next day. The previous TZ is saved and restored, and each tzset makes the
    // C library read TZ again.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "MSK-3", 1);
    ::tzset();
    const std::vector<std::string> lines = Lines(ImportKeybrJson(json, "k.json", ImportSettings{}));
    old ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(lines, std::vector<std::string>{"keybr-1719873000000;02.07.2024 01:30:00;1;1;0;0.00"});
}

}  // namespace
}  // namespace dovin
