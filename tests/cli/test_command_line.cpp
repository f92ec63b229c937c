// The command table of the command-line tools, on rows like those that dovin-export's
// coming commands need: no OUT, a choice with a default, integers within limits.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Language.h"
#include "OptionChecks.h"

namespace dovin::cli {
namespace {

// The tests read the table's English; the Russian has a test of its own, which sets it.
class English : public testing::Environment {
  public:
    // A global environment's SetUp runs once before the tests, so a test that changes the language
    // must set English back itself.
    void SetUp() override { SetShownLanguage(Language::English); }
};
// Registered during static initialization, before the tests run; gtest takes ownership of the
// environment.
testing::Environment* const kEnglish = testing::AddGlobalTestEnvironment(new English);

// Handler for every row; the tests only parse and print usage, so it never needs to do anything.
int Ran(const Invocation&) {
    return 0;
}

// Built once on first use. The option rows are, in order, name, value name (empty for a flag),
// help lines, allowed choices, integer limits and default. The command rows are name, positional
// names, allowed options, help lines and handler.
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
    // Options may come before or after the command and between its arguments; "-5" follows
    // --range, so it is taken as that option's value, not as an option.
    auto [command, call] = Table().parse({"--gap", "45", "sessions", "a.csv", "out.csv", "--range", "-5"});
    EXPECT_EQ(command->name, "sessions");
    EXPECT_EQ(call.positional, (std::vector<std::string>{"a.csv", "out.csv"}));
    EXPECT_EQ(call.integer("--gap"), 45);
    EXPECT_EQ(call.value("--range"), "-5") << "a value may begin with a minus";
    EXPECT_FALSE(call.has("--drop-empty"));

    auto [periods, byDefault] = Table().parse({"periods", "a.csv", "out.csv"});
    EXPECT_EQ(periods->name, "periods");
    // has() tells whether the option was written; value() falls back to the row's default, "month"
    // here.
    EXPECT_FALSE(byDefault.has("--by"));
    EXPECT_EQ(byDefault.value("--by"), "month");

    auto [summary, alone] = Table().parse({"summary", "a.csv"});
    EXPECT_EQ(summary->name, "summary");
    EXPECT_EQ(alone.positional, std::vector<std::string>{"a.csv"});

