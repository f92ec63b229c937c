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
speak russian

# dovin-export report
"$export_bin" report "$fixtures/fourteen.csv" "$work/all.csv"
check "export exits 0" test $? -eq 0
check "export writes the expected report" same_bytes "$work/all.csv" "$expected/fourteen-report.csv"

"$export_bin" report "$fixtures/fourteen.csv" "$work/numbers.csv" --columns ''
check "export --columns '' keeps only the race numbers" same_bytes "$work/numbers.csv" \
    "$expected/fourteen-report-race-numbers.csv"

printf 'old report\r\n' >"$work/keep.csv"
"$export_bin" report "$fixtures/missing.csv" "$work/keep.csv" 2>"$work/err.txt"
check "export of a missing file exits 1" test $? -eq 1
check "export of a missing file names the failure" contains "$work/err.txt" "Файл не соответствует файлу статистики!"
check "export of a missing file leaves the old report" contains "$work/keep.csv" "old report"

"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 13x 2>/dev/null
check "a range that is no number is a usage error" test $? -eq 2
check "a refused range leaves the old report" contains "$work/keep.csv" "old report"
"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 15 2>/dev/null
check "a range beyond the races fails" test $? -eq 1
check "a failed analysis leaves the old report" contains "$work/keep.csv" "old report"

# A bad speed in line 1234 of the file, below a line whose race was removed for its empty date.
python3 - "$work/bad-speed.csv" <<'PY'
import sys
lines = ["ID;Дата;Время;Скорость;Ошибки;Процент ошибок"]
for line in range(2, 1301):
    date = "" if line == 700 else "01.03.2011 10:00:00"
    speed = "12a" if line == 1234 else str(300 + line % 50)
    lines.append(f"{line};{date};60;{speed};1;0.5")
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1251"))
PY
"$export_bin" report "$work/bad-speed.csv" "$work/keep.csv" 2>"$work/err.txt"
check "a bad speed exits 1" test $? -eq 1
check "a bad speed is the statistics file's error" \
    test "$(head -n 1 "$work/err.txt")" = "dovin-export: Файл не соответствует файлу статистики!"
check "a bad speed is named by its line, column and text" \
    test "$(sed -n 2p "$work/err.txt")" = "строка 1234, столбец «Скорость»: «12a»"
check "a bad speed leaves the old report" contains "$work/keep.csv" "old report"

# What else an analysis or an open can lack, in a line of its own.
"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 13x 2>"$work/err.txt"
check "a range that is no number is named" contains "$work/err.txt" '--range принимает целое число от 1 до 2147483647 или все, а не "13x"'
"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 15 2>"$work/err.txt"
check "a range beyond the races is named" contains "$work/err.txt" \
    "Нельзя взять последние 15 заездов: в таблице их только 14"
"$export_bin" report "$fixtures/fourteen.csv" "$work/keep.csv" --range 11 2>"$work/err.txt"
check "too few races are named" contains "$work/err.txt" "не меньше 12 заездов, а в диапазоне их 11"
"$export_bin" report "$fixtures/missing.csv" "$work/keep.csv" 2>"$work/err.txt"
check "a missing file is named with its reason" contains "$work/err.txt" "$fixtures/missing.csv: нет такого файла"
"$export_bin" report "$fixtures" "$work/keep.csv" 2>"$work/err.txt"
check "a folder is named with its reason" contains "$work/err.txt" "$fixtures: это папка, а не файл"

"$export_bin" report "$fixtures/fourteen.csv" "$work/no/such/folder/r.csv" 2>"$work/err.txt"
check "a report under a missing folder fails" test $? -eq 1
check "the save error names the file" contains "$work/err.txt" "$work/no/such/folder/r.csv"
check "the save error gives the reason" contains "$work/err.txt" "Не удалось сохранить файл (нет такой папки):"

# Options are checked against the command's row of the table.
"$export_bin" report "$fixtures/fourteen.csv" "$work/never.csv" --drop-empty 2>"$work/err.txt"
check "an option of another command is a usage error" test $? -eq 2
check "the usage error names the option" contains "$work/err.txt" "--drop-empty только для collection"
"$export_bin" report "$fixtures/fourteen.csv" "$work/never.csv" --colour red 2>"$work/err.txt"
check "an unknown option is a usage error" test $? -eq 2
check "the unknown option is named" contains "$work/err.txt" "неизвестный параметр --colour"
"$export_bin" report "$fixtures/fourteen.csv" 2>"$work/err.txt"
check "a missing OUT is a usage error" test $? -eq 2
check "the usage error says what was expected" contains "$work/err.txt" "ожидались команда, STATS и OUT"
check "a refused command writes nothing" test ! -e "$work/never.csv"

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

    run_dovin "$work/bad-speed.csv" "$work/never.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "batch run of a bad speed exits 1" test $? -eq 1
    check "batch run of a bad speed gives the window's message first" \
        test "$(head -n 1 "$work/err.txt")" = "Файл не соответствует файлу статистики!"
    check "batch run of a bad speed names its line, column and text" \
        test "$(sed -n 2p "$work/err.txt")" = "строка 1234, столбец «Скорость»: «12a»"

    run_dovin "$fixtures/fourteen.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "one parameter without a display exits 1" test $? -eq 1
    check "one parameter prints the help message" contains "$work/out.txt" "Пример параметрической строки:"
    check "one parameter prints the example line" contains "$work/out.txt" 'Dovin.exe D:\normal.csv D:\Рекорды.csv IDTSEPN 1'
    check "no display is explained" contains "$work/err.txt" "нет дисплея"

    run_dovin >/dev/null 2>"$work/err.txt"
    check "no parameter without a display exits 1" test $? -eq 1
fi

finish
