#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: the Release build with the windows,
# then the core and command-line tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j2

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
scripts/build.sh build-sanitize -DDOVIN_WITH_UI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j2

# A short fuzzing run of the loader, the analysis and the derived tables.
fuzz/run.sh 30

# The Debian package: made from build/, installed, its programs run, removed again.
packaging/check-deb.sh build
