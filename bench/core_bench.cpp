// Microbenchmarks of the core at a heavy player's scale: loading, the analysis and the
// records report over the statistics file named by DOVIN_BENCH_STATS (bench/make-data.sh).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Analysis.h"
#include "Loader.h"
#include "Report.h"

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

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Analyse)->Arg(0)->Arg(1)->ArgName("chart")->Unit(benchmark::kMillisecond);
BENCHMARK(Report)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
