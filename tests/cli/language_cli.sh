#!/usr/bin/env bash
# The language of dovin-export and of dovin's batch run: messages, reports and help in English
# under an English locale and in Russian under a Russian one, C or none; the files and the
# tables on standard output the same bytes in every language.
# usage: language_cli.sh DOVIN_EXPORT [DOVIN]
set -u
export_bin=$1
dovin_bin=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
expected=$here/expected
history=$here/../fixtures/history
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"

# Every command that writes a table, in both languages: the same file, the same standard output.
runs=("report" "collection" "days" "collection --drop-empty --range 13" "report --columns SE")
while read -r file run; do
    [ -z "$file" ] || [ "${file:0:1}" = "#" ] || runs+=("$run")
done <"$here/table_runs.txt"
for run in "${runs[@]}"; do
    read -ra words <<<"$run"
    for language in russian english; do
        speak "$language"
        "$export_bin" "${words[0]}" "$fixtures/speeds.csv" "$work/$language.csv" "${words[@]:1}"
        check "$run exits 0 in $language" test $? -eq 0
        "$export_bin" "${words[0]}" "$fixtures/speeds.csv" - "${words[@]:1}" >"$work/$language.out"
    done
    check "$run writes the same file in both languages" same_bytes "$work/russian.csv" "$work/english.csv"
    check "$run prints the same table in both languages" same_bytes "$work/russian.out" "$work/english.out"
    check "$run prints the table it writes" same_bytes "$work/english.csv" "$work/english.out"
done
for language in russian english; do
    speak "$language"
    "$export_bin" summary "$fixtures/speeds.csv" >"$work/summary-$language.json"
done
check "summary prints the same JSON in both languages" same_bytes "$work/summary-russian.json" \
    "$work/summary-english.json"
speak english
"$export_bin" periods "$fixtures/speeds.csv" "$work/periods.csv"
check "an English run writes the Russian headers of the expected file" same_bytes "$work/periods.csv" \
    "$expected/speeds-periods.csv"

# The environment decides: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
while read -r language setting; do
    # shellcheck disable=SC2086
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $setting "$export_bin" report "$work/missing.csv" \
        "$work/never.csv" 2>"$work/err.txt"
    if [ "$language" = english ]; then
        check "$setting speaks English" contains "$work/err.txt" "dovin-export: The file is not a statistics file!"
    else
        check "$setting speaks Russian" contains "$work/err.txt" "dovin-export: Файл не соответствует файлу статистики!"
    fi
done <<'CASES'
english LANGUAGE=en
english LANGUAGE=en_GB:ru
english LC_ALL=en_US.UTF-8
english LANG=de_DE.UTF-8
english LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8
russian LANGUAGE=ru LC_ALL=en_US.UTF-8
russian LC_ALL=C
russian LANG=ru_RU.UTF-8
russian LANG=C.UTF-8
russian LANG=
CASES

# Messages: errors with their lines, the merge's counts, the check's report.
printf 'ID;Date\r\n1;01.01.2020 10:00:00;30;12a;1;0.5\r\n' >"$work/bad.csv"
while read -r language; do
    speak "$language"
    "$export_bin" report "$fixtures/speeds.csv" "$work/never.csv" --range 100 2>"$work/range-$language.txt"
    check "a range too long exits 1 in $language" test $? -eq 1
    cp "$history/history.csv" "$work/h-$language.csv"
    "$export_bin" merge "$work/h-$language.csv" "$history/game-a.csv" "$history/monkeytype.csv" --utc \
        >"$work/merge-$language.txt"
    check "merge exits 0 in $language" test $? -eq 0
    "$export_bin" check "$work/bad.csv" >"$work/check-$language.txt"
    check "check of a bad line exits 1 in $language" test $? -eq 1
    "$export_bin" merge "$work/h-$language.csv" "$work/bad.csv" 2>"$work/merge-err-$language.txt"
    check "merge of a bad line exits 1 in $language" test $? -eq 1
done <<'LANGUAGES'
russian
english
LANGUAGES
check "the range error in Russian" contains "$work/range-russian.txt" \
    "Нельзя взять последние 100 заездов: в таблице их только 14"
check "the range error in English" contains "$work/range-english.txt" \
    "Cannot take the last 100 races: the table holds only 14"
check "the merge's counts in Russian" contains "$work/merge-russian.txt" \
    "game-a.csv: статистика игры, 3 заезда: добавлено 3, уже были 0 (из них расходятся 0)"
check "the merge's counts in English" contains "$work/merge-english.txt" \
    "game-a.csv: game statistics, 3 races: added 3, already there 0 (of them differing 0)"
check "the merge's results in English" contains "$work/merge-english.txt" \
    "monkeytype.csv: Monkeytype, 4 results: added 4"
check "the merge's total in Russian" contains "$work/merge-russian.txt" "Итого в истории: 8 заездов"
check "the merge's total in English" contains "$work/merge-english.txt" "In the history: 8 races"
check "the histories merged alike" same_bytes "$work/h-russian.csv" "$work/h-english.csv"
check "the check's report in Russian" contains "$work/check-russian.txt" \
    "Заездов: 1; не читаются: 1, повторы ID: 0, не по порядку дат: 0"
