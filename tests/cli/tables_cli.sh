#!/usr/bin/env bash
# Command-line checks of the speed collection and daily activity exports: the bytes
# written, the errors reported, and no output file changed by a failure.
# usage: tables_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
expected=$here/expected
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
keep_file() { printf 'old table\r\n' >"$1"; }

# The collection lists every speed of the span and counts races outside the range too.
"$export_bin" collection "$fixtures/speeds.csv" "$work/c.csv"
check "collection exits 0" test $? -eq 0
check "collection writes the expected table" same_bytes "$work/c.csv" "$expected/speeds-collection.csv"

"$export_bin" collection "$fixtures/speeds.csv" "$work/c13.csv" --range 13 --drop-empty
check "collection --range 13 --drop-empty exits 0" test $? -eq 0
check "collection --drop-empty leaves out unreached speeds" same_bytes "$work/c13.csv" \
    "$expected/speeds-collection-13-drop-empty.csv"

"$export_bin" days "$fixtures/speeds.csv" "$work/d.csv"
check "days exits 0" test $? -eq 0
check "days writes the expected table" same_bytes "$work/d.csv" "$expected/speeds-days.csv"

"$export_bin" days "$fixtures/speeds.csv" "$work/d12.csv" --range 12
check "days --range 12 starts in the middle of a day" same_bytes "$work/d12.csv" "$expected/speeds-days-12.csv"

# An errors cell that is no integer, in a race before the range: the analysis of the
# last 13 races succeeds, the collection (which counts every race) fails.
keep_file "$work/keep.csv"
"$export_bin" collection "$fixtures/speeds-bad-errors.csv" "$work/keep.csv" --range 13 2>"$work/err.txt"
check "collection with a bad errors cell exits 1" test $? -eq 1
check "collection names the bad cell" contains "$work/err.txt" "'x' не является допустимым целым числом"
check "a failed collection leaves the old file" contains "$work/keep.csv" "old table"

"$export_bin" days "$fixtures/speeds-bad-errors.csv" "$work/d13.csv" --range 13
check "days never read the race before the range" test $? -eq 0

"$export_bin" days "$fixtures/speeds-bad-errors.csv" "$work/keep.csv" 2>"$work/err.txt"
check "days over a range with a bad cell exit 1" test $? -eq 1
check "the failed analysis is reported" contains "$work/err.txt" "Файл не соответствует файлу статистики!"
check "failed days leave the old file" contains "$work/keep.csv" "old table"

"$export_bin" days "$fixtures/speeds.csv" "$work/keep.csv" --range 15 2>/dev/null
check "a range beyond the races fails" test $? -eq 1
check "a range beyond the races leaves the old file" contains "$work/keep.csv" "old table"

"$export_bin" collection "$fixtures/speeds.csv" "$work/no/such/folder/c.csv" 2>"$work/err.txt"
check "a collection under a missing folder fails" test $? -eq 1
check "the save error names the file" contains "$work/err.txt" "$work/no/such/folder/c.csv"

"$export_bin" days "$fixtures/speeds.csv" "$work/never.csv" --drop-empty 2>/dev/null
check "--drop-empty is refused for days" test $? -eq 2
check "a refused command writes nothing" test ! -e "$work/never.csv"

finish
