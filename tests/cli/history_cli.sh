#!/usr/bin/env bash
# Command-line checks of the history's safety: HISTORY.bak after a merge, one merge at a time
# (a waiting merge says so and gives up after --wait), and dovin-export check on a history
# with each kind of problem.
# usage: history_cli.sh DOVIN_EXPORT
set -u
export_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../fixtures/history
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian

# The previous history is kept beside it, as a second name of the old file.
cp "$fixtures/history.csv" "$work/h.csv"
old_inode=$(stat -c %i "$work/h.csv")
"$export_bin" merge "$work/h.csv" "$fixtures/game-a.csv" --utc >/dev/null
check "a merge keeps the previous history as .bak" same_bytes "$work/h.csv.bak" "$fixtures/history.csv"
check "the .bak is the old file itself, not a copy" test "$(stat -c %i "$work/h.csv.bak")" = "$old_inode"
cp "$work/h.csv" "$work/after-a.csv"
"$export_bin" merge "$work/h.csv" "$fixtures/game-b.csv" --utc >/dev/null
check "the next merge replaces the .bak" same_bytes "$work/h.csv.bak" "$work/after-a.csv"
cp "$work/h.csv.bak" "$work/bak-before.csv"
printf 'ID;Date\r\n1;01.01.2020 10:00:00;30;12a;1;0.5\r\n' >"$work/bad.csv"
"$export_bin" merge "$work/h.csv" "$work/bad.csv" 2>"$work/err.txt"
check "an unreadable game line fails the merge" test $? -eq 1
check "the refusal names the file, line and field" contains "$work/err.txt" "bad.csv, строка 2: не читается поле «Скорость»: «12a»"
check "a failed merge leaves the .bak" same_bytes "$work/h.csv.bak" "$work/bak-before.csv"
check "a failed merge leaves no lock file" test ! -e "$work/h.csv.lock"
"$export_bin" merge "$work/new.csv" "$fixtures/game-a.csv" >/dev/null
check "a new history has no .bak" test ! -e "$work/new.csv.bak"

# A merge waits while another holds the history, says so, and gives up after --wait.
cp "$fixtures/history.csv" "$work/locked.csv"
flock "$work/locked.csv.lock" sleep 3 &
holder=$!
sleep 0.3
"$export_bin" merge "$work/locked.csv" "$fixtures/game-a.csv" --wait 1 >/dev/null 2>"$work/err.txt"
check "a merge that waits too long exits 1" test $? -eq 1
check "a waiting merge says that it waits" contains "$work/err.txt" "история занята другим объединением, ожидание до 1 с"
check "a merge that waited too long says why" contains "$work/err.txt" "история занята другим объединением дольше 1 с"
check "a merge that waited too long leaves the history" same_bytes "$work/locked.csv" "$fixtures/history.csv"
wait "$holder"
"$export_bin" merge "$work/locked.csv" "$fixtures/game-a.csv" --wait=abc 2>/dev/null
check "--wait takes a whole number" test $? -eq 2

# Two merges at once into one history: every merge that exits 0 has all its races in it.
awk 'BEGIN { print "ID;Date;T;S;E;P"; for (i = 0; i < 30000; i++)
    printf "h%d;%02d.01.2020 %02d:%02d:%02d;30;300;1;0.5\r\n", i, 1 + i / 3600 % 28, i / 60 % 24, i % 60, i % 60 }' \
    >"$work/big.csv"
awk 'BEGIN { print "ID;Date;T;S;E;P"; for (i = 0; i < 2000; i++) printf "a%d;05.02.2020 10:00:00;30;300;1;0.5\r\n", i }' \
    >"$work/a.csv"
awk 'BEGIN { print "ID;Date;T;S;E;P"; for (i = 0; i < 2000; i++) printf "b%d;06.02.2020 10:00:00;30;300;1;0.5\r\n", i }' \
    >"$work/b.csv"
lost=0
for round in $(seq 1 10); do
    cp "$work/big.csv" "$work/race.csv"
    "$export_bin" merge "$work/race.csv" "$work/a.csv" >/dev/null 2>&1 &
    first=$!
    "$export_bin" merge "$work/race.csv" "$work/b.csv" >/dev/null 2>&1 &
    second=$!
    wait "$first"; first_status=$?
    wait "$second"; second_status=$?
    [ "$first_status" -eq 0 ] && [ "$(grep -c '^a' "$work/race.csv")" -ne 2000 ] && lost=$((lost + 1))
    [ "$second_status" -eq 0 ] && [ "$(grep -c '^b' "$work/race.csv")" -ne 2000 ] && lost=$((lost + 1))
    [ "$first_status" -eq 0 ] && [ "$second_status" -eq 0 ] || lost=$((lost + 1))
done
check "two merges at once both succeed and lose no race" test "$lost" -eq 0

# check: a clean history, then one with each kind of problem.
"$export_bin" check "$fixtures/merged-all-utc.csv" >"$work/out.txt"
check "check of a clean history exits 0" test $? -eq 0
check "check of a clean history says so" contains "$work/out.txt" "Заездов: 12; ошибок нет"
long=$(printf 'x%.0s' $(seq 1 300))
printf 'ID;Date;T;S;E;P\r\n1;01.01.2020 10:00:00;30;300;1;0.5\r\n2;02.01.2020 10:00:00;30;12a;1;0.5\r\n3;03.01.2020 10:00:00\r\n1;04.01.2020 10:00:00;30;300;1;0.5\r\n4;03.01.2020 09:00:00;30;300;1;0.5\r\n5;05.01.2020 10:00:00;30;%s;1;0.5\r\n\r\n' \
    "$long" >"$work/broken.csv"
"$export_bin" check "$work/broken.csv" >"$work/out.txt"
check "check of a broken history exits 1" test $? -eq 1
check "check names an unreadable field" contains "$work/out.txt" "строка 3: не читается поле «Скорость»: «12a»"
check "check names a missing field" contains "$work/out.txt" "строка 4: не читается поле «Время»: «»"
check "check names a repeated ID" contains "$work/out.txt" "строка 5: повтор ID «1», впервые в строке 2"
check "check names a race out of order" contains "$work/out.txt" \
    "строка 6: заезд 03.01.2020 09:00:00 раньше предыдущего (строка 5: 04.01.2020 10:00:00)"
check "check cuts a long text" contains "$work/out.txt" "… (всего байт: 300)"
check "check counts each kind" contains "$work/out.txt" "Заездов: 6; не читаются: 3, повторы ID: 1, не по порядку дат: 1"
check "report refuses what check found" bash -c "! '$export_bin' report '$work/broken.csv' - >/dev/null 2>&1"
"$export_bin" check "$work/missing.csv" 2>"$work/err.txt"
check "check of a missing file exits 1" test $? -eq 1
check "check of a missing file names it" contains "$work/err.txt" "missing.csv: не читается"
"$export_bin" check 2>/dev/null
check "check without a file is a usage error" test $? -eq 2
"$export_bin" help check | grep -qF "использование: dovin-export check HISTORY"
check "help check shows its usage" test $? -eq 0

finish
