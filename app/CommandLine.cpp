/*
 * Turns a tool's argument list into a chosen command and its Invocation, and writes the whole
 * usage and each command's usage. The constructor indexes each option name in byName_, shared
 * definitions first, and builds listed_, the order in which the whole usage shows options. It
 * throws std::logic_error for a table that contradicts itself. parse hands the work to parseFor,
 * which collects options from anywhere on the line and takes the first non-option as the command.
 * parseFor then checks the argument count and each option value, and records the command's option
 * definitions so Invocation::value can fall back to defaults. help reads the arguments on its own,
 * without parseFor.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

#include "CommandTexts.h"
#include "QuotedExcerpt.h"

namespace dovin::cli {

namespace {

// "a", "a and b", "a, b and c", with the joint ("and", "or") in the shown language.
std::string Enumeration(const std::vector<std::string>& items, const std::string& lastJoint) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Every gap but the last gets a comma, and the last gets the joint. Two items read "a and
        // b", one item stays as it is, and an empty list gives an empty text.
        if (i > 0)
            text += i + 1 == items.size() ? " " + Say(lastJoint) + " " : ", ";
        text += items[i];
    }
    return text;
}

// Accepts only a whole decimal text with an optional leading minus. "12" gives 12, while "", "+5",
// " 5", "5x" and numbers outside int64 give nothing.
std::optional<std::int64_t> Integer(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // stop != end rejects trailing text such as the "x" of "5x", which from_chars leaves unread
    // without reporting an error.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Lines of a two-column list: each entry's name padded to the widest name and two blanks,
// its further help lines indented as far.
void AppendList(std::string& text,
                const std::vector<std::pair<std::string, std::vector<std::string>>>& entries) {
    // The width is the longest name plus two. For example, with "check" and "summary" the width is
    // 9, so "check" is padded with four blanks and every help column starts at the same place.
    std::size_t width = 0;
    for (const auto& entry : entries)
        width = std::max(width, entry.first.size());
    width += 2;
    for (const auto& [name, help] : entries) {
        for (std::size_t line = 0; line < help.size(); ++line) {
            text += "  ";
            // The name is written only with the first help line, so an entry with no help lines
            // prints nothing, not even its name.
            text += line == 0 ? name + std::string(width - name.size(), ' ') : std::string(width, ' ');
            text += help[line];
            text += '\n';
        }
    }
}

// The characters of a UTF-8 text, which the console shows one to a column.
std::size_t ScreenColumns(const std::string& utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a Cyrillic prefix
    // counts its letters, not its two bytes per letter. usage() relies on this to line up the
    // later synopsis lines under the first.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool LooksLikeAnOption(const std::string& arg) {
    // A lone "-" fails this test and stays an argument. "--" passes it, so each caller treats it
    // apart.
    return arg.size() > 1 && arg[0] == '-';
}

bool AsksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

// "INPUT...": the last positional name that takes one or more arguments.
bool Repeats(const std::string& positionalName) {
    // The length check keeps a bare "..." from counting as a repeating name.
    return positionalName.size() > 3 && positionalName.ends_with("...");
}

// "--name=value" as its name and value; any other argument as itself without a value.
std::pair<std::string, std::optional<std::string>> SplitAttachedValue(const std::string& arg) {
    const std::size_t equals = arg.find('=');
    // Only long options are split, so "-x=1" and "--flag" come back whole. "--range=100" gives
    // ("--range", "100"), and "--range=" gives an empty value rather than none.
    if (!arg.starts_with("--") || equals == std::string::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

}  // namespace

// A given value wins. Otherwise the default comes from options_, which parseFor fills, so an
// option outside the command's row makes map::at throw std::out_of_range.
const std::string& Invocation::value(const std::string& option) const {
    auto at = given.find(option);
    if (at != given.end())
        return at->second;
    return options_.at(option)->defaultValue;
}

std::int64_t Invocation::integer(const std::string& option) const {
    // A text that does not parse, such as a default never run through check, gives 0.
    return Integer(value(option)).value_or(0);
}

CommandTable::CommandTable(std::string program, std::vector<Option> options, std::vector<Command> commands,
                           std::string epilogue)
    : program_(std::move(program)),
      options_(std::move(options)),
      commands_(std::move(commands)),
      epilogue_(std::move(epilogue)) {
    // Own options are listed once for each distinct name and value name. "--x N" defined by two
    // commands is listed once, while "--x N" and "--x M" are both listed.
    auto listed = [this](const Option& candidate) {
        return std::any_of(listed_.begin(), listed_.end(), [&](const Option* o) {
            return o->name == candidate.name && o->valueName == candidate.valueName;
        });
    };
    // Shared options are indexed first, and emplace never replaces an entry, so a name defined
    // both ways maps to the shared definition. Among the commands' own definitions, the first
    // command's wins.
    for (const Option& shared : options_) {
        byName_.emplace(shared.name, &shared);
        listed_.push_back(&shared);
    }
    for (const Command& command : commands_) {
        for (const Option& own : command.ownOptions) {
            const auto [known, added] = byName_.emplace(own.name, &own);
            // Only the kind must agree: one definition taking "N" and another taking "COUNT" pass,
            // but a flag and a valued option of one name are rejected. parseFor uses byName_ to
            // decide this before it knows the command.
            if (!added && known->second->valueName.empty() != own.valueName.empty())
                throw std::logic_error(own.name + " takes a value for one command and none for another");
            if (!listed(own))
                listed_.push_back(&own);
        }
    }
    // Every name a row lists must resolve, which is why synopsis, usage and check can dereference
    // option(command, name) without testing it.
    for (const Command& command : commands_)
        for (const std::string& name : command.options)
            if (option(command, name) == nullptr)
                throw std::logic_error(command.name + " takes " + name + ", which the table does not define");
}

const Option* CommandTable::option(const std::string& name) const {
    auto at = byName_.find(name);
    return at == byName_.end() ? nullptr : at->second;
}

// A linear search through the command's own options first, then through the shared ones, so an own
// definition hides a shared one of the same name.
const Option* CommandTable::option(const Command& command, const std::string& name) const {
    for (const Option& own : command.ownOptions)
        if (own.name == name)
            return &own;
    auto shared =
        std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == name; });
    return shared == options_.end() ? nullptr : &*shared;
}

const Command* CommandTable::command(const std::string& name) const {
    auto at =
        std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.name == name; });
    return at == commands_.end() ? nullptr : &*at;
}

// For example, "dovin-export check HISTORY", followed by "[--range N]" for a valued option or
// "[--drop-empty]" for a flag, in the row's option order.
std::string CommandTable::synopsis(const Command& command) const {
    std::string text = program_ + " " + command.name;
    for (const std::string& argument : command.positional)
        text += " " + argument;
    for (const std::string& name : command.options) {
        const Option& taken = *option(command, name);
        text += " [" + name + (taken.valueName.empty() ? "" : " " + taken.valueName) + "]";
    }
    return text;
}

std::string CommandTable::usage() const {
    const std::string prefix = Say(texts::kUsagePrefix);
    std::string text;
    for (const Command& command : commands_) {
        // Only the first synopsis line carries the prefix. The others are indented by its screen
        // width, so each command name starts in the same column.
        text += text.empty() ? prefix : std::string(ScreenColumns(prefix), ' ');
        text += synopsis(command) + '\n';
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    for (const Command& command : commands_)
        entries.emplace_back(command.name, command.help);
    text += '\n';
    AppendList(text, entries);
    entries.clear();
    // listed_ keeps the constructor's order: shared options, then the commands' own ones in row
    // order.
    for (const Option* listed : listed_)
        entries.emplace_back(listed->name + (listed->valueName.empty() ? "" : " " + listed->valueName),
                             listed->help);
    text += '\n';
    AppendList(text, entries);
    return text + "\n" + epilogue_;
}

std::string CommandTable::usage(const Command& command) const {
    // usageLine adds the prefix to the synopsis. A command that takes no options gets no options
    // section and no blank line for it.
    std::string text = usageLine(&command) + "\n\n";
    AppendList(text, {{command.name, command.help}});
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    for (const std::string& name : command.options) {
        const Option& listed = *option(command, name);
        entries.emplace_back(listed.name + (listed.valueName.empty() ? "" : " " + listed.valueName),
                             listed.help);
    }
    if (!entries.empty()) {
        text += '\n';
        AppendList(text, entries);
    }
    return text;
}

std::string CommandTable::usageLine(const Command* command) const {
    if (command != nullptr)
        return Say(texts::kUsagePrefix) + synopsis(*command);
    // With no command, the generic line fills both "%1" places of kUsageOfTool with the program
    // name.
    return Say(texts::kUsagePrefix) + Say(texts::kUsageOfTool, {program_});
}

const Command* CommandTable::commandNamedIn(const std::vector<std::string>& args) const {
    // Steps over each known valued option together with the separate argument after it. So
    // ["--range", "100", "check"] gives the check command, while "--range=100" matches no name and
    // skips nothing.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--", the very next argument is taken as the command name, or there is none.
        if (arg == "--")
            return i + 1 < args.size() ? command(args[i + 1]) : nullptr;
        if (!LooksLikeAnOption(arg))
            return command(arg);
        const Option* known = option(arg);
        if (known != nullptr && !known->valueName.empty())
            ++i;  // its value
    }
    return nullptr;
}

std::optional<std::string> CommandTable::help(const std::vector<std::string>& args) const {
    // "help" counts only as the first argument. "help report" gives that command's usage, and a
    // lone "help" gives the whole usage.
    if (!args.empty() && args.front() == "help") {
        if (args.size() == 1)
            return usage();
        // Two or more names after "help" fail with kHelpTakesOneCommand. One unknown name fails
        // with kUnknownCommand.
        const Command* named = args.size() == 2 ? command(args[1]) : nullptr;
        if (named == nullptr)
            throw UsageError(args.size() == 2 ? Say(texts::kUnknownCommand, {args[1]})
                                              : Say(texts::kHelpTakesOneCommand));
        return usage(*named);
    }
    for (const std::string& arg : args) {
        // Help flags after "--" are arguments, not requests for help.
        if (arg == "--")
            break;
        if (AsksForHelp(arg)) {
            // For example, "report --help" gives the report usage. "--help" alone, or with an
            // unknown command, gives the whole usage.
            const Command* named = commandNamedIn(args);
            return named != nullptr ? usage(*named) : usage();
        }
    }
    return std::nullopt;
}

void CommandTable::check(const Command& command, const std::string& name, const std::string& value) const {
    // An option that is defined but not in this command's row fails with the names of the rows
    // that take it, as in "--utc is for merge only".
    if (std::find(command.options.begin(), command.options.end(), name) == command.options.end()) {
        std::vector<std::string> takers;
        for (const Command& other : commands_)
            if (std::find(other.options.begin(), other.options.end(), name) != other.options.end())
                takers.push_back(other.name);
        throw UsageError(Say(texts::kOptionIsForOthers, {name, Enumeration(takers, texts::kAnd)}));
    }
    const Option& given = *option(command, name);
    // Choices are compared exactly, so a case-different spelling fails.
    if (!given.choices.empty() &&
        std::find(given.choices.begin(), given.choices.end(), value) == given.choices.end())
        throw UsageError(Say(texts::kOptionTakes,
                             {given.name, Enumeration(given.choices, texts::kOr), QuotedExcerpt(value)}));
    // Both bounds are inclusive: with (0, 86400), "0" and "86400" pass, while "-1", "86401" and
    // "ten" fail.
    if (given.integerRange) {
        const auto [lowest, highest] = *given.integerRange;
        std::optional<std::int64_t> number = Integer(value);
        if (!number || *number < lowest || *number > highest)
            throw UsageError(
                Say(texts::kOptionTakesInteger,
                    {given.name, std::to_string(lowest), std::to_string(highest), QuotedExcerpt(value)}));
    }
    // This runs last, after choices and range, and only its text goes into kOptionTakes.
    if (given.check) {
        const std::string wanted = given.check(value);
        if (!wanted.empty())
            throw UsageError(Say(texts::kOptionTakes, {given.name, wanted, QuotedExcerpt(value)}));
    }
}

std::pair<const Command*, Invocation> CommandTable::parse(const std::vector<std::string>& args) const {
    try {
        // The checks run in order: unknown, repeated or malformed options first, then the command
        // and argument count, then the option values.
        return parseFor(args);
    } catch (const UsageError& error) {
        // An error that already names its command is rethrown unchanged.
        if (error.command() != nullptr)
            throw;
        // Otherwise the command is looked up again so that the error can show its usage line, for
        // example for an unknown option written before the command name.
        throw UsageError(error.what(), commandNamedIn(args));
    }
}

std::pair<const Command*, Invocation> CommandTable::parseFor(const std::vector<std::string>& args) const {
    Invocation invocation;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options may come before, between or after the positional arguments. All non-options are
        // collected here, and the first of them names the command.
        if (optionsEnded || !LooksLikeAnOption(arg)) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto [name, attached] = SplitAttachedValue(arg);
        const Option* known = option(name);
        if (known == nullptr)
            throw UsageError(Say(texts::kUnknownOption, {name}));
        // A second use of a name fails whether it is written "--x v" or "--x=v", and a flag is
        // rejected the second time as well.
        if (invocation.has(name))
            throw UsageError(Say(texts::kOptionRepeated, {name}));
        if (known->valueName.empty()) {
            if (attached)
                throw UsageError(Say(texts::kOptionTakesNoValue, {name}));
            invocation.given[name] = "";
        } else if (attached) {
            invocation.given[name] = *attached;
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with "-", so "--range
            // --to" sets "--range" to "--to".
            invocation.given[name] = args[++i];
        } else {
            throw UsageError(Say(texts::kOptionNeedsValue, {name}));
        }
    }
    // An empty line, or a line with options only, fails with the list of every command name joined
    // by "or".
    if (positional.empty()) {
        std::vector<std::string> names;
        for (const Command& listed : commands_)
            names.push_back(listed.name);
        throw UsageError(Say(texts::kExpectedCommand, {Enumeration(names, texts::kOr)}));
    }
    const Command* named = command(positional.front());
    if (named == nullptr)
        throw UsageError(Say(texts::kUnknownCommand, {positional.front()}));
    const std::vector<std::string>& wanted = named->positional;
    const std::size_t arguments = positional.size() - 1;
    // A last name ending in "..." needs at least one argument of its own: {"HISTORY", "INPUT..."}
    // takes two or more arguments, and without it the count must match exactly.
    const bool fits =
        !wanted.empty() && Repeats(wanted.back()) ? arguments >= wanted.size() : arguments == wanted.size();
    if (!fits) {
        // For example, "expected a command and HISTORY", carrying the command so that its usage
        // line can be shown.
        std::vector<std::string> expected{Say(texts::kACommand)};
        expected.insert(expected.end(), wanted.begin(), wanted.end());
        throw UsageError(Say(texts::kExpected, {Enumeration(expected, texts::kAnd)}), named);
    }
    // Option values are checked only now, because which definition applies, and whether the option
    // is allowed at all, depends on the command.
    for (const auto& [name, value] : invocation.given)
        check(*named, name, value);
    // Every option in the row gets its definition, even when it was not given, which is what lets
    // value() return its default.
    for (const std::string& name : named->options)
        invocation.options_[name] = option(*named, name);
    // The command name itself is dropped from the positional arguments.
    invocation.positional.assign(positional.begin() + 1, positional.end());
    return {named, std::move(invocation)};
}

}  // namespace dovin::cli
