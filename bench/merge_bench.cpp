// Times the merge of a history of a million races (DOVIN_BENCH_STATS, by default
// /tmp/dovin-bench/races-1000000.csv) with an export of 100,000 races: the plan (reading,
// the check of every added line, merge by ID, ordering), the pieces the save writes (runs of
// the files' own lines), and the whole command's work on files (the lock, reading, plan,
// HISTORY.bak, safe save), beside `wc -l` of the history. Two exports: the benchmark file of
// 100,000 races as it is, and one whose first half is the history's last 50,000 races and
// whose second half is 50,000 new races after them. Prints figures; asserts nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "HistoryMerge.h"

namespace {

using Steady = std::chrono::steady_clock;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Seconds {
    double wall, cpu;
};

// One run.
Seconds RunOnce(const std::function<void()>& work) {
    const auto start = Steady::now();
    const std::clock_t cpuStart = std::clock();
    work();
    return {std::chrono::duration<double>(Steady::now() - start).count(),
            static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

// The medians of five runs: wall-clock and processor seconds (the machine may be shared).
Seconds Median(const std::function<void()>& work) {
    std::vector<double> wall, cpu;
    for (int run = 0; run < 5; ++run) {
        const auto start = Steady::now();
        const std::clock_t cpuStart = std::clock();
        work();
        cpu.push_back(static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double>(Steady::now() - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[2], cpu[2]};
}

// The history's last `overlap` lines, then as many lines again with new IDs a day later each.
std::string OverlappingExport(const std::string& history, std::size_t overlap) {
    std::vector<std::string> lines;
    std::istringstream in(history);
    std::string header, line;
    std::getline(in, header);
    while (std::getline(in, line))
        lines.push_back(line);
    std::string text = header + "\n";
    const std::size_t from = lines.size() > overlap ? lines.size() - overlap : 0;
    for (std::size_t i = from; i < lines.size(); ++i)
        text += lines[i] + "\n";
    for (std::size_t i = 0; i < overlap; ++i)
        text += "new" + std::to_string(i) + ";" + std::to_string(1 + i % 28 < 10 ? 0 : 1) +
                std::to_string((1 + i % 28) % 10) + ".01.9000 12:00:00;40;300;1;0.5\r\n";
    return text;
}

// The median of five runs of `wc -l` over the file: one pass over its bytes.
double WcSeconds(const std::string& path) {
    const std::string command = "wc -l '" + path + "' >/dev/null";
    return Median([&] {
               if (std::system(command.c_str()) != 0)
                   std::fprintf(stderr, "merge_bench: wc -l failed\n");
           })
        .wall;
}

void Report(const char* name, const std::string& history, const std::string& exported, const std::string& folder) {
    dovin::MergeOptions options;
    options.clock = dovin::Clock::Utc;
    std::int64_t total = 0, added = 0;
    const Seconds plan = Median([&] {
        dovin::MergeSource source{"history", history};  // the copy stands for reading the file
        const dovin::MergePlan merged = dovin::PlanMerge(std::move(source), {{"export", exported}}, options);
        total = merged.total();
        added = merged.inputs()[0].added;
    });
    const dovin::MergePlan merged =
        dovin::PlanMerge(dovin::MergeSource{"history", history}, {{"export", exported}}, options);
    std::size_t pieces = 0;
    const Seconds written = Median([&] { pieces = merged.pieces().size(); });

    const std::string historyPath = folder + "/history.csv", exportPath = folder + "/export.csv";
    std::ofstream(exportPath, std::ios::binary) << exported;
    // Each run starts from the history as it was: the copy is written before the clock starts.
    std::vector<double> wall, cpu;
    for (int run = 0; run < 5; ++run) {
        std::ofstream(historyPath, std::ios::binary | std::ios::trunc) << history;
        const Seconds once = RunOnce([&] {
            dovin::MergeIntoHistory(historyPath, {exportPath}, options, std::chrono::seconds(1));
        });
        wall.push_back(once.wall);
        cpu.push_back(once.cpu);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const Seconds files{wall[2], cpu[2]};
    std::printf("%s: %lld races in the history after the merge, %lld added\n", name, static_cast<long long>(total),
                static_cast<long long>(added));
    std::printf("  plan (split, merge by ID, order)    %7.3f s  (processor %6.3f s)\n", plan.wall, plan.cpu);
    std::printf("  pieces written (%7zu)              %7.3f s  (processor %6.3f s)\n", pieces, written.wall,
                written.cpu);
    std::printf("  files: lock, read, plan, .bak, save %7.3f s  (processor %6.3f s)  %5.1f x wc -l\n", files.wall,
                files.cpu, files.wall / WcSeconds(historyPath));
}

}  // namespace

int main() {
    const char* given = std::getenv("DOVIN_BENCH_STATS");
    const std::string historyPath = given ? given : "/tmp/dovin-bench/races-1000000.csv";
    std::string folder = historyPath.substr(0, historyPath.rfind('/'));
    const std::string history = ReadAll(historyPath);
    const std::string sample = ReadAll(folder + "/races-100000.csv");
    if (history.empty() || sample.empty()) {
        std::fprintf(stderr, "merge_bench: no benchmark files in %s (bench/make-data.sh makes them)\n",
                     folder.c_str());
        return 1;
    }
    char scratch[] = "/tmp/merge-bench-XXXXXX";
    if (::mkdtemp(scratch) == nullptr)
        return 1;
    Report("1,000,000-race history + races-100000.csv", history, sample, scratch);
    Report("1,000,000-race history + 50,000 known and 50,000 new races", history, OverlappingExport(history, 50000),
           scratch);
    std::remove((std::string(scratch) + "/history.csv").c_str());
    std::remove((std::string(scratch) + "/history.csv.bak").c_str());
    std::remove((std::string(scratch) + "/export.csv").c_str());
    ::rmdir(scratch);
    return 0;
}
