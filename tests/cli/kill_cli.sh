#!/usr/bin/env bash
# A run killed while it writes a large records report leaves the old report or the complete
# new one, never a half-written file. The kills are aimed at the write: each waits for the
# run's temporary file (".report.csv.dovin-PID.XXXXXX") to appear.
# - SIGKILL leaves that file behind when it lands between its creation and its rename; at
#   least one must land there. The next save to the report removes such leftovers of ended
#   processes, never the temporary file of a running one.
# - SIGTERM, SIGINT and SIGHUP remove the temporary file before the run ends by the signal;
#   for each, at least one must land before the rename (the old report stays).
# usage: kill_cli.sh PROGRAM [ARGS BEFORE STATS OUT...]   e.g. kill_cli.sh dovin-export report
set -u
set -m  # a job of its own for each run: a background run then keeps SIGINT's default action
program=("$@")
# Its checks read no message; the language is set all the same, as in every script here.
unset LANGUAGE LC_MESSAGES LANG
export LC_ALL=C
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
temporary_files() { compgen -G "$work/.report.csv.dovin-$1.??????"; }

run "$work/complete.csv" || { echo "FAIL: the reference run failed"; exit 1; }
printf 'old report\r\n' >"$work/old.csv"

failures=0
passes=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
expect() {  # expect NAME CONDITION...
    local name=$1
    shift
    if "$@"; then passes=$((passes + 1)); else fail "$name"; fi
}

# Starts a run that writes report.csv over the old report and waits until its temporary file
# exists (or the run has ended); sets $pid.
start_run() {
    cp "$work/old.csv" "$work/report.csv"
    # env replaces itself with the program, so $! is the program's own process.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" "$work/stats.csv" "$work/report.csv" \
        >/dev/null 2>&1 &
    pid=$!
    until temporary_files "$pid" >/dev/null || ! kill -0 "$pid" 2>/dev/null; do :; done
}
whole_report() { cmp -s "$work/report.csv" "$work/old.csv" || cmp -s "$work/report.csv" "$work/complete.csv"; }
report_is_whole() { expect "after $1 the report is the old one or complete" whole_report; }
no_temporary() { ! temporary_files "$1" >/dev/null; }

killed_pids=()
during_write=0
for delay in 0 0 0 0 0.002 0.002 0.005 0.005 0.01 0.02; do
    start_run
    [ "$delay" = 0 ] || sleep "$delay"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    temporary_files "$pid" >/dev/null && during_write=$((during_write + 1)) && killed_pids+=("$pid")
    report_is_whole "a SIGKILL ${delay}s into the write"
done
echo "$during_write of 10 SIGKILLs landed while the report was being written"
expect "a SIGKILL landed during a write, so something was tested" test "$during_write" -gt 0

# The leftovers of the killed runs go with the next save; that of a running process stays.
live=$work/.report.csv.dovin-$$.Ab12Cd
printf 'part of a running save' >"$live"
expect "the save after the kills succeeds" run "$work/report.csv"
for killed in "${killed_pids[@]}"; do
    expect "the leftover of the killed run $killed is removed" no_temporary "$killed"
done
expect "the temporary file of a running process stays" test -e "$live"
expect "the save after the kills writes the report" cmp -s "$work/report.csv" "$work/complete.csv"
rm -f "$live"

for signal in TERM INT HUP; do
    landed=0
    for delay in 0 0 0 0 0.002 0.005; do
        start_run
        [ "$delay" = 0 ] || sleep "$delay"
        kill -"$signal" "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        status=$?
        expect "SIG$signal ${delay}s into the write removes the temporary file" no_temporary "$pid"
        report_is_whole "a SIG$signal ${delay}s into the write"
        # Ended by the signal itself (128 + its number), or finished before it came.
        expect "SIG$signal ends the run as the signal does (exit status $status)" \
            test "$status" -eq 0 -o "$status" -eq $((128 + $(kill -l "$signal")))
        [ "$status" -ne 0 ] && cmp -s "$work/report.csv" "$work/old.csv" && landed=$((landed + 1))
    done
    echo "$landed of 6 SIG${signal}s landed before the rename"
    expect "a SIG$signal landed during a write, so something was tested" test "$landed" -gt 0
done

expect "no temporary file is left" test "$(ls -A "$work" | grep -c '^\.')" -eq 0
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
