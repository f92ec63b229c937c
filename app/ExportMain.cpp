// dovin-export: the program's tables for scripts, without windows or message boxes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "CommandTexts.h"
#include "ConsolePrinter.h"
#include "ExportCommands.h"
#include "Language.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"
#include "Texts.h"

namespace {

// The prefix of every error line this program writes to standard error.
constexpr const char* kPrefix = "dovin-export: ";

void PrintError(const dovin::Message& message) {
    dovin::PrintMessage(stderr, message, kPrefix);
}

// The exit status after printing the version or the help: 1 when standard output took it not.
int Printed() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "%s%s%s\n", kPrefix, dovin::cli::Say(dovin::texts::kCannotWriteOutput).c_str(),
                 std::strerror(errno));
    return 1;
}

// --version before any "--" wins over every command. After "--" it is an ordinary argument, so "x
// -- --version" does not print the version.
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
    dovin::SetShownLanguage(dovin::LanguageOfEnvironment());
    const dovin::cli::CommandTable& commands = dovin::exporting::Commands();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The version check comes before help and parsing, so it answers even when the other
        // arguments would not parse.
        if (AsksForVersion(args)) {
            std::fputs("dovin-export " DOVIN_VERSION "\n", stdout);
            return Printed();
        }
        if (const std::optional<std::string> help = commands.help(args)) {
            std::fputs(help->c_str(), stdout);
            if (*help == commands.usage())
                // What the whole help adds to the command table's usage: the conventions of every command.
                std::fputs(dovin::cli::Say(dovin::texts::kExportConventions).c_str(), stdout);
            return Printed();
        }
        auto [command, invocation] = commands.parse(args);
        return command->run(invocation);
    } catch (const dovin::cli::UsageError& error) {
        std::fprintf(stderr, "%s%s\n%s\n", kPrefix, error.what(),
                     commands.usageLine(error.command()).c_str());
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
