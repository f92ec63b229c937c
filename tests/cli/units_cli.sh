#!/usr/bin/env bash
# Speeds in words a minute (--unit wpm) and characters a second (--unit cps): every speed a
# table or the summary writes is the characters-a-minute figure divided by 5 or 60 with two
# decimals, within the rounding of the characters-a-minute text; every other cell is the same
# bytes. --unit cpm writes today's bytes; another unit is a usage error.
# usage: units_cli.sh DOVIN_EXPORT SAMPLES_DIR
set -u
export LC_ALL=C
export_bin=$1
stats=$2/normal.csv
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"

# same_but_speeds CPM OTHER PER SPEED: OTHER has CPM's lines and cells; where the awk condition
# SPEED holds for line r and field c, the cell is a speed: empty where CPM's is, else
# "D,DD" within 0.005 of CPM's number / PER, plus the half unit of CPM's last decimal / PER.
same_but_speeds() {
    awk -F';' -v per="$3" '
        function abs(x) { return x < 0 ? -x : x }
        function near(cpm, text,   d, x, y, tol) {
            if (cpm == "") return text == ""
            if (text !~ /^-?[0-9]+,[0-9][0-9]$/) return 0
            d = index(cpm, ",") ? length(cpm) - index(cpm, ",") : 0
            x = cpm; sub(/,/, ".", x); y = text; sub(/,/, ".", y)
            tol = 0.005 + (d > 0 ? 0.5 / (10 ^ d) / per : 0) + 1e-9
            return abs(y - x / per) <= tol
        }
        { sub(/\r$/, "") }
        FNR == NR { line[FNR] = $0; lines = FNR; next }
        {
            r = FNR
            n = split(line[r], cpm, ";")
            if (n != NF) { print "line " r ": " NF " cells, not " n; bad = 1; next }
            for (c = 1; c <= NF; ++c) {
                speed = ('"$4"')
                if (speed ? !near(cpm[c], $c) : $c != cpm[c]) {
                    print "line " r " cell " c ": \"" $c "\" against \"" cpm[c] "\""
                    bad = 1
                }
            }
        }
        END { if (FNR != lines) { print FNR " lines, not " lines; bad = 1 } exit bad }
    ' "$1" "$2"
}

# The same for the summary's JSON, one key a line: the keys named in SPEEDKEYS are speeds.
same_json_but_speeds() {
    awk -v per="$3" -v keys="$4" '
        function abs(x) { return x < 0 ? -x : x }
        BEGIN { n = split(keys, k, " "); for (i = 1; i <= n; ++i) speed["\"" k[i] "\":"] = 1 }
        FNR == NR { line[FNR] = $0; lines = FNR; next }
        {
            r = FNR
            split(line[r], a, " +"); split($0, b, " +")
            key = b[2]; cpm = a[3]; text = b[3]; sub(/,$/, "", cpm); sub(/,$/, "", text)
            if (!(key in speed) || cpm == "null" || cpm == "{") {
                if ($0 != line[r]) { print "line " r ": " $0 " against " line[r]; bad = 1 }
                next
            }
            d = index(cpm, ".") ? length(cpm) - index(cpm, ".") : 0
            tol = 0.005 + (d > 0 ? 0.5 / (10 ^ d) / per : 0) + 1e-9
            if (a[2] != key || abs(text - cpm / per) > tol) { print "line " r ": " $0 " against " line[r]; bad = 1 }
        }
        END { if (FNR != lines) { print FNR " lines, not " lines; bad = 1 } exit bad }
    ' "$1" "$2"
}