    // A flag takes no value, so "a.csv" after it stays positional.
    auto [collection, flagged] = Table().parse({"collection", "--drop-empty", "a.csv", "out.csv"});
    EXPECT_TRUE(flagged.has("--drop-empty"));
    EXPECT_EQ(flagged.positional, (std::vector<std::string>{"a.csv", "out.csv"}));
}

// Each case breaks exactly one rule and must throw UsageError with that exact text.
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
    // A parse that returns is itself the failure, because every case here must be refused.
    for (const auto& c : cases) {
        try {
            Table().parse(c.args);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // The limits are inclusive: 1 and 1440 pass, while 0 and 1441 are refused above.
    EXPECT_NO_THROW(Table().parse({"sessions", "a", "b", "--gap", "1"}));
    EXPECT_NO_THROW(Table().parse({"sessions", "a", "b", "--gap", "1440"}));
}

// Command names are padded to the longest name plus two spaces ("collection" is 10 characters, so
// help starts at column 14). Options with their value names are padded to 28, two past "--by
// day|week|month|year". Continuation help lines indent to the same column.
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

// A command that lists an option missing from the option rows is a mistake in the table, so the
// constructor throws logic_error and not UsageError.
TEST(CommandTable, RefusesARowThatTakesAnOptionTheTableDoesNotDefine) {
    EXPECT_THROW(CommandTable("tool", {}, {{"x", {"STATS"}, {"--nowhere"}, {"x"}, Ran}}, ""),
                 std::logic_error);
}

// A table with checked values and a command whose last argument repeats.
const CommandTable& Conventions() {
    // The seventh field of an option row is a value checker. "INPUT..." makes merge's last
    // positional repeat, so merge takes HISTORY and one or more inputs.
    static const CommandTable table(
        "tool",
        {
            {"--range", "N", {"the last N races"}, {}, {}, {}, CheckRaceCount},
            {"--columns", "LETTERS", {"the columns to keep"}, {}, {}, {}, CheckColumnLetters},
            {"--utc", "", {"the times are UTC"}, {}, {}, {}},
            {"--mode", "MODE", {"keep or replace"}, {"keep", "replace"}, {}, "keep"},
        },
        {
            {"report", {"STATS", "OUT"}, {"--range", "--columns"}, {"write the report"}, Ran},
            {"merge", {"HISTORY", "INPUT..."}, {"--utc", "--mode"}, {"merge the inputs", "into the history"}, Ran},
        },
        "The end.\n");
    return table;
}

TEST(CommandLineConventions, AcceptsJoinedValuesTheEndOfOptionsAndRepeatedArguments) {
    const struct {
        std::vector<std::string> args;
        std::string command;
        std::vector<std::string> positional;
        // Only the options actually written, mapped to their values, with flags mapped to "".
        // Defaults never appear, so merge's --mode is absent in the first merge case.
        std::map<std::string, std::string> given;
    } cases[] = {
        {{"report", "a.csv", "-", "--range=5"}, "report", {"a.csv", "-"}, {{"--range", "5"}}},
        {{"--range", "\xD0\xB2\xD1\x81\xD0\xB5", "report", "a", "b"}, "report", {"a", "b"}, {{"--range", "\xD0\xB2\xD1\x81\xD0\xB5"}}},
        {{"report", "a", "b", "--range=0012"}, "report", {"a", "b"}, {{"--range", "0012"}}},
        {{"report", "a", "b", "--range=2147483647"}, "report", {"a", "b"}, {{"--range", "2147483647"}}},
        {{"report", "a", "b", "--columns=idtSEP"}, "report", {"a", "b"}, {{"--columns", "idtSEP"}}},
        {{"report", "--columns=", "a", "b"}, "report", {"a", "b"}, {{"--columns", ""}}},
        {{"report", "--", "-a.csv", "-"}, "report", {"-a.csv", "-"}, {}},
        {{"report", "a", "--", "--range"}, "report", {"a", "--range"}, {}},
        {{"report", "--range", "3", "--", "--x", "--"}, "report", {"--x", "--"}, {{"--range", "3"}}},
        {{"merge", "h.csv", "1.csv"}, "merge", {"h.csv", "1.csv"}, {}},
        {{"merge", "--utc", "h.csv", "1.csv", "2.csv", "--mode=replace", "3.csv"},
         "merge",
         {"h.csv", "1.csv", "2.csv", "3.csv"},
         {{"--utc", ""}, {"--mode", "replace"}}},
    };
    // The cases cover a value joined with "=", an empty joined value, "-" as a positional, and
    // "--" ending option parsing: after it, "--range" and "--" are plain positionals.
    for (const auto& c : cases) {
        // Prints the failing case's arguments with any mismatch.
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto [command, call] = Conventions().parse(c.args);
        EXPECT_EQ(command->name, c.command);
        EXPECT_EQ(call.positional, c.positional);
        EXPECT_EQ(call.given, c.given);
    }
}

TEST(CommandLineConventions, RefusesBadValuesRepeatsAndCountsNamingTheCommand) {
    // Shared prefix of the --range refusals; each case appends the quoted value that was given.
    const std::string range = "--range takes a whole number from 1 to 2147483647 or \xD0\xB2\xD1\x81\xD0\xB5, not ";
    const std::string columns = "--columns takes only the letters I, D, T, S, E and P (either case), not ";
    // Zero, a sign, a fraction, 2147483648, an overflowing number, an empty value and an extra "="
    // are all refused, while "0012" and 2147483647 passed in the test above.
    const struct {
        std::vector<std::string> args;
        std::string message;
        std::string command;  // whose usage line the error shows; "" for the tool's
    } cases[] = {
        {{"report", "a", "b", "--range", "abc"}, range + "\"abc\"", "report"},
        {{"report", "a", "b", "--range=0"}, range + "\"0\"", "report"},
        {{"report", "a", "b", "--range", "-5"}, range + "\"-5\"", "report"},
        {{"report", "a", "b", "--range", "+5"}, range + "\"+5\"", "report"},
        {{"report", "a", "b", "--range", "1.5"}, range + "\"1.5\"", "report"},
        {{"report", "a", "b", "--range", "2147483648"}, range + "\"2147483648\"", "report"},
        {{"report", "a", "b", "--range", "99999999999999999999999"}, range + "\"99999999999999999999999\"", "report"},
        {{"report", "a", "b", "--range="}, range + "\"\"", "report"},
        {{"report", "a", "b", "--range=a=b"}, range + "\"a=b\"", "report"},
        {{"report", "a", "b", "--range", "\xD0\x92\xD1\x81\xD0\xB5"}, range + "\"\xD0\x92\xD1\x81\xD0\xB5\"", "report"},
        {{"report", "a", "b", "--columns", "IDX"}, columns + "\"IDX\"", "report"},
        {{"report", "a", "b", "--columns", "1"}, columns + "\"1\"", "report"},
        {{"report", "a", "b", "--range", "5", "--range=6"}, "--range is given more than once", "report"},
        {{"merge", "h", "i", "--utc", "--utc"}, "--utc is given more than once", "merge"},
        {{"merge", "h", "i", "--utc=yes"}, "--utc takes no value", "merge"},
        {{"merge", "h", "i", "--mode=merge"}, "--mode takes keep or replace, not \"merge\"", "merge"},
        {{"merge", "h"}, "expected a command, HISTORY and INPUT...", "merge"},
        {{"report", "a", "b", "c"}, "expected a command, STATS and OUT", "report"},
        {{"report", "a", "--", "b", "--range", "5"}, "expected a command, STATS and OUT", "report"},
        {{"report", "a", "b", "--mode=keep"}, "--mode is for merge only", "report"},
        {{"--range", "5", "report", "a", "b", "--colour=red"}, "unknown option --colour", "report"},
        {{"report", "a", "--range"}, "--range needs a value", "report"},
        {{"--range=5"}, "expected a command: report or merge", ""},
        {{"--", "--range"}, "unknown command --range", ""},
    };
    // After "--", "--range" counts as a positional, so report gets three and the count is refused.
    // A "--" before any command makes "--range" the command name.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        try {
            Conventions().parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            // command() is null when the error comes before a command is known, as with no command
            // or an unknown one.
            EXPECT_EQ(error.command() == nullptr ? "" : error.command()->name, c.command);
        }
    }
}

