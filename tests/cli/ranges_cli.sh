#!/usr/bin/env bash
# Command-line checks of the races chosen by date, the eras and the comparison, on
# speeds.csv: fourteen races from 28.02.2011 23:50 to 04.03.2011 11:10.
# usage: ranges_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
stats=$here/fixtures/speeds.csv
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
utf8() { iconv -f cp1251 -t utf-8 "$1"; }
table_is() {  # table_is FILE EXPECTED_UTF8_LINES...: the file's lines, CR LF and Windows-1251
    local expected=$work/expected.csv
    local file=$1
    shift
    printf '%s\r\n' "$@" | iconv -f utf-8 -t cp1251 >"$expected"
    cmp -s "$file" "$expected"
}

# One race left: the spread of a single value.
"$export_bin" spread "$stats" "$work/one.csv" --from 28.02.2011 --to 2011-02-28
check "a day of one race exits 0" test $? -eq 0
check "a day of one race: its spread" table_is "$work/one.csv" \
    "Показатель;Скорость;% ошибок" "Минимум;303;4,50" "P10;303;4,50" "P25;303;4,50" "Медиана;303;4,50" \
    "P75;303;4,50" "P90;303;4,50" "Максимум;303;4,50" "Среднее;303,00;4,50" \
    "Стандартное отклонение;0,00;0,00" "Коэффициент вариации, %;0,00;0,00"

# The last day: 04.03.2011 holds r12 to r14 (303, 303, 300; 3, 1, 1.5 %; 179 s).
"$export_bin" periods "$stats" "$work/last.csv" --by day --days 1
check "--days 1 is the latest race date" table_is "$work/last.csv" \
    "Период;Начало;Заездов;Чистое время;Ср Скорость;Max Скорости;Ср % ошибок;Рекордов;Дней с заездами;Время в сек" \
    "04.03.2011;04.03.2011;3;2 м 59 с;302,00;303;1,83;0;1;179"

# A range whose ends fall on days without races keeps the days with races between them.
"$export_bin" periods "$stats" "$work/all-days.csv" --by day
"$export_bin" periods "$stats" "$work/some-days.csv" --by day --from 27.02.2011 --to=01.03.2011
check "a range between days without races" same_bytes "$work/some-days.csv" <(head -n 3 "$work/all-days.csv")
"$export_bin" periods "$stats" "$work/wide.csv" --by day --from 01.01.2000 --to 31.12.2030
check "a range around every race is every race" same_bytes "$work/wide.csv" "$work/all-days.csv"

# Eras: unsorted boundaries, one given twice (its first name stays).
"$export_bin" periods "$stats" "$work/eras.csv" --by era --at "03.03.2011=Поздние,01.03.2011,2011-03-03=Повтор"
check "eras exit 0" test $? -eq 0
check "eras: named and ordered" test "$(utf8 "$work/eras.csv" | cut -d';' -f1-3 | tr -d '\r' | tr '\n' '|')" = \
    "Период;Начало;Заездов|до 01.03.2011;28.02.2011;1|с 01.03.2011;01.03.2011;8|Поздние;03.03.2011;5|"

# Stretches may overlap; each is counted alone.
"$export_bin" compare "$stats" "$work/compare.csv" --a 01.03.2011..02.03.2011 --b=02.03.2011..
check "compare exits 0" test $? -eq 0
check "compare: overlapping stretches" contains "$work/compare.csv" "$(printf 'Заездов;8;9;1;;\r' | iconv -f utf-8 -t cp1251)"
# The five days' sums of the deviations from 302.5 are 0.5, −4, 4, 1, −1.5, their squares 35.5 in all:
# SE = √(5/4 · 35.5) / 14 = 0.4758 on each side, so 1.96 · √2 · 0.4758 = 1.32.
"$export_bin" compare "$stats" "$work/compare-all.csv" --a .. --b ..
check "compare: a stretch against itself differs by nothing" \
    contains "$work/compare-all.csv" "$(printf 'Ср Скорость;302,50;302,50;0,00;-1,32;1,32\r' | iconv -f utf-8 -t cp1251)"

# The summary names its selection; the form rows are those of the selection.
"$export_bin" summary "$stats" --days 1 >"$work/summary.json"
check "summary --days 1 names the selection" python3 -c '
import json, sys
s = json.load(open(sys.argv[1], encoding="utf-8"))
assert s["selection"] == {"from": "04.03.2011", "to": "04.03.2011", "races": 3}, s["selection"]
assert s["form"][-1]["races"] == 3, s["form"]
assert s["races"] == 14
' "$work/summary.json"

# Failures: nothing written, the old file kept.
keep() { printf 'old table\r\n' >"$work/kept.csv"; }
refused() {  # refused STATUS ARGS...: exits STATUS and leaves the old file
    local status=$1
    shift
    keep
    "$export_bin" "$@" 2>"$work/err.txt"
    local got=$?
    check "$* exits $status" test "$got" -eq "$status" &&
        check "$* keeps the old file" test "$(cat "$work/kept.csv")" = "$(printf 'old table\r')"
}
refused 1 compare "$stats" "$work/kept.csv"  # the 30 days before the last 30 hold no race
check "the empty stretch is named" contains "$work/err.txt" "В промежутке A нет ни одного заезда"
refused 1 form "$stats" "$work/kept.csv" --from 05.03.2011
check "an empty selection says so" contains "$work/err.txt" "В выбранном промежутке нет ни одного заезда"
refused 2 form "$stats" "$work/kept.csv" --from 31.02.2011
refused 2 form "$stats" "$work/kept.csv" --from 1.3.2011
refused 2 form "$stats" "$work/kept.csv" --from 02.03.2011 --to 01.03.2011
refused 2 form "$stats" "$work/kept.csv" --days 3 --to 01.03.2011
refused 2 form "$stats" "$work/kept.csv" --days 0
refused 2 periods "$stats" "$work/kept.csv" --by era
refused 2 periods "$stats" "$work/kept.csv" --at 01.03.2011
refused 2 periods "$stats" "$work/kept.csv" --by era --at "01.03.2011=a;b"
refused 2 compare "$stats" "$work/kept.csv" --a ..
refused 2 compare "$stats" "$work/kept.csv" --a 01.03.2011 --b ..
refused 2 compare "$stats" "$work/kept.csv" --a 02.03.2011..01.03.2011 --b ..
# Usage errors come before the file is read.
refused 2 form /nonexistent/stats.csv "$work/kept.csv" --days 1 --from 01.03.2011
check "a usage error names the command" contains "$work/err.txt" "dovin-export form STATS OUT"

finish
