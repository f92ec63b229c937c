// The command table of the command-line tools, on rows like those that dovin-export's
// coming commands need: no OUT, a choice with a default, integers within limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace dovin::cli {
namespace {

int Ran(const Invocation&) {
    return 0;
}

const CommandTable& Table() {
    static const CommandTable table(
        "tool",
        {
            {"--range", "N", {"the last N races"}, {}, {}, {}},
            {"--by",
             "day|week|month|year",
             {"the length of a period"},
             {"day", "week", "month", "year"},
             {},
             "month"},
            {"--gap", "MINUTES", {"the pause that ends a session,", "1 to 1440"}, {}, {{1, 1440}}, "30"},
            {"--drop-empty", "", {"leave out what is empty"}, {}, {}, {}},
        },
        {
            {"summary", {"STATS"}, {"--range"}, {"print the summary"}, Ran},
            {"periods", {"STATS", "OUT"}, {"--range", "--by"}, {"write the periods"}, Ran},
            {"sessions", {"STATS", "OUT"}, {"--range", "--gap"}, {"write the sessions,", "one a line"}, Ran},
            {"collection", {"STATS", "OUT"}, {"--drop-empty"}, {"write the collection"}, Ran},
        },
        "The end.\n");
    return table;
}

TEST(CommandTable, GivesTheCommandItsArgumentsAndTheOptionsOrTheirDefaults) {
    auto [command, call] = Table().parse({"--gap", "45", "sessions", "a.csv", "out.csv", "--range", "-5"});
    EXPECT_EQ(command->name, "sessions");
    EXPECT_EQ(call.positional, (std::vector<std::string>{"a.csv", "out.csv"}));
    EXPECT_EQ(call.integer("--gap"), 45);
    EXPECT_EQ(call.value("--range"), "-5") << "a value may begin with a minus";
    EXPECT_FALSE(call.has("--drop-empty"));

    auto [periods, byDefault] = Table().parse({"periods", "a.csv", "out.csv"});
    EXPECT_EQ(periods->name, "periods");
    EXPECT_FALSE(byDefault.has("--by"));
    EXPECT_EQ(byDefault.value("--by"), "month");

    auto [summary, alone] = Table().parse({"summary", "a.csv"});
    EXPECT_EQ(summary->name, "summary");
    EXPECT_EQ(alone.positional, std::vector<std::string>{"a.csv"});

    auto [collection, flagged] = Table().parse({"collection", "--drop-empty", "a.csv", "out.csv"});
    EXPECT_TRUE(flagged.has("--drop-empty"));
    EXPECT_EQ(flagged.positional, (std::vector<std::string>{"a.csv", "out.csv"}));
}

TEST(CommandTable, RefusesWhatTheCommandsRowDoesNotAllowAndNamesIt) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "expected a command: summary, periods, sessions or collection"},
        {{"report", "a", "b"}, "unknown command report"},
        {{"summary", "a", "--colour"}, "unknown option --colour"},
        {{"summary", "a", "--range"}, "--range needs a value"},
        {{"summary", "a", "out.csv"}, "expected a command and STATS"},
        {{"periods", "a"}, "expected a command, STATS and OUT"},
        {{"summary", "a", "--by", "day"}, "--by is for periods only"},
        {{"collection", "a", "b", "--range", "5"}, "--range is for summary, periods and sessions only"},
        {{"periods", "a", "b", "--by", "fortnight"},
         "--by takes day, week, month or year, not \"fortnight\""},
        {{"periods", "a", "b", "--by", "Month"}, "--by takes day, week, month or year, not \"Month\""},
        {{"sessions", "a", "b", "--gap", "0"}, "--gap takes an integer from 1 to 1440, not \"0\""},
        {{"sessions", "a", "b", "--gap", "1441"}, "--gap takes an integer from 1 to 1440, not \"1441\""},
        {{"sessions", "a", "b", "--gap", "30m"}, "--gap takes an integer from 1 to 1440, not \"30m\""},
        {{"sessions", "a", "b", "--gap", ""}, "--gap takes an integer from 1 to 1440, not \"\""},
    };
    for (const auto& c : cases) {
        try {
            Table().parse(c.args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    EXPECT_NO_THROW(Table().parse({"sessions", "a", "b", "--gap", "1"}));
    EXPECT_NO_THROW(Table().parse({"sessions", "a", "b", "--gap", "1440"}));
}

TEST(CommandTable, UsageListsEveryRowAndEveryOptionOnce) {
    EXPECT_EQ(Table().usage(),
              "usage: tool summary STATS [--range N]\n"
              "       tool periods STATS OUT [--range N] [--by day|week|month|year]\n"
              "       tool sessions STATS OUT [--range N] [--gap MINUTES]\n"
              "       tool collection STATS OUT [--drop-empty]\n"
              "\n"
              "  summary     print the summary\n"
              "  periods     write the periods\n"
              "  sessions    write the sessions,\n"
              "              one a line\n"
              "  collection  write the collection\n"
              "\n"
              "  --range N                 the last N races\n"
              "  --by day|week|month|year  the length of a period\n"
              "  --gap MINUTES             the pause that ends a session,\n"
              "                            1 to 1440\n"
              "  --drop-empty              leave out what is empty\n"
              "\n"
              "The end.\n");
}

TEST(CommandTable, RefusesARowThatTakesAnOptionTheTableDoesNotDefine) {
    EXPECT_THROW(CommandTable("tool", {}, {{"x", {"STATS"}, {"--nowhere"}, {"x"}, Ran}}, ""),
                 std::logic_error);
}

}  // namespace
}  // namespace dovin::cli
