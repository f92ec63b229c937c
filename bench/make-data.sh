#!/usr/bin/env bash
# Writes statistics files of 10,000, 100,000 and 1,000,000 races with fixed seeds.
# usage: bench/make-data.sh [FOLDER]   (default /tmp/dovin-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/dovin-bench}
mkdir -p "$out"
for races in 10000 100000 1000000; do
    file="$out/races-$races.csv"
    [ -s "$file" ] || python3 "$here/../samples/generate.py" "$file" "$races" "$races" 250 700
    echo "$file"
done
