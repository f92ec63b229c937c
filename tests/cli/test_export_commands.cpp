// dovin-export's commands over a list of tables of the tests' own: each table's command
// checks an option against that table's definition, before any file is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerTables.h"
#include "ExportCommands.h"
#include "Language.h"

namespace dovin::exporting {
namespace {

// The tests read the commands' English.
class English : public testing::Environment {
  public:
    // Every refusal below is compared with English text, so the shown language is set to English
    // before any test of this program runs.
    void SetUp() override { SetShownLanguage(Language::English); }
};
// The environment is registered during static initialisation; Google Test takes ownership of the
// object created with new.
testing::Environment* const kEnglish = testing::AddGlobalTestEnvironment(new English);

// A row builder that returns no rows is enough, because these tests only parse arguments and show
// help and never build a table.
Table NoRows(const AnalysedRaces&, const CareerOptionValues&) {
    return {};
}

// Two tables that both take --by, with other values and defaults.
const std::vector<CareerTable>& TwoTablesSharingBy() {
    // Kept in a static so every call returns the same tables. Both tables define --by, but with
    // different value lists and defaults: periods takes day, week or month and defaults to month,
    // while accuracy takes month or week and defaults to week.
    static const std::vector<CareerTable> tables = {
        {"periods",
         "periods.csv",
         {{.name = "by",
           .valueName = "day|week|month",
           .help = "the period of a row",
           .values = {"day", "week", "month"},
           .defaultValue = "month"}},
         "periods",
         NoRows},
        {"accuracy",
         "accuracy.csv",
         {{.name = "by",
           .valueName = "month|week",
           .help = "the accuracy's period",
           .values = {"month", "week"},
           .defaultValue = "week"}},
         "accuracy",
         NoRows},
    };
    return tables;
}

TEST(ExportCommands, EachTableChecksAnOptionAgainstItsOwnDefinition) {
    const cli::CommandTable commands = MakeCommands(TwoTablesSharingBy());
    // A case passes if it is refused with exactly this message, or if it is accepted when the
    // message is empty. The file no-such.csv does not exist, so an accepted case shows that
    // parsing does not read it.
    const struct {
        std::vector<std::string> args;
        std::string refusal;  // empty when accepted
    } cases[] = {
        {{"accuracy", "no-such.csv", "out.csv", "--by", "day"}, "--by takes month or week, not \"day\""},
        {{"accuracy", "no-such.csv", "out.csv", "--by=year"}, "--by takes month or week, not \"year\""},
        {{"periods", "no-such.csv", "out.csv", "--by", "year"},
         "--by takes day, week or month, not \"year\""},
        {{"accuracy", "no-such.csv", "out.csv", "--by", "month"}, ""},
        {{"periods", "no-such.csv", "out.csv", "--by", "day"}, ""},
    };
    for (const auto& c : cases) {
        try {
            commands.parse(c.args);
            // This line is reached only when parse accepts the arguments, so it fails when a
            // refusal was expected.
            EXPECT_EQ(c.refusal, "") << "accepted " << c.args[0] << " " << c.args.back();
        } catch (const cli::UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.refusal);
            // A refusal names the command that refused it, and that command is not null.
            EXPECT_NE(error.command(), nullptr);
        }
    }

    // When --by is left out, parse fills in each table's own default: week for accuracy and month
    // for periods.
    EXPECT_EQ(commands.parse({"accuracy", "s.csv", "o.csv"}).second.value("--by"), "week");
    EXPECT_EQ(commands.parse({"periods", "s.csv", "o.csv"}).second.value("--by"), "month");
}

TEST(ExportCommands, HelpShowsEachTablesOwnDefinition) {
    const cli::CommandTable commands = MakeCommands(TwoTablesSharingBy());
    const std::string accuracy = commands.usage(*commands.command("accuracy"));
    EXPECT_NE(accuracy.find("[--by month|week]"), std::string::npos) << accuracy;
    EXPECT_NE(accuracy.find("--by month|week  the accuracy's period"), std::string::npos) << accuracy;
    // The accuracy help must not show the periods table's values, even though both tables use the
    // same option name.
    EXPECT_EQ(accuracy.find("day|week|month"), std::string::npos) << accuracy;

    const std::string all = commands.usage();
    // The overall usage lists --by once for each table, each with its own value list.
    EXPECT_NE(all.find("  --by day|week|month"), std::string::npos) << all;
    EXPECT_NE(all.find("  --by month|week"), std::string::npos) << all;
}

}  // namespace
}  // namespace dovin::exporting
