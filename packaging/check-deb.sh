#!/usr/bin/env bash
# Builds the Debian package from an existing build folder, has Debian's lintian check it (no error and no
# warning may remain), installs it with apt-get, checks that the installed dovin-export and the batch run
# of dovin write the expected records report, and removes the package again, so the machine is left as it
# was.
# usage: packaging/check-deb.sh BUILD_DIR      (as root, or with sudo)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check-deb.sh BUILD_DIR}" && pwd)
fixture=$source_dir/tests/cli/fixtures/fourteen.csv
expected=$source_dir/tests/cli/expected/fourteen-report.csv
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=120 "$@"; }

if dpkg-query -W -f='${Status}' dovin 2>/dev/null | grep -q "ok installed"; then
    echo "check-deb: dovin is already installed on this machine; this check installs and removes a package" \
        "of its own, so remove the installed one first (apt-get remove dovin)" >&2
    exit 1
fi

work=$(mktemp -d)
# apt reads the local package as its own unprivileged user.
chmod 755 "$work"
installed=0
cleanup() {
    local status=$?
    if [ "$installed" -eq 1 ] && ! apt_get remove dovin >/dev/null; then
        echo "check-deb: apt-get could not remove dovin again" >&2
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "check-deb: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/package/dovin_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check-deb: cpack made no single dovin_*.deb" >&2
    exit 1
fi
deb=${debs[0]}

failures=0
fail() {
    echo "check-deb: FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every library the programs link directly must come from a package the package depends on,
# otherwise a machine without the build's libraries gets a program that does not start.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed -E 's/^ *([^ (]+).*/\1/' | sed '/^$/d' | sort -u)
[ -n "$depends" ] || fail "the package declares no dependencies"
dpkg-deb -x "$deb" "$work/root"
for program in dovin dovin-export; do
    [ -x "$work/root/usr/bin/$program" ] || { fail "the package lacks /usr/bin/$program"; continue; }
    for library in $(readelf -d "$work/root/usr/bin/$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'); do
        owners=$(dpkg -S "*/$library" 2>/dev/null | grep -v '^diversion' | sed 's|: /.*||' | tr ',' '\n' |
            sed 's/^ *//; s/:.*//' | sort -u)
        if [ -z "$owners" ]; then
            fail "$program needs $library, which no installed package provides"
        elif [ -z "$(comm -12 <(echo "$owners") <(echo "$depends"))" ]; then
            fail "$program needs $library from ${owners//$'\n'/ }, which the package does not depend on"
        fi
    done
done
for file in /usr/share/doc/dovin/copyright /usr/share/doc/dovin/changelog.gz \
    /usr/share/man/man1/dovin.1.gz /usr/share/man/man1/dovin-export.1.gz /usr/share/applications/dovin.desktop /usr/share/metainfo/io.github.dovin.Dovin.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/dovin.svg /usr/share/icons/hicolor/48x48/apps/dovin.png \
    /usr/share/icons/hicolor/256x256/apps/dovin.png /usr/share/dovin/translations/dovin_en.qm; do
    [ -s "$work/root$file" ] || fail "the package lacks $file"
done

if ! command -v lintian >/dev/null; then
    fail "lintian is not installed (scripts/install-deps.sh installs it)"
elif ! lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1; then
    grep -v 'running with root privileges' "$work/lintian.txt" >&2
    fail "lintian reports errors or warnings on $(basename "$deb")"
fi

installed=1
if ! apt_get install --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    echo "check-deb: apt-get could not install $(basename "$deb")" >&2
    exit 1
fi

if /usr/bin/dovin-export report "$fixture" "$work/export.csv" 2>"$work/err.txt"; then
    cmp -s "$work/export.csv" "$expected" || fail "/usr/bin/dovin-export report wrote other bytes than $expected"
else
    fail "/usr/bin/dovin-export report failed: $(cat "$work/err.txt")"
fi

if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/dovin "$fixture" "$work/batch.csv" \
    >"$work/out.txt" 2>"$work/err.txt"; then
    cmp -s "$work/batch.csv" "$expected" || fail "the batch run of /usr/bin/dovin wrote other bytes than $expected"
else
    fail "the batch run of /usr/bin/dovin failed: $(cat "$work/err.txt")"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "check-deb: $(basename "$deb") installs, its dovin-export and dovin write the expected report; removing it"
