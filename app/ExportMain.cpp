// dovin-export: the program's tables for scripts, without windows or message boxes.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Cp1251.h"
#include "ExportTables.h"
#include "Loader.h"
#include "Report.h"
#include "SaveFile.h"

namespace {

constexpr const char* kUsage =
    "usage: dovin-export report STATS OUT [--range N] [--columns LETTERS]\n"
    "       dovin-export collection STATS OUT [--range N] [--drop-empty]\n"
    "       dovin-export days STATS OUT [--range N]\n"
    "\n"
    "  report      analyse the statistics file STATS and write the records report to OUT,\n"
    "              byte for byte as the program's batch run writes it\n"
    "  collection  analyse STATS and write its speed collection to OUT, as the\n"
    "              collection window saves it\n"
    "  days        analyse STATS and write its daily activity to OUT, as the daily\n"
    "              activity window saves it\n"
    "\n"
    "  --range N          analyse the last N races (default: all races)\n"
    "  --drop-empty       leave out the speeds no race reached (collection only)\n"
    "  --columns LETTERS  records-table columns to keep, as the third command-line\n"
    "                     parameter of dovin: I, D, T, S, E, P (default: all)\n"
    "\n"
    "Exit status 0 on success; 1 with the error on standard error, OUT left untouched.\n";

struct Arguments {
    std::string command, stats, out;
    dovin::AnalysisOptions options;
    bool dropEmpty = false;
};

[[noreturn]] void UsageError(const std::string& what) {
    std::fprintf(stderr, "dovin-export: %s\n\n%s", what.c_str(), kUsage);
    std::exit(2);
}

Arguments Parse(const std::vector<std::string>& args) {
    Arguments parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--range") {
            parsed.options.rangeText = dovin::Cp1251FromUtf8(value());
        } else if (arg == "--columns") {
            parsed.options.keepColumns = dovin::ColumnsFromLetters(value());
        } else if (arg == "--drop-empty") {
            parsed.dropEmpty = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            UsageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3)
        UsageError("expected a command, STATS and OUT");
    parsed.command = positional[0];
    parsed.stats = positional[1];
    parsed.out = positional[2];
    return parsed;
}

void PrintError(const std::string& cp1251Text, const std::string& path = "") {
    std::string text = dovin::Utf8FromCp1251(cp1251Text) + path;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i];
    }
    std::fprintf(stderr, "dovin-export: %s\n", line.c_str());
}

int Report(const Arguments& args) {
    dovin::Workspace ws;
    ws.collectChart = false;
    dovin::OpenStatistics(ws, args.stats);
    dovin::RunAnalysis(ws, args.options);
    dovin::SaveFileAtomically(args.out, dovin::BuildRecordsReport(ws.records, ws.summary));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    Arguments parsed = Parse(args);
    try {
        if (parsed.dropEmpty && parsed.command != "collection")
            UsageError("--drop-empty is for collection only");
        if (parsed.command == "report")
            return Report(parsed);
        if (parsed.command == "collection") {
            dovin::exporting::ExportCollection(parsed.stats, parsed.out, parsed.options, parsed.dropEmpty);
            return 0;
        }
        if (parsed.command == "days") {
            dovin::exporting::ExportDays(parsed.stats, parsed.out, parsed.options);
            return 0;
        }
        UsageError("unknown command " + parsed.command);
    } catch (const dovin::SaveError& error) {
        PrintError(error.text(), error.path());
    } catch (const std::exception& error) {
        PrintError(error.what());
    }
    return 1;
}
