#!/usr/bin/env bash
# Command-line checks of dovin-export merge: the history written, the lines of counts, the
# errors reported, and the history left untouched by a failure.
# usage: merge_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../fixtures/history
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian

cp "$fixtures/history.csv" "$work/h.csv"
"$export_bin" merge "$work/h.csv" "$fixtures/game-a.csv" "$fixtures/game-b.csv" "$fixtures/monkeytype.csv" \
    "$fixtures/keybr.json" --utc >"$work/out.txt" 2>"$work/err.txt"
check "merge exits 0" test $? -eq 0
check "merge writes the merged history" same_bytes "$work/h.csv" "$fixtures/merged-all-utc.csv"
printf '%s\n' \
    "$fixtures/game-a.csv: статистика игры, 3 заезда: добавлено 3, уже были 0 (из них расходятся 0)" \
    "$fixtures/game-b.csv: статистика игры, 3 заезда: добавлено 1, уже были 2 (из них расходятся 1)" \
    "$fixtures/monkeytype.csv: Monkeytype, 4 результата: добавлено 4, уже были 0 (из них расходятся 0)" \
    "$fixtures/keybr.json: keybr, 3 результата: добавлено 3, уже были 0 (из них расходятся 0)" \
    "Итого в истории: 12 заездов" >"$work/expected-out.txt"
check "merge prints a line per input and the total" same_bytes "$work/out.txt" "$work/expected-out.txt"
check "merge prints no error" test ! -s "$work/err.txt"

# Merging again adds nothing and leaves the same bytes.
"$export_bin" merge "$work/h.csv" "$fixtures/keybr.json" "$fixtures/monkeytype.csv" --utc >"$work/out.txt"
check "a second merge exits 0" test $? -eq 0
check "a second merge changes no byte" same_bytes "$work/h.csv" "$fixtures/merged-all-utc.csv"
check "a second merge counts what was there" contains "$work/out.txt" \
    "keybr, 3 результата: добавлено 0, уже были 3 (из них расходятся 0)"

# A missing history is created; a mode filter counts what it skipped; TZ gives the local time.
TZ=MSK-3 "$export_bin" merge "$work/new.csv" "$fixtures/monkeytype.csv" --mode time/60 >"$work/out.txt"
check "merge --mode exits 0" test $? -eq 0
check "merge --mode counts the skipped results" contains "$work/out.txt" \
    "Monkeytype, 4 результата: добавлено 2, уже были 0 (из них расходятся 0), пропущено 2"
check "merge in local time" contains "$work/new.csv" "65ec8a0f1c2d3e4f5a6b7c01;09.03.2024 19:00:00;60;492;29;5.92"
check "merge --mode leaves the other modes out" test "$(grep -c 'c02\|c03' "$work/new.csv")" -eq 0

# Abandoned tests are no races, whatever the filters; a language keeps its results; the time of
# restarted tests is not the result's.
abandoned=$fixtures/monkeytype-abandoned.csv
"$export_bin" merge "$work/abandoned.csv" "$abandoned" --utc >"$work/out.txt"
check "abandoned tests are counted apart" contains "$work/out.txt" \
    "Monkeytype, 6 результатов: добавлено 4, уже были 0 (из них расходятся 0), прервано 2"
check "abandoned tests are left out" test "$(grep -c 'a2;\|a5;' "$work/abandoned.csv")" -eq 0
check "incompleteTestSeconds changes no time" contains "$work/abandoned.csv" "00000a4;03.07.2024 09:51:40;15;500;0;0.00"
"$export_bin" merge "$work/english.csv" "$abandoned" --utc --language english >"$work/out.txt"
check "merge --language exits 0" test $? -eq 0
check "merge --language counts the other languages as skipped" contains "$work/out.txt" \
    "добавлено 3, уже были 0 (из них расходятся 0), пропущено 1, прервано 2"
