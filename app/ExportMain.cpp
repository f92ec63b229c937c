// dovin-export: the program's tables for scripts, without windows or message boxes.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "ConsolePrinter.h"
#include "ExportCommands.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"
#include "Texts.h"

namespace {

constexpr const char* kPrefix = "dovin-export: ";

void PrintError(const dovin::Message& message) {
    dovin::PrintMessage(stderr, message, kPrefix);
}

}  // namespace

int main(int argc, char** argv) {
    const dovin::cli::CommandTable& commands = dovin::exporting::Commands();
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(commands.usage().c_str(), stdout);
            return 0;
        }
    }
    try {
        auto [command, invocation] = commands.parse(args);
        return command->run(invocation);
    } catch (const dovin::cli::UsageError& error) {
        std::fprintf(stderr, "%s%s\n\n%s", kPrefix, error.what(), commands.usage().c_str());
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
