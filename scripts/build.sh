#!/usr/bin/env bash
# Configures and builds a Release build into the folder given (default build/): every target, or only the
# targets named in DOVIN_TARGETS (run.sh builds the two programs alone, and configures no tests, whose
# GoogleTest it has not installed).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
# ccache, where a developer has installed it, makes rebuilds in several work trees cheap; it caches
# the files built with a precompiled header only when told that their time macros do not matter.
launcher=()
command -v ccache >/dev/null &&
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
testing=ON
[ -n "${DOVIN_TARGETS:-}" ] && testing=OFF
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing "${launcher[@]}" "$@" >/dev/null
targets=()
for t in ${DOVIN_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
