#!/usr/bin/env bash
# Installs the Debian packages Dovin needs, when any is missing: with "run", only what building
# and running dovin and dovin-export takes (run.sh); without, also what the tests, the fuzzers,
# the benchmarks and the package check take.
# usage: scripts/install-deps.sh [run]
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqcustomplot-dev libgl-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-dejavu-extra
  librsvg2-bin help2man
)
if [ "${1:-}" != run ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev
    python3
    clang libclang-rt-14-dev libbenchmark-dev
    desktop-file-utils appstream lintian
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
