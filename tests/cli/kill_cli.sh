#!/usr/bin/env bash
# A run killed with SIGKILL while it writes a large records report leaves the old report
# or the complete new one, never a half-written file.
# usage: kill_cli.sh PROGRAM [ARGS BEFORE STATS OUT...]   e.g. kill_cli.sh dovin-export report
set -u
program=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every race is a record, so the report holds a line per race.
python3 - "$work/stats.csv" <<'PY'
import sys
with open(sys.argv[1], "wb") as f:
    f.write("ID;Дата;Время;Скорость;Ошибки;Процент ошибок\r\n".encode("cp1251"))
    f.write(b"".join(b"%d;01.03.2011 10:00:00;60;%d;1;0.5\r\n" % (i, i + 1) for i in range(400000)))
PY
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" "$work/stats.csv" "$1" >/dev/null 2>&1; }

run "$work/complete.csv" || { echo "FAIL: the reference run failed"; exit 1; }
printf 'old report\r\n' >"$work/old.csv"

failures=0
kills=0
for delay in 0.02 0.05 0.1 0.15 0.2 0.25 0.3 0.4 0.5 0.7; do
    cp "$work/old.csv" "$work/report.csv"
    run "$work/report.csv" &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null && kills=$((kills + 1))
    wait "$pid" 2>/dev/null
    if ! cmp -s "$work/report.csv" "$work/old.csv" && ! cmp -s "$work/report.csv" "$work/complete.csv"; then
        echo "FAIL: after a kill at ${delay}s the report is neither the old one nor complete"
        failures=$((failures + 1))
    fi
done
echo "killed $kills of 10 runs"
echo "$((10 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
