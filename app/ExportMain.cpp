// dovin-export: the program's tables for scripts, without windows or message boxes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "ConsolePrinter.h"
#include "ExportCommands.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"
#include "Texts.h"

namespace {

constexpr const char* kPrefix = "dovin-export: ";

// What the whole help adds to the command table's usage: the conventions of every command.
constexpr const char* kConventions =
    "\n"
    "An option's value may follow it (--range 100) or be joined to it (--range=100); each\n"
    "option may be given once. After -- every argument is positional, even one beginning\n"
    "with -. OUT given as - writes the table to standard output.\n"
    "dovin-export help COMMAND or dovin-export COMMAND --help shows one command's usage;\n"
    "dovin-export --version shows the version.\n";

void PrintError(const dovin::Message& message) {
    dovin::PrintMessage(stderr, message, kPrefix);
}

// The exit status after printing the version or the help: 1 when standard output took it not.
int Printed() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "%scannot write to standard output: %s\n", kPrefix, std::strerror(errno));
    return 1;
}

bool AsksForVersion(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const dovin::cli::CommandTable& commands = dovin::exporting::Commands();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (AsksForVersion(args)) {
            std::fputs("dovin-export " DOVIN_VERSION "\n", stdout);
            return Printed();
        }
        if (const std::optional<std::string> help = commands.help(args)) {
            std::fputs(help->c_str(), stdout);
            if (*help == commands.usage())
                std::fputs(kConventions, stdout);
            return Printed();
        }
        auto [command, invocation] = commands.parse(args);
        return command->run(invocation);
    } catch (const dovin::cli::UsageError& error) {
        std::fprintf(stderr, "%s%s\n%s\n", kPrefix, error.what(), commands.usageLine(error.command()).c_str());
        return 2;
    } catch (const dovin::StatisticsFileError& error) {
        PrintError(error.message());
    } catch (const dovin::SaveError& error) {
        PrintError(error.message());
    } catch (const std::bad_alloc&) {
        PrintError(dovin::Message(dovin::texts::kOutOfMemory));
    } catch (const std::exception& error) {
        PrintError(dovin::Message(error.what()));
    }
    return 1;
}