check "the check's report in English" contains "$work/check-english.txt" \
    "Races: 1; unreadable: 1, repeated IDs: 0, out of date order: 0"
# The English quotes are the message's own.
# shellcheck disable=SC1111
check "the check's line in English" contains "$work/check-english.txt" \
    "bad.csv, line 2: unreadable field “Speed”: “12a”"
# shellcheck disable=SC1111
check "the merge's refusal in English" contains "$work/merge-err-english.txt" \
    "dovin-export: $work/bad.csv, line 2: unreadable field “Speed”: “12a”"
check "the merge's refusal in Russian" contains "$work/merge-err-russian.txt" \
    "dovin-export: $work/bad.csv, строка 2: не читается поле «Скорость»: «12a»"

# Help and usage errors, which keep exit status 2 in both languages.
while IFS='|' read -r language args first_line; do
    speak "$language"
    read -ra words <<<"$args"
    "$export_bin" "${words[@]}" >"$work/help.txt" 2>&1
    status=$?
    case $args in
        *help*) check "$args exits 0 in $language" test $status -eq 0 ;;
        *) check "$args is a usage error in $language" test $status -eq 2 ;;
    esac
    check "$args begins as it should in $language" test "$(head -n 1 "$work/help.txt")" = "$first_line"
done <<'CASES'
russian|--help|использование: dovin-export report STATS OUT [--range N] [--columns LETTERS]
english|--help|usage: dovin-export report STATS OUT [--range N] [--columns LETTERS]
russian|help days|использование: dovin-export days STATS OUT [--range N]
english|days --help|usage: dovin-export days STATS OUT [--range N]
russian|report a b --colour=red|dovin-export: неизвестный параметр --colour
english|report a b --colour=red|dovin-export: unknown option --colour
russian|sessions a b --gap 0|dovin-export: --gap принимает целое число от 1 до 1440, а не "0"
english|sessions a b --gap 0|dovin-export: --gap takes an integer from 1 to 1440, not "0"
russian|nothing|dovin-export: неизвестная команда nothing
english|nothing|dovin-export: unknown command nothing
russian|form a b --days 3 --from 01.01.2020|dovin-export: --days не сочетается с --from и --to
english|form a b --days 3 --from 01.01.2020|dovin-export: --days goes without --from and --to
CASES
speak russian
"$export_bin" --help >"$work/help.txt"
check "the Russian help lines the synopses up under the first" \
    grep -qx '               dovin-export collection STATS OUT \[--range N\] \[--drop-empty\]' "$work/help.txt"
check "the Russian help describes a table in Russian" \
    grep -q '^  form  *текущая форма: средние последних заездов' "$work/help.txt"
check "the Russian help explains the conventions" contains "$work/help.txt" \
    "использование одной команды; dovin-export --version показывает версию."
speak english
"$export_bin" --help >"$work/help.txt"
check "the English help describes a table in English" \
    grep -q '^  form  *recent form: the means of the last 10 to 100000 races' "$work/help.txt"
check "the English help explains the conventions" contains "$work/help.txt" "dovin-export --version shows the version."
check "the English help has no Russian word" test -z "$(grep "[а-яА-Я]" "$work/help.txt")"
"$export_bin" report a b --range x 2>"$work/err.txt"
check "an English usage error shows the English usage line" \
    test "$(sed -n 2p "$work/err.txt")" = "usage: dovin-export report STATS OUT [--range N] [--columns LETTERS]"

if [ -n "$dovin_bin" ]; then
    run_dovin() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dovin_bin" "$@"; }
    speak english
    run_dovin "$fixtures/fourteen.csv" "$work/batch-en.csv" IDTSEPN 1 >"$work/out.txt"
    check "an English batch run exits 0" test $? -eq 0
    check "an English batch run confirms in English" contains "$work/out.txt" "The records table is saved at:"
    check "an English batch run says it is done in English" contains "$work/out.txt" \
        "The records are extracted. The finished file is at:"
    check "an English batch run writes the Russian report" same_bytes "$work/batch-en.csv" \
        "$expected/fourteen-report.csv"
    run_dovin "$fixtures/fourteen.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "one parameter prints the English help message" contains "$work/out.txt" "An example of a parameter line:"
    check "no display is explained in English" contains "$work/err.txt" "dovin: no display to show the window on"
    printf 'ID;Date;Time;Speed;Errors;Percent\r\n' >"$work/empty.csv"
    run_dovin "$work/empty.csv" "$work/never.csv" 2>"$work/err.txt"
    check "a failed English batch run exits 1" test $? -eq 1
    check "a failed English batch run says why in English" contains "$work/err.txt" \
        "The file is not a statistics file!"
    speak russian
    run_dovin "$fixtures/fourteen.csv" >"$work/out.txt" 2>"$work/err.txt"
    check "no display is explained in Russian" contains "$work/err.txt" "dovin: нет дисплея, на котором показать окно"
fi

finish