# The tables: the command, its options in cpm, wpm and cps, and where its speeds stand (r the
# line from 1 with the header, c the cell from 1). The distribution's width is read in the unit.
# The compare table's lines 7 to 15 are its mean, median, P10, P90, deviation, maximum, the
# error percentage (not a speed) and the two best means.
runs="form||||r > 1 && (c == 3 || c == 5)
periods||||r > 1 && (c == 5 || c == 6)
periods|--by week|--by week|--by week|r > 1 && (c == 5 || c == 6)
streaks||||0
sessions||||r > 1 && c >= 6 && c <= 9
sessions|--gap 5|--gap 5|--gap 5|r > 1 && c >= 6 && c <= 9
warmup||||r > 1 && c >= 3
hours||||r > 1 && (c == 3 || c >= 5)
weekdays||||r > 1 && (c == 3 || c >= 5)
accuracy||||r > 1 && (c == 3 || c >= 5)
distribution|--bin 60|--bin 12|--bin 1|r > 1 && c <= 2
spread||||r > 1 && r <= 10 && c == 2
compare|--a ..31.12.2011 --b 01.01.2012..|--a ..31.12.2011 --b 01.01.2012..|--a ..31.12.2011 --b 01.01.2012..|r >= 7 && r != 13 && c >= 2"
while IFS='|' read -r command cpm wpm cps speed; do
    # shellcheck disable=SC2086 # the options are separate words
    "$export_bin" $command "$stats" "$work/cpm.csv" $cpm
    check "$command $cpm exits 0" test $? -eq 0
    # shellcheck disable=SC2086
    "$export_bin" $command "$stats" "$work/cpm-given.csv" $cpm --unit cpm
    check "$command $cpm --unit cpm writes the same bytes" same_bytes "$work/cpm.csv" "$work/cpm-given.csv"
    for unit in wpm cps; do
        if [ $unit = wpm ]; then options=$wpm per=5; else options=$cps per=60; fi
        # shellcheck disable=SC2086
        "$export_bin" $command "$stats" "$work/$unit.csv" $options "--unit=$unit"
        check "$command $options --unit $unit exits 0" test $? -eq 0
        check "$command $options --unit $unit divides the speeds by $per" \
            same_but_speeds "$work/cpm.csv" "$work/$unit.csv" $per "$speed"
    done
done <<<"$runs"

# The milestones' speed steps: in words a minute every 10 (50 characters a minute, so the same
# races), in characters a second every 1.
"$export_bin" milestones "$stats" "$work/m-cpm.csv"
"$export_bin" milestones "$stats" "$work/m-wpm.csv" --unit wpm
"$export_bin" milestones "$stats" "$work/m-cps.csv" --unit cps
speed_steps() { iconv -f cp1251 -t utf-8 "$1" | sed -n 's/^\(Скорость\|Среднее 100 заездов\) \([0-9]*\);.*/\2/p'; }
check "wpm milestones are the cpm steps divided by 5" \
    test "$(speed_steps "$work/m-wpm.csv" | tr '\n' ' ')" = "$(speed_steps "$work/m-cpm.csv" | awk '{ printf "%d ", $1 / 5 }')"
check "wpm milestones keep their races" \
    test "$(cut -d';' -f2- "$work/m-wpm.csv")" = "$(cut -d';' -f2- "$work/m-cpm.csv")"
race_speed_steps() { iconv -f cp1251 -t utf-8 "$1" | sed -n 's/^Скорость \([0-9]*\);.*/\1/p' | tr '\n' ' '; }
check "cps speed milestones step by 1 from above the first race's 289" \
    test "$(race_speed_steps "$work/m-cps.csv")" = "$(seq -s ' ' 5 "$(race_speed_steps "$work/m-cps.csv" | awk '{ print $NF }')") "

# The summary: its speeds, means, differences of speeds and the exits' threshold.
speed_keys="averageSpeed largestJump threshold growth upperCriticalSpeed lowerCriticalSpeed meanSpeed
bestMeanSpeed mean previousMean difference speed"
"$export_bin" summary "$stats" >"$work/s-cpm.json"
"$export_bin" summary "$stats" --unit cpm >"$work/s-given.json"
check "summary --unit cpm prints the same bytes" same_bytes "$work/s-cpm.json" "$work/s-given.json"
for unit in wpm:5 cps:60; do
    "$export_bin" summary "$stats" --unit "${unit%:*}" >"$work/s.json"
    check "summary --unit ${unit%:*} divides the speeds by ${unit#*:}" \
        same_json_but_speeds "$work/s-cpm.json" "$work/s.json" "${unit#*:}" "$speed_keys"
done

# Another unit is a usage error that writes nothing.
for command in "form $stats $work/never.csv" "distribution $stats $work/never.csv" "summary $stats"; do
    # shellcheck disable=SC2086
    "$export_bin" $command --unit=kph >"$work/out.txt" 2>"$work/err.txt"
    check "${command%% *} --unit=kph is a usage error" test $? -eq 2
    check "${command%% *} --unit=kph names the option" contains "$work/err.txt" "--unit"
    check "${command%% *} --unit=kph names the value" contains "$work/err.txt" "kph"
    check "${command%% *} --unit=kph writes nothing" test ! -e "$work/never.csv" -a ! -s "$work/out.txt"
done
"$export_bin" form --help >"$work/help.txt"
check "a table's help names --unit" contains "$work/help.txt" "--unit cpm|wpm|cps"
"$export_bin" summary --help >"$work/help.txt"
check "summary's help names --unit" contains "$work/help.txt" "--unit cpm|wpm|cps"

finish
