#!/usr/bin/env bash
# Command-line checks of the records report: the batch run of dovin (without a display)
# and dovin-export write the expected bytes, report their errors and never leave a
# half-written or changed report behind.
# usage: report_cli.sh DOVIN_EXPORT [DOVIN]
set -u
export_bin=$1
dovin_bin=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
expected=$here/expected
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"

# dovin-export report
"$export_bin" report "$fixtures/fourteen.csv" "$work/all.csv"
check "export exits 0" test $? -eq 0
check "export writes the expected report" same_bytes "$work/all.csv" "$expected/fourteen-report.csv"

"$export_bin" report "$fixtures/fourteen.csv" "$work/numbers.csv" --columns 1
check "export --columns 1 keeps only the race numbers" same_bytes "$work/numbers.csv" \
    "$expected/fourteen-report-race-numbers.csv"

printf 'old report\r\n' >"$work/keep.csv"
"$export_bin" report "$fixtures/missing.csv" "$work/keep.csv" 2>"$work/err.txt"
check "export of a missing file exits 1" test $? -eq 1
check "export of a missing file names the failure" contains "$work/err.txt" "Файл не соответствует файлу статистики!"
check "export of a missing file leaves the old report" contains "$work/keep.csv" "old report"

"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 13x 2>/dev/null
check "a range that is no number fails" test $? -eq 1
check "a failed analysis leaves the old report" contains "$work/keep.csv" "old report"

"$export_bin" report "$fixtures/fourteen.csv" "$work/no/such/folder/r.csv" 2>"$work/err.txt"
check "a report under a missing folder fails" test $? -eq 1
check "the save error names the file" contains "$work/err.txt" "$work/no/such/folder/r.csv"

"$export_bin" --help >"$work/help.txt"
check "export --help prints its usage" contains "$work/help.txt" "dovin-export report STATS OUT"

if [ -n "$dovin_bin" ]; then
    run_dovin() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dovin_bin" "$@"; }

    run_dovin "$fixtures/fourteen.csv" "$work/batch.csv" >"$work/out.txt"
    check "batch run exits 0" test $? -eq 0
    check "batch run writes the same report as dovin-export" same_bytes "$work/batch.csv" "$expected/fourteen-report.csv"
    check "batch run confirms" contains "$work/out.txt" "Таблица рекордов сохранена и находится по адресу:"
    check "batch run confirms with the path" contains "$work/out.txt" "$work/batch.csv"
    check "no completion notice unasked" test "$(grep -c 'Выборка рекордов закончена' "$work/out.txt")" -eq 0

    run_dovin "$fixtures/fourteen.csv" "$work/batch1.csv" 1 >"$work/out.txt"
    check "parameter 3 '1' keeps only the race numbers" same_bytes "$work/batch1.csv" \
        "$expected/fourteen-report-race-numbers.csv"
    check "parameter 3 '1' asks for the completion notice" \
        test "$(grep -n 'Выборка рекордов закончена' "$work/out.txt" | cut -d: -f1)" -gt \
        "$(grep -n 'Таблица рекордов сохранена' "$work/out.txt" | cut -d: -f1)"

    run_dovin "$fixtures/fourteen.csv" "$work/batch2.csv" IDTSEPN 10 >"$work/out.txt"
    check "parameter 4 '10' asks for the completion notice" contains "$work/out.txt" "Выборка рекордов закончена"
    check "IDTSEPN keeps every column" same_bytes "$work/batch2.csv" "$expected/fourteen-report.csv"

    run_dovin "$fixtures/missing.csv" "$work/never.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "batch run of a missing file exits 1" test $? -eq 1
    check "batch run of a missing file reports it" contains "$work/err.txt" "Файл не соответствует файлу статистики!"
    check "batch run of a missing file creates no report" test ! -e "$work/never.csv"
    check "batch run of a missing file shows no confirmation" test ! -s "$work/out.txt"

    run_dovin "$fixtures/fourteen.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "one parameter without a display exits 1" test $? -eq 1
    check "one parameter prints the help message" contains "$work/out.txt" "Пример параметрической строки:"
    check "one parameter prints the example line" contains "$work/out.txt" 'Dovin.exe D:\normal.csv D:\Рекорды.csv IDTSEPN 1'
    check "no display is explained" contains "$work/err.txt" "no display"

    run_dovin >/dev/null 2>"$work/err.txt"
    check "no parameter without a display exits 1" test $? -eq 1
fi

finish
