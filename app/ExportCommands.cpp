/*
 * Builds dovin-export's command table and the handlers behind it. Each handler reads its options
 * through OptionsOf and, for the career tables and the summary, through SelectionOf. It then opens
 * and analyses STATS and writes a report, table or JSON; the commands with an OUT first refuse an
 * OUT that would replace STATS. Each CareerTable entry becomes one command whose options come from
 * its CareerOptions, and ListedOptions gathers every option once for the program-wide list.
 * Commands() builds the table from CareerTables() on its first call.
 */
#include "ExportCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "Batch.h"
#include "CareerTables.h"
#include "CareerTexts.h"
#include "CheckCommand.h"
#include "Collection.h"
#include "CommandTexts.h"
#include "Cp1251.h"
#include "DateSelection.h"
#include "DayTable.h"
#include "GridOps.h"
#include "MergeCommand.h"
#include "OptionChecks.h"
#include "Output.h"
#include "RaceSource.h"
#include "Report.h"
#include "SaveFile.h"
#include "SummaryJson.h"
#include "TableBuildError.h"

namespace dovin::exporting {

namespace {

// Career option names are stored without dashes: a name x gives the flag "--x".
std::string OptionFlag(const CareerOption& option) {
    return "--" + option.name;
}

// Only the options given change the defaults. The range text is converted from UTF-8 to
// Windows-1251, and the column letters are upper-cased before ColumnsFromLetters reads them, so
// "ds" reads as "DS".
AnalysisOptions OptionsOf(const cli::Invocation& call) {
    AnalysisOptions options;
    if (call.has("--range"))
        options.rangeText = Cp1251FromUtf8(call.value("--range"));
    if (call.has("--columns"))
        options.keepColumns = ColumnsFromLetters(cli::UpperCaseLetters(call.value("--columns")));
    return options;
}

// STATS analysed for a command that writes OUT; an OUT that would replace STATS is refused
// before anything is read.
Workspace OpenForOutput(const cli::Invocation& call, const AnalysisOptions& options) {
    // An OUT of "-" is never refused, because it goes to standard output.
    RefuseOutputOverInput(call.positional[1], call.positional[0]);
    return OpenAndAnalyse(call.positional[0], options);
}

int Report(const cli::Invocation& call) {
    Workspace ws = OpenForOutput(call, OptionsOf(call));
    WriteOutput(call.positional[1], BuildRecordsReport(ws.records, ws.summary));
    return 0;
}

int Collection(const cli::Invocation& call) {
    Workspace ws = OpenForOutput(call, OptionsOf(call));
    Table table;
    BuildCollection(ws.source, ws.values, table);
    // The rows whose count column is empty are removed before the table's text is made.
    if (call.has("--drop-empty"))
        DeleteGridRowsWithEmptyCell(table, kCollectionCountColumn);
    WriteOutput(call.positional[1], TableText(table));
    return 0;
}

int Days(const cli::Invocation& call) {
    // The options are kept whole, because BuildDayTable needs the same range text the analysis
    // used.
    const AnalysisOptions options = OptionsOf(call);
    Workspace ws = OpenForOutput(call, options);
    Table table;
    BuildDayTable(ws.source, options.rangeText, table);
    WriteOutput(call.positional[1], TableText(table));
    return 0;
}

// The options that choose races by source and date, which every career table and the summary take.
const char* const kDateOptions[] = {"--source", "--from", "--to", "--days"};

// Returns the empty string when the value parses as a date; otherwise it returns the text saying
// the option takes a date, as option checks expect.
std::string CheckDate(const std::string& value) {
    return ParseDateArgument(value) ? "" : cli::Say(texts::kTakesDate);
}

// A usage error of `command`, whose usage line it shows.
[[noreturn]] void Refuse(const std::string& command, const std::string& what) {
    // The UsageError carries the command's row, so main can print that command's usage line after
    // the message.
    throw cli::UsageError(what, Commands().command(command));
}

// The races chosen by source and date; checked before any file is read.
DateSelection SelectionOf(const std::string& command, const cli::Invocation& call) {
    DateSelection selection;
    if (call.has("--source"))
        selection.source = SourceFromName(call.value("--source"));
    if (call.has("--from"))
        selection.from = ParseDateArgument(call.value("--from"));
    if (call.has("--to"))
        selection.to = ParseDateArgument(call.value("--to"));
    if (call.has("--days"))
        selection.days = call.integer("--days");
    // --days cannot be combined with --from or --to. A --from later than --to is refused, and the
    // message quotes both values as typed.
    if (selection.days && (selection.from || selection.to))
        Refuse(command, cli::Say(texts::kDaysWithoutDates));
    if (selection.from && selection.to && *selection.from > *selection.to)
        Refuse(command, cli::Say(texts::kFromAfterTo, {call.value("--from"), call.value("--to")}));
    return selection;
}

// The analysed range of the workspace narrowed to the selection, which must hold a race.
AnalysedRaces SelectedRaces(const AnalysedRaces& view, const DateSelection& selection) {
    // With no selection, the whole analysed view is returned unchanged. A selection that keeps no
    // race throws TableBuildError instead of producing an empty table.
    if (selection.empty())
        return view;
    AnalysedRaces selected = SelectRaces(view, selection);
    if (selected.races.empty())
        throw TableBuildError(texts::kSelectionEmpty);
    return selected;
}

// A derived table of the progress overview, built from the analysed range of STATS, or the
// races of it chosen by date, with the options given, and saved to OUT with the bytes the
// overview window saves.
int SaveCareerTable(const CareerTable& entry, const cli::Invocation& call) {
    // given holds only the options on the command line, for the table's own cross-check. values
    // asks call.value for every option, given or not, and the builder reads those.
    CareerOptionValues given, values;
    for (const CareerOption& option : entry.options) {
        if (call.has(OptionFlag(option)))
            given[option.name] = call.value(OptionFlag(option));
        values[option.name] = call.value(OptionFlag(option));
    }
    // Every refusal comes before STATS is opened: first the table's cross-check of the given
    // options, then the date selection, then the output-over-input check.
    if (entry.checkGiven)
        if (const std::optional<std::string> wrong = entry.checkGiven(given))
            Refuse(entry.command, *wrong);
    const DateSelection selection = SelectionOf(entry.command, call);
    const Workspace ws = OpenForOutput(call, OptionsOf(call));
    const Table table = entry.build(SelectedRaces(ReadAnalysedRaces(ws), selection), values);
    WriteOutput(call.positional[1], TableText(table));
    return 0;
}

// The summary and the form as JSON on standard output; nothing is printed on a failure.
int Summary(const cli::Invocation& call) {
    // Summary has no OUT, so STATS is opened without the output check. The JSON is built whole
    // before anything is written.
    const DateSelection selection = SelectionOf("summary", call);
    const Workspace ws = OpenAndAnalyse(call.positional[0], OptionsOf(call));
    const AnalysedRaces view = ReadAnalysedRaces(ws);
    // The unit goes through the same SpeedUnitOf as the career tables, with the --unit value filed
    // under kSpeedUnitOption's name.
    const SpeedUnit unit = SpeedUnitOf({{std::string(kSpeedUnitOption), call.value("--unit")}});
    const std::string json =
        SummaryJson(ws, view, SelectedRaces(view, selection), !selection.empty(), selection.source, unit);
    // A short write or a failed flush throws, with errno's text appended to the message.
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0)
        throw std::runtime_error(texts::kCannotWriteOutput + std::strerror(errno));
    return 0;
}

// A career table's option as its command defines it.
cli::Option CommandOption(const CareerOption& option) {
    // The option's own check wins, wrapped so that no complaint becomes "". Only an option with
    // neither a check nor a value list gets the min..max range, and the value list is passed in
    // every case.
    std::optional<std::pair<std::int64_t, std::int64_t>> range;
    std::function<std::string(const std::string&)> check;
    if (option.check)
        check = [check = option.check](const std::string& value) { return check(value).value_or(""); };
    else if (option.values.empty())
        range = std::pair{option.min, option.max};
    return {OptionFlag(option),
            option.valueName,
            cli::HelpLines(option.help),
            option.values,
            range,
            option.defaultValue,
            check};
}

std::vector<cli::Option> CommonOptions() {
    // Each entry follows cli::Option's order as CommandOption fills it: flag, value name, help,
    // allowed values, integer range, default and an optional check.
    std::vector<cli::Option> options = {
        {"--range", "N", cli::HelpLines(texts::kHelpRange), {}, {}, {}, cli::CheckRaceCount},
        {"--drop-empty", "", cli::HelpLines(texts::kHelpDropEmpty), {}, {}, {}},
        {"--columns", "LETTERS", cli::HelpLines(texts::kHelpColumns), {}, {}, {}, cli::CheckColumnLetters},
        {"--source",
         "SOURCE",
         cli::HelpLines(texts::kHelpSource),
         {std::string(SourceName(RaceSource::Game)), std::string(SourceName(RaceSource::Monkeytype)),
          std::string(SourceName(RaceSource::Keybr))},
         {},
         {}},
        {"--from", "DATE", cli::HelpLines(texts::kHelpFrom), {}, {}, {}, CheckDate},
        {"--to", "DATE", cli::HelpLines(texts::kHelpTo), {}, {}, {}, CheckDate},
        {"--days",
         "N",
         cli::HelpLines(texts::kHelpLastDays),
         {},
         std::pair<std::int64_t, std::int64_t>{1, 100000000},
         {}},
        CommandOption(SpeedUnitOption()),
    };
    return options;
}

// The option list: the common options, then the tables' (each name and value name once), so
// that they come before the merge's own. A table's command checks against its own definition.
std::vector<cli::Option> ListedOptions(const std::vector<CareerTable>& tables) {
    // The unit option is already among the common options, so it starts out marked as listed. A
    // name and value name pair that several tables share is listed once, from the first table that
    // has it.
    std::vector<cli::Option> options = CommonOptions();
    const CareerOption unit = SpeedUnitOption();
    std::set<std::pair<std::string, std::string>> listed = {{unit.name, unit.valueName}};
    for (const CareerTable& entry : tables)
        for (const CareerOption& option : entry.options)
            if (listed.emplace(option.name, option.valueName).second)
                options.push_back(CommandOption(option));
    return options;
}

std::vector<cli::Command> AllCommands(const std::vector<CareerTable>& tables) {
    // The fixed commands come first, then merge and check, then one command per career table.
    std::vector<cli::Command> commands = {
        {"report", {"STATS", "OUT"}, {"--range", "--columns"}, cli::HelpLines(texts::kHelpReport), Report},
        {"collection",
         {"STATS", "OUT"},
         {"--range", "--drop-empty"},
         cli::HelpLines(texts::kHelpCollection),
         Collection},
        {"days", {"STATS", "OUT"}, {"--range"}, cli::HelpLines(texts::kHelpDayTable), Days},
        {"summary",
         {"STATS"},
         {"--range", "--source", "--from", "--to", "--days", "--unit"},
         cli::HelpLines(texts::kHelpSummary),
         Summary},
    };
    commands.push_back(MergeCommand());
    commands.push_back(CheckCommand());
    for (const CareerTable& entry : tables) {
        // A career command takes --range, then its own options, then the four date options. Its
        // own option rows travel with the command, so values are checked by that table's
        // definitions.
        std::vector<std::string> options = {"--range"};
        std::vector<cli::Option> own;
        for (const CareerOption& option : entry.options) {
            options.push_back(OptionFlag(option));
            own.push_back(CommandOption(option));
        }
        options.insert(options.end(), std::begin(kDateOptions), std::end(kDateOptions));
        // The handler captures the entry by reference, so the list of tables passed in must
        // outlive any run of these commands.
        commands.push_back({entry.command,
                            {"STATS", "OUT"},
                            options,
                            cli::HelpLines(entry.description),
                            [&entry](const cli::Invocation& call) { return SaveCareerTable(entry, call); },
                            own});
    }
    return commands;
}

}  // namespace

cli::CommandTable MakeCommands(const std::vector<CareerTable>& tables) {
    return cli::CommandTable("dovin-export", ListedOptions(tables), AllCommands(tables),
                             cli::Say(texts::kExportEpilogue));
}

const cli::CommandTable& Commands() {
    // Built once on the first call and returned unchanged on every later call.
    static const cli::CommandTable table = MakeCommands(CareerTables());
    return table;
}

}  // namespace dovin::exporting
