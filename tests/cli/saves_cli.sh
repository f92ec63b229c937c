#!/usr/bin/env bash
# No save replaces the statistics file it is made from: every dovin-export command that reads
# STATS and writes OUT, and the batch run of dovin, refuse an OUT that is STATS itself (by the
# same path, another spelling of it, a symbolic link or a chain of them) with exit status 1 and
# nothing written. A hard link is an entry of its own and is replaced as any file.
# usage: saves_cli.sh DOVIN_EXPORT [DOVIN]
set -u
export_bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # absolute: the runs are in another folder
dovin_bin=${2:+$(cd "$(dirname "$2")" && pwd)/$(basename "$2")}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/fixtures
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
refusal="это и есть файл статистики, из которого он строится; выберите другое имя"

# Every command of the help whose usage reads STATS and writes OUT, then the batch run.
runners=()
while read -r command; do
    runners+=("$export_bin $command")
done < <("$export_bin" --help | sed -n 's/^.*dovin-export \([a-z]*\) STATS OUT.*$/\1/p')
check "the help lists the report, the two tables and the career tables" test "${#runners[@]}" -ge 14
[ -n "$dovin_bin" ] && runners+=("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $dovin_bin")

mkdir "$work/data"
for runner in "${runners[@]}"; do
    name=${runner##*/}
    # The default stretches of the comparison need more days than the fixture has.
    [ "$name" = "dovin-export compare" ] && runner="$runner --a=..31.12.2099 --b=..31.12.2099"
    while read -r how stats out; do
        rm -rf "$work/data" && mkdir "$work/data"
        cp "$fixtures/speeds.csv" "$work/data/stats.csv"
        case $how in
            link) ln -s stats.csv "$work/data/out.csv" ;;
            chain) ln -s stats.csv "$work/data/middle" && ln -s middle "$work/data/out.csv" ;;
            linked-input) ln -s stats.csv "$work/data/in.csv" ;;
        esac
        (cd "$work/data" && $runner "$stats" "$out" >"$work/out.txt" 2>"$work/err.txt")
        check "$name through $how exits 1" test $? -eq 1
        check "$name through $how says why" contains "$work/err.txt" "$refusal"
        check "$name through $how leaves the statistics file" same_bytes "$work/data/stats.csv" "$fixtures/speeds.csv"
        check "$name through $how leaves no other file" test "$(ls -A "$work/data" | grep -vc '^stats.csv$\|^out.csv$\|^middle$\|^in.csv$')" -eq 0
    done <<'LIST'
path stats.csv stats.csv
spelling stats.csv ./../data/stats.csv
link stats.csv out.csv
chain stats.csv out.csv
linked-input in.csv stats.csv
LIST

    # A hard link names the file under another entry: that entry takes the output.
    rm -rf "$work/data" && mkdir "$work/data"
    cp "$fixtures/speeds.csv" "$work/data/stats.csv"
    ln "$work/data/stats.csv" "$work/data/second.csv"
    $runner "$work/data/stats.csv" "$work/data/second.csv" >/dev/null 2>&1
    check "$name over a hard link exits 0" test $? -eq 0
    check "$name over a hard link leaves the statistics file" same_bytes "$work/data/stats.csv" "$fixtures/speeds.csv"
    check "$name over a hard link writes its own file" test "$(stat -c %h "$work/data/stats.csv")" -eq 1
done

finish
