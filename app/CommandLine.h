#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dovin::cli {

// An option of a command-line tool: "--range N", or a flag such as "--drop-empty".
struct Option {
    std::string name;                  // "--range"
    std::string valueName;             // "N" in the usage; empty for a flag
    std::vector<std::string> help;     // its lines in the option list, in the shown language
    std::vector<std::string> choices;  // when given, the value must be one of these
    std::optional<std::pair<std::int64_t, std::int64_t>> integerRange;  // when given, an integer in it
    std::string defaultValue;  // what the command reads when the option is not given
    // When given, checks the value: "" when it is fit, else what the option takes ("a whole
    // number from 1 to 100"), in the shown language, which the usage error shows.
    std::function<std::string(const std::string&)> check{};
};

// The command line of one run, as a command receives it.
class Invocation {
  public:
    std::vector<std::string> positional;       // after the command's name, in order
    std::map<std::string, std::string> given;  // option name → value ("" for a flag)

    bool has(const std::string& option) const { return given.count(option) != 0; }
    // The value given, or else the option's default.
    const std::string& value(const std::string& option) const;
    // The value of an option checked as an integer.
    std::int64_t integer(const std::string& option) const;

  private:
    friend class CommandTable;
    std::map<std::string, const Option*> options_;  // the command's own definition of each option it takes
};

struct Command {
    std::string name;
    // Their names in the usage: "STATS", "OUT". A last name ending in "..." ("INPUT...")
    // takes one or more arguments.
    std::vector<std::string> positional;
    std::vector<std::string> options;           // names of the options it takes, in the usage's order
    std::vector<std::string> help;              // its lines in the command list, in the shown language
    std::function<int(const Invocation&)> run;  // returns the exit status
    // Options this command defines itself: for this command they take the place of a shared option
    // of the same name, so two commands may give one name different values.
    std::vector<Option> ownOptions = {};
};

// A command line that does not fit the table; what() says what is wrong, naming it.
// command() is the command it was meant for, when the line names one.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& what, const Command* command = nullptr)
        : std::runtime_error(what), command_(command) {}
    const Command* command() const { return command_; }

  private:
    const Command* command_;
};

// The commands of a tool and the options they share: a new command is one more row, and
// the usage text lists it by itself.
class CommandTable {
  public:
    CommandTable(std::string program, std::vector<Option> options, std::vector<Command> commands,
                 std::string epilogue);

    // The usage text: the synopsis of every command, the commands, the options (the shared ones, then
    // each command's own unless one of the same name and value name is listed), the epilogue.
    std::string usage() const;
    // One command's usage: its synopsis, its help and the options it takes.
    std::string usage(const Command& command) const;
    // The one line a usage error shows: the command's synopsis, or how to list the commands.
    std::string usageLine(const Command* command) const;
    // The help that `args` ask for, or nothing when they ask for none: "help" or "--help"
    // alone give the whole usage; "help COMMAND" or "COMMAND ... --help" that command's.
    // Throws UsageError for "help" with anything but one command.
    std::optional<std::string> help(const std::vector<std::string>& args) const;
    // The command that `args` name, with their positional arguments and options checked
    // against its row. "--name=value" is "--name value"; after "--" every argument is
    // positional; "-" is an argument. Throws UsageError.
    std::pair<const Command*, Invocation> parse(const std::vector<std::string>& args) const;

    const Command* command(const std::string& name) const;

  private:
    std::pair<const Command*, Invocation> parseFor(const std::vector<std::string>& args) const;
    // The command that the first argument which is neither an option nor its value names.
    const Command* commandNamedIn(const std::vector<std::string>& args) const;
    // Any definition of the option named: whether it takes a value, which every definition of a
    // name agrees on.
    const Option* option(const std::string& name) const;
    // The command's definition of the option named: its own, else the shared one.
    const Option* option(const Command& command, const std::string& name) const;
    std::string synopsis(const Command& command) const;
    void check(const Command& command, const std::string& name, const std::string& value) const;

    std::string program_;
    std::vector<Option> options_;
    std::vector<Command> commands_;
    std::string epilogue_;
    std::map<std::string, const Option*> byName_;
    std::vector<const Option*> listed_;
};

}  // namespace dovin::cli
