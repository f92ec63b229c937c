#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs each target for the given number of seconds on a corpus seeded from the samples and
# the tests' fixtures. Any crash or broken property fails the run; its input is left in build-fuzz/.
# usage: fuzz/run.sh [SECONDS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDOVIN_WITH_UI=OFF -DBUILD_TESTING=OFF -DDOVIN_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$out" -j"$(nproc)" --target fuzz_loader fuzz_analysis fuzz_tables fuzz_form_calendar fuzz_career_tables fuzz_ranges fuzz_shown_text \
    fuzz_monkeytype fuzz_keybr fuzz_history_merge fuzz_history_check

seeds="$out/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
i=0
for f in samples/*.csv tests/fixtures/*.csv tests/cli/fixtures/*.csv; do
    [ -f "$f" ] || continue
    i=$((i + 1))
    head -c 6000 "$f" >"$seeds/file-$i"
done
history_seeds="$out/history-seeds"
rm -rf "$history_seeds"
mkdir -p "$history_seeds"
# The Monkeytype target reads its header from the fixture (first byte 4) or adds it.
{ printf '\x05'; cat tests/fixtures/history/monkeytype.csv; } >"$history_seeds/monkeytype"
{ printf '\x03'; tail -n +2 tests/fixtures/history/monkeytype.csv; } >"$history_seeds/monkeytype-rows"
{ printf '\x0d'; cat tests/fixtures/history/monkeytype-abandoned.csv; } >"$history_seeds/monkeytype-abandoned"
cp tests/fixtures/history/keybr.json "$history_seeds/keybr"
{ cat tests/fixtures/history/history.csv; printf '\xff'; cat tests/fixtures/history/game-b.csv; } \
    >"$history_seeds/history-merge"
{ cat tests/fixtures/history/history.csv; printf '\xff'; cat tests/fixtures/history/monkeytype-abandoned.csv; } \
    >"$history_seeds/history-merge-monkeytype"

status=0
for target in fuzz_loader fuzz_analysis fuzz_tables fuzz_form_calendar fuzz_career_tables fuzz_ranges \
    fuzz_shown_text fuzz_monkeytype fuzz_keybr fuzz_history_merge fuzz_history_check; do
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    if [ "$target" = fuzz_analysis ] || [ "$target" = fuzz_form_calendar ]; then
        # These targets read the range text from the first line.
        for f in "$seeds"/*; do
            { printf '*\n'; cat "$f"; } >"$corpus/all-$(basename "$f")"
            { printf '12\n'; cat "$f"; } >"$corpus/last12-$(basename "$f")"
        done
    elif [ "$target" = fuzz_monkeytype ]; then
        cp "$history_seeds/monkeytype" "$history_seeds/monkeytype-rows" "$history_seeds/monkeytype-abandoned" "$corpus/"
    elif [ "$target" = fuzz_keybr ]; then
        cp "$history_seeds/keybr" "$corpus/"
    elif [ "$target" = fuzz_history_merge ]; then
        cp "$seeds"/* "$history_seeds/history-merge" "$history_seeds/history-merge-monkeytype" "$corpus/"
    else
        cp "$seeds"/* "$corpus/"
    fi
    echo "== $target for ${seconds}s"
    if ! (cd "$out" && "./$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "corpus/$target" 2>"$target.log"); then
        echo "$target FAILED; see $out/$target.log" >&2
        tail -n 40 "$out/$target.log" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done|cov:' "$out/$target.log" | tail -n 2
    fi
done
exit $status
