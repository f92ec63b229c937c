#!/usr/bin/env bash
# Command-line conventions of dovin-export: checked option values, --name=value, --, "-" for
# standard output, --version, per-command help, exit status 2 with a short usage error, and
# saves through links and pipes.
# usage: conventions_cli.sh DOVIN_EXPORT VERSION
set -u
export_bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # absolute: one check runs in another folder
version=$2
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
expected=$here/expected
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
line_count() { test "$(wc -l <"$1")" -eq "$2"; }

# Values that do not fit are refused before any file is read: the statistics file named is
# missing, so an exit status 2 without the open's error shows that nothing was opened.
while read -r option value usage; do
    "$export_bin" report "$fixtures/missing.csv" "$work/never.csv" "$option" "$value" 2>"$work/err.txt"
    check "$option '$value' is a usage error" test $? -eq 2
    check "$option '$value' is named with its value" contains "$work/err.txt" "$option принимает"
    check "$option '$value' names the value" contains "$work/err.txt" "а не \"$value\""
    check "$option '$value' opens no file" test "$(grep -c 'Файл не соответствует' "$work/err.txt")" -eq 0
    check "$option '$value' prints one line and the usage line" line_count "$work/err.txt" 2
    check "$option '$value' shows the command's usage line" \
        test "$(sed -n 2p "$work/err.txt")" = "$usage"
done <<'LIST'
--range abc использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--range 0 использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--range -5 использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--range 12.5 использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--range 2147483648 использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--columns IDX использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
--columns 1 использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
LIST
check "no refused command wrote its output" test ! -e "$work/never.csv"

# Numbers beyond what the program holds are usage errors too, for every option that takes one.
while read -r command option value; do
    "$export_bin" $command "$fixtures/missing.csv" "$work/never.csv" "$option" "$value" 2>"$work/err.txt"
    check "$command $option $value is a usage error" test $? -eq 2
    check "$command $option $value opens no file" test "$(grep -c 'Файл не соответствует' "$work/err.txt")" -eq 0
done <<'LIST'
sessions --gap 99999999999999999999
warmup --gap -99999999999999999999
distribution --bin 9223372036854775808
form --days 99999999999999999999
periods --range 99999999999999999999
LIST
check "no refused command wrote its output" test ! -e "$work/never.csv"

"$export_bin" summary "$fixtures/missing.csv" --range=-5 2>"$work/err.txt"
check "summary --range=-5 is a usage error" test $? -eq 2
check "summary's usage line follows" contains "$work/err.txt" "использование: dovin-export summary STATS [--range N]"

"$export_bin" report "$fixtures/fourteen.csv" "$work/twice.csv" --range 13 --range=14 2>"$work/err.txt"
check "a repeated option is a usage error" test $? -eq 2
check "the repeated option is named" contains "$work/err.txt" "--range задан больше одного раза"
"$export_bin" collection "$fixtures/speeds.csv" "$work/twice.csv" --drop-empty=yes 2>"$work/err.txt"
check "a flag with a value is a usage error" test $? -eq 2
"$export_bin" frobnicate 2>"$work/err.txt"
check "an unknown command is a usage error" test $? -eq 2
check "an unknown command points to the whole help" contains "$work/err.txt" "dovin-export --help перечисляет команды"
check "a usage error is short" line_count "$work/err.txt" 2
check "a refused command wrote nothing" test ! -e "$work/twice.csv"

# Accepted forms: "все", the letters in either case, --name=value.
"$export_bin" report "$fixtures/fourteen.csv" "$work/all.csv" --range все
check "--range все exits 0" test $? -eq 0
check "--range все analyses all races" same_bytes "$work/all.csv" "$expected/fourteen-report.csv"
"$export_bin" report "$fixtures/fourteen.csv" "$work/joined.csv" --range=14 --columns=idtsep
check "--name=value and lower-case letters exit 0" test $? -eq 0
check "lower-case letters choose the same columns" same_bytes "$work/joined.csv" "$expected/fourteen-report.csv"
"$export_bin" report "$fixtures/fourteen.csv" "$work/numbers.csv" --columns=
check "no letters keep only the race numbers" same_bytes "$work/numbers.csv" \
    "$expected/fourteen-report-race-numbers.csv"

# "--" ends the options: a file whose name begins with "-".
cp "$fixtures/fourteen.csv" "$work/-fourteen.csv"
(cd "$work" && "$export_bin" report -- -fourteen.csv -out.csv)
check "after -- a name beginning with - is a file" same_bytes "$work/-out.csv" "$expected/fourteen-report.csv"

