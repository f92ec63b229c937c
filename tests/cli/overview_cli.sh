#!/usr/bin/env bash
# Command-line checks of the progress overview's tables and the summary as JSON: the bytes
# written for a small file worked out by hand, the options, the errors, and no output file
# changed by a failure.
# usage: overview_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
stats=$here/fixtures/speeds.csv
expected=$here/expected
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
keep_file() { printf 'old table\r\n' >"$1"; }

# speeds.csv: fourteen races from 28.02.2011 to 04.03.2011, a date that comes back, a
# speed written "0303", a race of 3700 seconds.
# Every table of the command list, each with its expected bytes.
runs=$(grep -v -e '^#' -e '^$' "$here/table_runs.txt")
while read -r name command args; do
    # shellcheck disable=SC2086 # the options are separate words
    "$export_bin" $command "$stats" "$work/$command.csv" $args
    check "$command $args exits 0" test $? -eq 0
    check "$command $args writes the expected table" same_bytes "$work/$command.csv" "$expected/$name"
done <<<"$runs"

"$export_bin" --help >"$work/help.txt"
check "--help lists summary" grep -q "^ *dovin-export summary STATS" "$work/help.txt"
tables=$(sed -n 's/^ *dovin-export \([a-z]*\) STATS OUT.*/\1/p' "$work/help.txt" | grep -v -x -e report -e collection -e days)
check "--help lists the tables" test -n "$tables"
for command in $tables; do
    check "table $command has an expected table" grep -q "^[^ ]* $command\( \|$\)" <<<"$runs"
done
for command in $(cut -d' ' -f2 <<<"$runs" | sort -u); do
    check "--help lists $command" grep -q -x "$command" <<<"$tables"
done

# speeds-short-dates.csv is speeds.csv with its dates written short ("1.3.2011 9:20"): every
# date a table or the JSON shows is the calendar's, so they are the same bytes; the sessions
# keep the cells as the file writes them.
short=$here/fixtures/speeds-short-dates.csv
for command in form milestones; do
    "$export_bin" $command "$short" "$work/short-$command.csv"
    check "$command of short dates writes the dates in full" same_bytes "$work/short-$command.csv" \
        "$expected/speeds-$command.csv"
done
"$export_bin" summary "$stats" >"$work/full.json"
"$export_bin" summary "$short" >"$work/short.json"
check "summary of short dates writes bestDate in full" same_bytes "$work/short.json" "$work/full.json"
"$export_bin" sessions "$short" "$work/short-sessions.csv"
check "sessions keep the short date-times" contains "$work/short-sessions.csv" "2;1.3.2011 10:00;1.3.2011 10:10;"

# The range: the last 12 races leave out the two first days' races.
"$export_bin" streaks "$stats" "$work/s12.csv" --range 12
check "streaks --range 12 counts the days of the range" contains "$work/s12.csv" \
    "$(printf '%s' 'Дней с заездами;4;01.03.2011;04.03.2011' | iconv -f utf-8 -t cp1251)"

# Bad option values are usage errors that write nothing.
for bad in "sessions --gap 0" "sessions --gap 1441" "sessions --gap 30m" "distribution --bin 0" \
    "distribution --bin 1001" "periods --by quarter" "form --gap 5" "hours --bin 5" \
    "streaks --goal-minutes 0" "streaks --goal-minutes 1441" "streaks --goal-races 100001" \
    "streaks --goal-races 0" "streaks --goal-minutes 20m" "streaks --goal-minutes 20 --goal-races 5" \
    "form --goal-minutes 20"; do
    # shellcheck disable=SC2086
    set -- $bad
    command=$1
    shift
    "$export_bin" "$command" "$stats" "$work/never.csv" "$@" 2>"$work/err.txt"
    check "$bad is refused as a usage error" test $? -eq 2
    check "$bad names the option" contains "$work/err.txt" "${1}"
    check "$bad writes nothing" test ! -e "$work/never.csv"
done

# The goal's options are checked before any file is read: a missing file is not even opened.
"$export_bin" streaks "$work/missing.csv" "$work/never.csv" --goal-races=5 --goal-minutes=5 2>"$work/err.txt"
check "both goals are a usage error before the file is read" test $? -eq 2
check "both goals are named" contains "$work/err.txt" "--goal-minutes и --goal-races не сочетаются"

# A failed analysis writes nothing and keeps the old file.
keep_file "$work/keep.csv"
"$export_bin" periods "$stats" "$work/keep.csv" --range 15 2>"$work/err.txt"
check "a range beyond the races fails" test $? -eq 1
check "the failure is the analysis's" contains "$work/err.txt" "Файл не соответствует файлу статистики!"
check "a failed table leaves the old file" contains "$work/keep.csv" "old table"
"$export_bin" milestones "$here/fixtures/speeds-bad-errors.csv" "$work/keep.csv" 2>"$work/err.txt"
check "a bad cell in the range fails" test $? -eq 1
check "the bad cell is named" contains "$work/err.txt" "«x»"
check "a failed table keeps the old file" contains "$work/keep.csv" "old table"

"$export_bin" summary "$stats" --range 15 >"$work/none.json" 2>/dev/null
check "a failed summary exits 1" test $? -eq 1
check "a failed summary prints nothing" test ! -s "$work/none.json"

# The summary's figures are the records report's, its form rows the form table's.
"$export_bin" summary "$stats" >"$work/summary.json"
check "summary exits 0" test $? -eq 0
"$export_bin" report "$stats" "$work/report.csv"
check "the JSON carries the report's figures and the form table" python3 - "$work/summary.json" \
    "$work/report.csv" "$work/form.csv" <<'PY'
import json, sys
summary = json.load(open(sys.argv[1], encoding="utf-8"))
lines = open(sys.argv[2], encoding="cp1251", newline="").read().split("\r\n")
figures = lines[lines.index("") + 1:-1]
value = lambda i: (figures[i].split(": ", 1)[1] if ": " in figures[i] else figures[i].rsplit(" ", 1)[1]).strip()
number = lambda text: float(text.replace(",", "."))
assert summary["races"] == int(value(0))
assert summary["time"] == value(1)
assert summary["timeSeconds"] == 4495
assert summary["averageSpeed"] == number(value(2))
assert figures[3].startswith("Выходов за %d:" % summary["exitsOverThreshold"]["threshold"])
assert summary["exitsOverThreshold"]["count"] == int(value(3))
assert summary["rank"] == figures[5].split(": ", 1)[1].strip()
assert summary["averageErrorPercent"] == number(value(6))
assert summary["totalErrors"] == int(value(7))
share = summary["zeroErrorRaces"]
assert "%d (%.2f%%)" % (share["count"], share["percent"]) == value(8).replace(",", ".")
assert summary["records"] == int(value(12)) == 3
assert summary["largestJump"] == int(value(13))
assert summary["growth"] == number(value(16))
assert summary["upperCriticalSpeed"] == number(value(17))
form = [line.split(";") for line in open(sys.argv[3], encoding="cp1251", newline="").read().split("\r\n")[1:-1]]
assert [row["window"] for row in summary["form"]] == [cells[0] for cells in form]
assert [row["races"] for row in summary["form"]] == [int(cells[1]) for cells in form]
assert summary["form"][0]["bestFirstRace"] == 4 and summary["form"][0]["bestDate"] == "04.03.2011"
PY

finish