check "merge --language leaves the other languages out" test "$(grep -c 'a3;' "$work/english.csv")" -eq 0
"$export_bin" merge "$work/english-60.csv" "$abandoned" --utc --language=english --mode time/60 >"$work/out.txt"
check "merge --language with --mode" contains "$work/out.txt" "добавлено 2, уже были 0 (из них расходятся 0), пропущено 2, прервано 2"
# An abandoned test that an earlier version let into a history stays there.
{ head -n 1 "$fixtures/history.csv"; printf '66a0000000000000000000a2;03.07.2024 09:48:20;21;350;12;9.00\r\n'; } \
    >"$work/old.csv"
"$export_bin" merge "$work/old.csv" "$abandoned" --utc >"$work/out.txt"
check "an abandoned test in the history stays" contains "$work/old.csv" "66a0000000000000000000a2;03.07.2024 09:48:20"
check "the history holds it and the four races" contains "$work/out.txt" "Итого в истории: 5 заездов"
for bad in "" "english 1k" "eng,lish"; do
    cp "$fixtures/history.csv" "$work/keep.csv"
    "$export_bin" merge "$work/keep.csv" "$abandoned" --language "$bad" 2>"$work/err.txt"
    check "--language '$bad' is a usage error" test $? -eq 2
    check "--language '$bad' leaves the history" same_bytes "$work/keep.csv" "$fixtures/history.csv"
done
check "the usage error says what --language takes" contains "$work/err.txt" "название языка Monkeytype"
"$export_bin" help merge | grep -qF -- "--language NAME"
check "merge's help names --language" test $? -eq 0

# A failing input: exit 1, the input and line named, the history untouched.
cp "$fixtures/history.csv" "$work/keep.csv"
printf '[\n{"timeStamp": "2024-03-09T10:00:00Z", "length": 1, "time": 1, "errors": 0, "speed": "fast"}\n]\n' \
    >"$work/bad.json"
"$export_bin" merge "$work/keep.csv" "$fixtures/game-a.csv" "$work/bad.json" --utc >"$work/out.txt" 2>"$work/err.txt"
check "a broken input exits 1" test $? -eq 1
check "the error names the input and its line" contains "$work/err.txt" "bad.json, строка 2: неверный результат keybr"
check "a broken input prints no counts" test ! -s "$work/out.txt"
check "a broken input leaves the history" same_bytes "$work/keep.csv" "$fixtures/history.csv"

printf 'just some notes\n' >"$work/notes.txt"
"$export_bin" merge "$work/keep.csv" "$work/notes.txt" 2>"$work/err.txt"
check "an unrecognised input exits 1" test $? -eq 1
check "an unrecognised input is named" contains "$work/err.txt" "notes.txt: не распознан"
check "an unrecognised input leaves the history" same_bytes "$work/keep.csv" "$fixtures/history.csv"

"$export_bin" merge "$work/keep.csv" "$work/missing.csv" 2>"$work/err.txt"
check "a missing input exits 1" test $? -eq 1
check "a missing input is named" contains "$work/err.txt" "missing.csv: не читается"
mkdir -p "$work/folder.csv"
"$export_bin" merge "$work/keep.csv" "$work/folder.csv" 2>"$work/err.txt"
check "a folder as input exits 1" test $? -eq 1
check "a folder as input is named" contains "$work/err.txt" "folder.csv: не читается"
"$export_bin" merge "$work/folder.csv" "$fixtures/game-a.csv" 2>"$work/err.txt"
check "a folder as the history exits 1" test $? -eq 1
check "a folder as the history is left a folder" test -d "$work/folder.csv"
check "a folder as the history changes no other file" same_bytes "$work/keep.csv" "$fixtures/history.csv"

# Usage errors.
"$export_bin" merge "$work/keep.csv" 2>/dev/null
check "merge without an input exits 2" test $? -eq 2
"$export_bin" merge "$work/keep.csv" "$fixtures/game-a.csv" --range 5 2>/dev/null
check "merge refuses another command's option" test $? -eq 2
"$export_bin" --help | grep -qF "merge HISTORY INPUT... [--utc] [--mode MODE[/MODE2]]"
check "the usage shows merge" test $? -eq 0

finish