TEST(CommandLineConventions, GivesTheHelpAskedForTheWholeOrOneCommands) {
    const CommandTable& table = Conventions();
    const std::string merge =
        "usage: tool merge HISTORY INPUT... [--utc] [--mode MODE]\n"
        "\n"
        "  merge  merge the inputs\n"
        "         into the history\n"
        "\n"
        "  --utc        the times are UTC\n"
        "  --mode MODE  keep or replace\n";
    // usage() given one command shows only its synopsis, help lines and its own options.
    EXPECT_EQ(table.usage(*table.command("merge")), merge);
    // help() returns nothing unless help is asked for. A "--help" after "--" is a positional and
    // does not count.
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> help;
    } cases[] = {
        {{"report", "a", "b"}, std::nullopt},
        {{}, std::nullopt},
        {{"report", "a", "--", "--help"}, std::nullopt},
        {{"--help"}, table.usage()},
        {{"-h"}, table.usage()},
        {{"help"}, table.usage()},
        {{"help", "merge"}, merge},
        {{"merge", "--help"}, merge},
        {{"--mode", "report", "merge", "h", "-h"}, merge},
        {{"--range=5", "report", "--help"}, table.usage(*table.command("report"))},
        {{"nothing", "--help"}, table.usage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(table.help(c.args), c.help);
    }
    // The "help" word needs at most one known command name after it; an unknown name or a second
    // name throws.
    EXPECT_THROW(table.help({"help", "nothing"}), UsageError);
    EXPECT_THROW(table.help({"help", "merge", "report"}), UsageError);
    EXPECT_EQ(table.usageLine(table.command("report")), "usage: tool report STATS OUT [--range N] [--columns LETTERS]");
    // With no command known, the line points to --help.
    EXPECT_EQ(table.usageLine(nullptr), "usage: tool COMMAND ARGUMENTS [OPTIONS] (tool --help lists the commands)");
}

TEST(CommandLineConventions, SpeaksRussianWhenTheShownLanguageIsRussian) {
    // The messages and layout come from the shown language; English is set back at the end, since
    // the environment sets it only once.
    SetShownLanguage(Language::Russian);
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"report", "a", "b", "--range", "0"},
         "--range принимает целое число от 1 до 2147483647 или \xD0\xB2\xD1\x81\xD0\xB5, а не \"0\""},
        {{"report", "a", "b", "--mode=keep"}, "--mode только для merge"},
        {{"merge", "h", "i", "--mode=merge"}, "--mode принимает keep или replace, а не \"merge\""},
        {{"report", "a", "b", "c"}, "ожидались команда, STATS и OUT"},
        {{"report", "a", "b", "--colour=red"}, "неизвестный параметр --colour"},
        {{"--range=5"}, "ожидалась команда: report или merge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        try {
            Conventions().parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    EXPECT_EQ(Conventions().usageLine(nullptr),
              "использование: tool КОМАНДА АРГУМЕНТЫ [ПАРАМЕТРЫ] (tool --help перечисляет команды)");
    // The synopses after the first line up under it, however long "usage:" is in the language.
    const std::string usage = Conventions().usage();
    EXPECT_TRUE(usage.starts_with("использование: tool report")) << usage;
    // The padding counts characters, not bytes: "использование: " is 15 characters, so the next
    // synopsis starts after 15 spaces, although the word takes more bytes in UTF-8.
    EXPECT_NE(usage.find("\n               tool merge"), std::string::npos) << usage;
    // The checks above use EXPECT, which does not return early, so this line runs even after a
    // failure and the next tests still read English.
    SetShownLanguage(Language::English);
}

}  // namespace
}  // namespace dovin::cli
