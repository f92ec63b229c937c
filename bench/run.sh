#!/usr/bin/env bash
# Measures whole-process figures on the benchmark files, in one run: the batch run without a display,
# dovin-export report / collection / days, beside the floor `wc -l` (one pass over the bytes) and a peer,
# pandas.read_csv of the same file. Prints medians, ratios, peak memory against the file size and the
# 1,000,000 / 100,000 time ratio, then the microbenchmarks.
# usage: bench/run.sh [BUILD_DIR] [DATA_FOLDER]   (defaults build, /tmp/dovin-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
data=${2:-/tmp/dovin-bench}
# The peer runs under Debian's own python3, which is where python3-pandas installs.
py=/usr/bin/python3
need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
$py -c 'import pandas' 2>/dev/null || need+=(python3-pandas)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -q "${need[@]}" >/dev/null
fi
bench/make-data.sh "$data" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() {  # median NAME COMMAND: prints the median seconds of the command
    hyperfine --warmup 1 --runs "${RUNS:-7}" --export-json "$out/h.json" -N "$2" >/dev/null 2>&1 ||
        hyperfine --warmup 1 --runs "${RUNS:-7}" --export-json "$out/h.json" "$2" >/dev/null
    python3 -c "import json;print(json.load(open('$out/h.json'))['results'][0]['median'])"
}
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

declare -A secs wcs
for races in 100000 1000000; do
    stats="$data/races-$races.csv"
    size_kb=$(( $(stat -c %s "$stats") / 1024 ))
    echo "== $races races, $((size_kb / 1024)) MiB"
    wc_s=$(median wc "wc -l $stats")
    pandas_s=$(median pandas "$py -c \"import pandas;pandas.read_csv('$stats',sep=';',encoding='cp1251')\"")
    report_s=$(median report "$build/dovin-export report $stats $out/r.csv")
    batch_s=$(median batch "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $build/dovin $stats $out/b.csv")
    coll_s=$(median collection "$build/dovin-export collection $stats $out/c.csv")
    days_s=$(median days "$build/dovin-export days $stats $out/d.csv")
    secs[$races]=$report_s
    wcs[$races]=$wc_s
    batch_kb=$(peak_kb env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/dovin" "$stats" "$out/b.csv")
    export_kb=$(peak_kb "$build/dovin-export" report "$stats" "$out/r.csv")
    python3 - "$wc_s" "$pandas_s" "$report_s" "$batch_s" "$coll_s" "$days_s" "$batch_kb" "$export_kb" "$size_kb" <<'PY'
import sys
wc, pandas, report, batch, coll, days = map(float, sys.argv[1:7])
batch_kb, export_kb, size_kb = map(int, sys.argv[7:10])
print(f"  wc -l                      {wc:8.3f} s")
print(f"  pandas.read_csv            {pandas:8.3f} s")
print(f"  dovin-export report        {report:8.3f} s  {report / wc:6.1f} x wc -l")
print(f"  dovin batch run            {batch:8.3f} s  {batch / wc:6.1f} x wc -l  {pandas / batch:6.1f} x faster than pandas")
print(f"  dovin-export collection    {coll:8.3f} s  {coll / wc:6.1f} x wc -l")
print(f"  dovin-export days          {days:8.3f} s  {days / wc:6.1f} x wc -l")
print(f"  peak memory, batch run     {batch_kb / 1024:8.1f} MiB  {batch_kb / size_kb:4.2f} x the file")
print(f"  peak memory, export report {export_kb / 1024:8.1f} MiB  {export_kb / size_kb:4.2f} x the file")
PY
done
python3 -c "print('  1,000,000 / 100,000 time ratio (report): %.1f' % (${secs[1000000]} / ${secs[100000]}))"

echo "== microbenchmarks"
DOVIN_BENCH_STATS="$data/races-1000000.csv" "$build/core_bench" --benchmark_min_time=1 2>/dev/null || true
DOVIN_BENCH_STATS="$data/races-1000000.csv" "$build/tables_bench" || true
QT_QPA_PLATFORM=offscreen "$build/chart_bench" || true
for run in 1 2 3 4 5; do
    QT_QPA_PLATFORM=offscreen "$build/window_bench" "$data/races-1000000.csv" > "$out/window-$run.txt" 2>/dev/null || true
done
cat "$out/window-1.txt"
for run in 1 2 3 4 5; do
    QT_QPA_PLATFORM=offscreen "$build/overview_bench" "$data/races-1000000.csv" > "$out/overview-$run.txt" 2>/dev/null || true
done
cat "$out/overview-1.txt" > "$out/overview.txt"
cat "$out/overview.txt"
# Medians of five runs against wc -l of the same file in this run.
python3 - "$out" "${wcs[1000000]}" <<'PY'
import glob, re, statistics, sys
out, wc = sys.argv[1], float(sys.argv[2])
def median_of(pattern, regex):
    found = []
    for name in sorted(glob.glob(f"{out}/{pattern}")):
        m = re.search(regex, open(name).read(), re.M)
        if m:
            found.append(float(m.group(1)))
    return statistics.median(found) if found else None
opening = median_of("window-*.txt", r"^open to the result state +([0-9.]+) ms")
form_cpu = median_of("overview-*.txt", r"^overview: click to the form tab shown +[0-9.]+ ms +\(CPU ([0-9.]+) ms\)")
if opening is not None:
    print(f"  open to the result state, median of 5: {opening:7.1f} ms  {opening / 1000 / wc:5.1f} x wc -l")
if form_cpu is not None:
    print(f"  click to the form tab shown, CPU, median of 5: {form_cpu:7.1f} ms  {form_cpu / 1000 / wc:5.1f} x wc -l")
PY
switch_ms=$(sed -n 's/^overview: range switch, form tab rebuilt *\([0-9.]*\) ms.*/\1/p' "$out/overview.txt")
if [ -n "$switch_ms" ]; then
    python3 -c "print('  range switch, visible tab rebuilt / wc -l (1,000,000): %.1f x' % ($switch_ms / 1000 / ${wcs[1000000]}))"
fi
