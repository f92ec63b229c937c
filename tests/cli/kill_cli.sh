#!/usr/bin/env bash
# A run killed with SIGKILL while it writes a large records report leaves the old report
# or the complete new one, never a half-written file. The kills are aimed at the write:
# each waits for the save's temporary file to appear, and a kill that leaves it behind
# has landed between its creation and its rename. At least one must land there.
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
temporary_files() { compgen -G "$work/.report.csv.*"; }

run "$work/complete.csv" || { echo "FAIL: the reference run failed"; exit 1; }
printf 'old report\r\n' >"$work/old.csv"

failures=0
during_write=0
for delay in 0 0 0 0 0.002 0.002 0.005 0.005 0.01 0.02; do
    cp "$work/old.csv" "$work/report.csv"
    # env replaces itself with the program, so $! is the program's own process.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" "$work/stats.csv" "$work/report.csv" \
        >/dev/null 2>&1 &
    pid=$!
    until temporary_files >/dev/null || ! kill -0 "$pid" 2>/dev/null; do :; done
    [ "$delay" = 0 ] || sleep "$delay"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if temporary_files >/dev/null; then
        during_write=$((during_write + 1))
        rm -f "$work"/.report.csv.*
    fi
    if ! cmp -s "$work/report.csv" "$work/old.csv" && ! cmp -s "$work/report.csv" "$work/complete.csv"; then
        echo "FAIL: after a kill ${delay}s into the write the report is neither the old one nor complete"
        failures=$((failures + 1))
    fi
done
echo "$during_write of 10 kills landed while the report was being written"
if [ "$during_write" -eq 0 ]; then
    echo "FAIL: no kill landed during a write, so nothing was tested"
    failures=$((failures + 1))
fi
echo "$((11 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
