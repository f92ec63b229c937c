// Microbenchmarks of the core at a heavy player's scale: loading, the analysis and the
// records report over the statistics file named by DOVIN_BENCH_STATS (bench/make-data.sh);
// and the English of a text and of a number, which a window asks for once a cell it shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Analysis.h"
#include "Language.h"
#include "Loader.h"
#include "Report.h"
#include "ShownNumbers.h"
#include "Texts.h"

namespace {

std::string StatsPath() {
    const char* path = std::getenv("DOVIN_BENCH_STATS");
    return path ? path : "/tmp/dovin-bench/races-1000000.csv";
}

void Load(benchmark::State& state) {
    for (auto _ : state) {
        dovin::Workspace ws;
        dovin::OpenStatistics(ws, StatsPath());
        benchmark::DoNotOptimize(ws.source.rowCount());
    }
}

void Analyse(benchmark::State& state) {
    dovin::Workspace loaded;
    dovin::OpenStatistics(loaded, StatsPath());
    for (auto _ : state) {
        state.PauseTiming();
        dovin::Workspace ws;
        ws.source = loaded.source;
        ws.collectChart = state.range(0) != 0;
        state.ResumeTiming();
        dovin::RunAnalysis(ws, {});
        benchmark::DoNotOptimize(ws.records.rowCount());
    }
}

void Report(benchmark::State& state) {
    dovin::Workspace ws;
    dovin::OpenStatistics(ws, StatsPath());
    dovin::RunAnalysis(ws, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(dovin::BuildRecordsReport(ws.records, ws.summary));
}

// A text of its own (0), one put together from texts and numbers (1), a text the program lacks (2).
void ShownInEnglish(benchmark::State& state) {
    const std::string texts[] = {dovin::texts::kColSpeed,
                                 dovin::texts::kWhereLine + "1234" + dovin::texts::kWhereColumn +
                                     dovin::texts::kColSpeed + dovin::texts::kWhereText + "12a" +
                                     dovin::texts::kWhereEnd,
                                 "01.05.2024"};
    const std::string& text = texts[state.range(0)];
    dovin::SetShownLanguage(dovin::Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(dovin::Shown(text));
    dovin::SetShownLanguage(dovin::Language::Russian);
}

void ShownNumbersInEnglish(benchmark::State& state) {
    dovin::SetShownLanguage(dovin::Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(dovin::ShownNumbers("1 234,57 ± 12,5"));
    dovin::SetShownLanguage(dovin::Language::Russian);
}

}  // namespace

BENCHMARK(ShownInEnglish)->DenseRange(0, 2);
BENCHMARK(ShownNumbersInEnglish);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Analyse)->Arg(0)->Arg(1)->ArgName("chart")->Unit(benchmark::kMillisecond);
BENCHMARK(Report)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
