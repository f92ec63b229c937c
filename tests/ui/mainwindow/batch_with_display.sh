#!/usr/bin/env bash
# The batch run with a display: the window stays hidden, the message boxes show and are
# answered at once (DOVIN_AUTO_ANSWER=1 makes the dialog seam press OK and print each
# box's text: information to standard output, errors to standard error), and the report
# holds the expected bytes. Settings.ini beside the executable is left alone.
# usage: batch_with_display.sh DOVIN
set -u
dovin_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../../cli/fixtures
expected=$here/../../cli/expected
# shellcheck source=tests/cli/checks.sh
source "$here/../../cli/checks.sh"
mkdir -m 700 "$work/runtime"
# The boxes speak the environment's language: Russian, whatever the caller's.
run_windowed() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
        DOVIN_AUTO_ANSWER=1 "$dovin_bin" "$@"
}

settings=$(dirname "$dovin_bin")/Settings.ini
settings_before=$(cat "$settings" 2>/dev/null || echo "<none>")
confirmation="Таблица рекордов сохранена и находится по адресу:"
notice="Выборка рекордов закончена. Готовый файл находится по адресу:"

run_windowed "$fixtures/fourteen.csv" "$work/all.csv" >"$work/out.txt" 2>"$work/err.txt"
check "two parameters exit 0" test $? -eq 0
check "two parameters write the expected report" same_bytes "$work/all.csv" "$expected/fourteen-report.csv"
check "the confirmation names the report" contains "$work/out.txt" "$work/all.csv"
check "the confirmation is shown" contains "$work/out.txt" "$confirmation"
check "no completion notice without a 1" test "$(grep -cF -- "$notice" "$work/out.txt")" -eq 0
check "no error box" test ! -s "$work/err.txt"

run_windowed "$fixtures/fourteen.csv" "$work/numbers.csv" 1 >"$work/out.txt" 2>"$work/err.txt"
check "parameter 3 of 1 exits 0" test $? -eq 0
check "parameter 3 of 1 keeps only the race numbers" same_bytes "$work/numbers.csv" \
    "$expected/fourteen-report-race-numbers.csv"
check "the notice follows the confirmation" test "$(grep -nF -- "$notice" "$work/out.txt" | cut -d: -f1)" -gt \
    "$(grep -nF -- "$confirmation" "$work/out.txt" | cut -d: -f1)"

printf 'old report\r\n' >"$work/keep.csv"
run_windowed "$fixtures/missing.csv" "$work/keep.csv" IDTSEP 1 >"$work/out.txt" 2>"$work/err.txt"
check "a missing statistics file exits 1" test $? -eq 1
check "a missing statistics file shows the error box" contains "$work/err.txt" \
    "Файл не соответствует файлу статистики!"
check "a missing statistics file shows no confirmation" test ! -s "$work/out.txt"
check "a missing statistics file leaves the old report" test "$(cat "$work/keep.csv")" = "$(printf 'old report\r\n')"

run_windowed "$fixtures/fourteen.csv" "$work/no-such-folder/all.csv" >"$work/out.txt" 2>"$work/err.txt"
check "an unwritable report exits 1" test $? -eq 1
check "an unwritable report names the file" contains "$work/err.txt" "$work/no-such-folder/all.csv"
check "an unwritable report shows no confirmation" test ! -s "$work/out.txt"

check "Settings.ini is left alone" test "$(cat "$settings" 2>/dev/null || echo "<none>")" = "$settings_before"

finish
