#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace dovin::cli {

namespace {

// "a", "a and b", "a, b and c".
std::string Enumeration(const std::vector<std::string>& items, const std::string& lastJoint) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " " + lastJoint + " " : ", ";
        text += items[i];
    }
    return text;
}

std::optional<std::int64_t> Integer(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Lines of a two-column list: each entry's name padded to the widest name and two blanks,
// its further help lines indented as far.
void AppendList(std::string& text,
                const std::vector<std::pair<std::string, std::vector<std::string>>>& entries) {
    std::size_t width = 0;
    for (const auto& entry : entries)
        width = std::max(width, entry.first.size());
    width += 2;
    for (const auto& [name, help] : entries) {
        for (std::size_t line = 0; line < help.size(); ++line) {
            text += "  ";
            text += line == 0 ? name + std::string(width - name.size(), ' ') : std::string(width, ' ');
            text += help[line];
            text += '\n';
        }
    }
}

bool LooksLikeAnOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

}  // namespace

const std::string& Invocation::value(const std::string& option) const {
    auto at = given.find(option);
    if (at != given.end())
        return at->second;
    return options_->at(option)->defaultValue;
}

std::int64_t Invocation::integer(const std::string& option) const {
    return Integer(value(option)).value_or(0);
}

CommandTable::CommandTable(std::string program, std::vector<Option> options, std::vector<Command> commands,
                           std::string epilogue)
    : program_(std::move(program)),
      options_(std::move(options)),
      commands_(std::move(commands)),
      epilogue_(std::move(epilogue)) {
    for (const Command& command : commands_)
        options_.insert(options_.end(), command.ownOptions.begin(), command.ownOptions.end());
    for (const Option& option : options_)
        byName_[option.name] = &option;
    for (const Command& command : commands_)
        for (const std::string& name : command.options)
            if (option(name) == nullptr)
                throw std::logic_error(command.name + " takes " + name + ", which the table does not define");
}

const Option* CommandTable::option(const std::string& name) const {
    auto at = byName_.find(name);
    return at == byName_.end() ? nullptr : at->second;
}

std::string CommandTable::usage() const {
    std::string text;
    for (const Command& command : commands_) {
        text += text.empty() ? "usage: " : "       ";
        text += program_ + " " + command.name;
        for (const std::string& argument : command.positional)
            text += " " + argument;
        if (command.lastRepeats)
            text += "…";
        for (const std::string& name : command.options) {
            const Option& taken = *option(name);
            text += " [" + name + (taken.valueName.empty() ? "" : " " + taken.valueName) + "]";
        }
        text += '\n';
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    for (const Command& command : commands_)
        entries.emplace_back(command.name, command.help);
    text += '\n';
    AppendList(text, entries);
    entries.clear();
    for (const Option& listed : options_)
        entries.emplace_back(listed.name + (listed.valueName.empty() ? "" : " " + listed.valueName),
                             listed.help);
    text += '\n';
    AppendList(text, entries);
    return text + "\n" + epilogue_;
}

void CommandTable::check(const Command& command, const Option& given, const std::string& value) const {
    if (std::find(command.options.begin(), command.options.end(), given.name) == command.options.end()) {
        std::vector<std::string> takers;
        for (const Command& other : commands_)
            if (std::find(other.options.begin(), other.options.end(), given.name) != other.options.end())
                takers.push_back(other.name);
        throw UsageError(given.name + " is for " + Enumeration(takers, "and") + " only");
    }
    if (!given.choices.empty() &&
        std::find(given.choices.begin(), given.choices.end(), value) == given.choices.end())
        throw UsageError(given.name + " takes " + Enumeration(given.choices, "or") + ", not \"" + value +
                         "\"");
    if (given.integerRange) {
        const auto [lowest, highest] = *given.integerRange;
        std::optional<std::int64_t> number = Integer(value);
        if (!number || *number < lowest || *number > highest)
            throw UsageError(given.name + " takes an integer from " + std::to_string(lowest) + " to " +
                             std::to_string(highest) + ", not \"" + value + "\"");
    }
}

std::pair<const Command*, Invocation> CommandTable::parse(const std::vector<std::string>& args) const {
    Invocation invocation;
    invocation.options_ = &byName_;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!LooksLikeAnOption(arg)) {
            positional.push_back(arg);
            continue;
        }
        const Option* known = option(arg);
        if (known == nullptr)
            throw UsageError("unknown option " + arg);
        if (known->valueName.empty()) {
            invocation.given[arg] = "";
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError(arg + " needs a value");
        invocation.given[arg] = args[++i];
    }
    if (positional.empty()) {
        std::vector<std::string> names;
        for (const Command& command : commands_)
            names.push_back(command.name);
        throw UsageError("expected a command: " + Enumeration(names, "or"));
    }
    auto command = std::find_if(commands_.begin(), commands_.end(),
                                [&](const Command& c) { return c.name == positional.front(); });
    if (command == commands_.end())
        throw UsageError("unknown command " + positional.front());
    const bool repeated = command->lastRepeats && positional.size() > command->positional.size() + 1;
    if (positional.size() != command->positional.size() + 1 && !repeated) {
        std::vector<std::string> expected{"a command"};
        expected.insert(expected.end(), command->positional.begin(), command->positional.end());
        throw UsageError("expected " + Enumeration(expected, "and"));
    }
    for (const auto& [name, value] : invocation.given)
        check(*command, *option(name), value);
    invocation.positional.assign(positional.begin() + 1, positional.end());
    return {&*command, std::move(invocation)};
}

}  // namespace dovin::cli
