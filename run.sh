#!/usr/bin/env bash
# Installs what is missing, builds a Release build of the two programs into build/ and starts build/dovin
# with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
DOVIN_TARGETS="dovin dovin-export" scripts/build.sh build
exec build/dovin "$@"
