#!/usr/bin/env bash
# Command-line checks of the races chosen by source, on a history merged from speeds.csv and the
# downloads of the merge's fixtures (--utc): fourteen game races (28.02.2011 to 04.03.2011),
# three keybr and four Monkeytype results (09.03.2024).
# usage: sources_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
history=$here/../fixtures/history/mixed-sources.csv
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian

selection() {  # selection ARGS...: the summary's "selection" as compact JSON, or "none"
    "$export_bin" summary "$history" "$@" | python3 -c '
import json, sys
s = json.load(sys.stdin).get("selection")
print("none" if s is None else json.dumps(s, ensure_ascii=False, separators=(",", ":")))'
}

check "without --source the summary has no selection" test "$(selection)" = none
check "the game's races" test "$(selection --source game)" = \
    '{"source":"game","from":"28.02.2011","to":"04.03.2011","races":14}'
check "the Monkeytype results" test "$(selection --source=monkeytype)" = \
    '{"source":"monkeytype","from":"09.03.2024","to":"09.03.2024","races":4}'
check "the keybr results" test "$(selection --source keybr)" = \
    '{"source":"keybr","from":"09.03.2024","to":"09.03.2024","races":3}'
# The last day counts back from the source's own latest race, not the history's.
check "--days 1 of the game is its last day" test "$(selection --source game --days 1)" = \
    '{"source":"game","from":"04.03.2011","to":"04.03.2011","races":3}'
check "--days 1 of every source is the history's last day" test "$(selection --days 1)" = \
    '{"from":"09.03.2024","to":"09.03.2024","races":7}'
check "dates apply to the source's races" test "$(selection --source game --from 03.03.2011)" = \
    '{"source":"game","from":"03.03.2011","to":"04.03.2011","races":5}'

# A table of the game's races is the table of a file that holds only them.
head -n 1 "$history" >"$work/game.csv"
grep -a '^r[0-9]' "$history" >>"$work/game.csv"
for table in "periods --by day" hours spread streaks; do
    # shellcheck disable=SC2086
    "$export_bin" $table "$history" "$work/by-source.csv" --source game
    # shellcheck disable=SC2086
    "$export_bin" $table "$work/game.csv" "$work/alone.csv"
    check "$table --source game is the game's file alone" same_bytes "$work/by-source.csv" "$work/alone.csv"
done
# The three sources share out every race of the history.
"$export_bin" summary "$history" >"$work/summary.json"
check "14 + 4 + 3 races in all" python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["races"] == 21' \
    "$work/summary.json"

# A source without races is the empty selection; a source that is none is a usage error.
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
refused 1 streaks "$here/fixtures/speeds.csv" "$work/kept.csv" --source monkeytype
check "a source without races says so" contains "$work/err.txt" "В выбранном промежутке нет ни одного заезда"
refused 1 form "$history" "$work/kept.csv" --source keybr --from 01.01.2025
refused 2 form "$history" "$work/kept.csv" --source Game
check "the usage error names what --source takes" contains "$work/err.txt" "game, monkeytype или keybr"
refused 2 form "$history" "$work/kept.csv" --source ""
refused 2 form "$history" "$work/kept.csv" --source game --source keybr
refused 2 report "$history" "$work/kept.csv" --source game
"$export_bin" summary "$history" --source all >/dev/null 2>&1
check "summary --source all is a usage error" test $? -eq 2
"$export_bin" help milestones | grep -q -- "--source SOURCE"
check "every career command's help names --source" test $? -eq 0

finish