# "-" writes the bytes to standard output; nothing else goes there.
while read -r command out; do
    "$export_bin" $command "$fixtures/speeds.csv" "$work/$command.csv"
    "$export_bin" $command "$fixtures/speeds.csv" - >"$work/$command-stdout.csv"
    check "$command - exits 0" test $? -eq 0
    check "$command - writes the file's bytes to standard output" same_bytes "$work/$command-stdout.csv" \
        "$work/$command.csv"
    check "$command - creates no file named -" test ! -e "$work/-"
done <<'LIST'
report
collection
days
form
LIST
"$export_bin" report "$fixtures/fourteen.csv" - | cat >"$work/piped.csv"
check "report - into a pipe" same_bytes "$work/piped.csv" "$expected/fourteen-report.csv"

# /dev/stdout stays what it is: a pipe is written, not replaced.
"$export_bin" report "$fixtures/fourteen.csv" /dev/stdout | cat >"$work/dev-stdout.csv"
check "report /dev/stdout into a pipe" same_bytes "$work/dev-stdout.csv" "$expected/fourteen-report.csv"
"$export_bin" report "$fixtures/fourteen.csv" /dev/null
check "report /dev/null exits 0" test $? -eq 0
check "/dev/null stays a device" test -c /dev/null

# A link stays a link; the file it names takes the report.
mkdir "$work/reports"
printf 'old report\r\n' >"$work/reports/real.csv"
ln -s reports/real.csv "$work/link.csv"
"$export_bin" report "$fixtures/fourteen.csv" "$work/link.csv"
check "a save through a link exits 0" test $? -eq 0
check "the link stays a link" test -L "$work/link.csv"
check "the link's file takes the report" same_bytes "$work/reports/real.csv" "$expected/fourteen-report.csv"
ln -s reports/new.csv "$work/dangling.csv"
"$export_bin" report "$fixtures/fourteen.csv" "$work/dangling.csv"
check "a dangling link creates its file" same_bytes "$work/reports/new.csv" "$expected/fourteen-report.csv"
check "the dangling link stays a link" test -L "$work/dangling.csv"

# A standard output that takes nothing (a full disk) fails the command that prints to it.
"$export_bin" summary "$fixtures/speeds.csv" >/dev/full 2>"$work/err.txt"
check "summary into a full standard output exits 1" test $? -eq 1
check "summary says it could not write" contains "$work/err.txt" "не удалось записать в стандартный вывод"
"$export_bin" report "$fixtures/speeds.csv" - >/dev/full 2>"$work/err.txt"
check "report - into a full standard output exits 1" test $? -eq 1
"$export_bin" merge "$work/history.csv" "$fixtures/speeds.csv" >/dev/full 2>"$work/err.txt"
check "merge into a full standard output exits 1" test $? -eq 1
check "merge says its history is saved but its counts could not be written" \
    contains "$work/err.txt" "история сохранена, но её счёт не удалось записать в стандартный вывод"
check "merge saved its history all the same" test -s "$work/history.csv"
for asked in --version --help "help report"; do
    "$export_bin" $asked >/dev/full 2>/dev/null
    check "$asked into a full standard output exits 1" test $? -eq 1
done

# --version and help.
"$export_bin" --version >"$work/version.txt"
check "--version exits 0" test $? -eq 0
check "--version prints the name and the version" test "$(cat "$work/version.txt")" = "dovin-export $version"

"$export_bin" help sessions >"$work/help-sessions.txt"
check "help sessions exits 0" test $? -eq 0
"$export_bin" sessions --help >"$work/sessions-help.txt"
check "sessions --help exits 0" test $? -eq 0
check "help COMMAND and COMMAND --help agree" same_bytes "$work/help-sessions.txt" "$work/sessions-help.txt"
check "a command's help starts with its usage line" \
    test "$(head -n 1 "$work/help-sessions.txt")" = "использование: dovin-export sessions STATS OUT [--range N] [--gap MINUTES] [--unit cpm|wpm|cps] [--source SOURCE] [--from DATE] [--to DATE] [--days N]"
check "a command's help lists its options" contains "$work/help-sessions.txt" "--gap MINUTES"
check "a command's help leaves out the other commands" \
    test "$(grep -c 'collection\|--drop-empty' "$work/help-sessions.txt")" -eq 0
"$export_bin" help nothing 2>"$work/err.txt"
check "help for an unknown command is a usage error" test $? -eq 2

"$export_bin" --help >"$work/help.txt"
check "--help exits 0" test $? -eq 0
check "--help lists every command" contains "$work/help.txt" "dovin-export collection STATS OUT"
check "--help explains the conventions" contains "$work/help.txt" "dovin-export --version"

finish
