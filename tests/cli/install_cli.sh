#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees: the desktop entry and the
# metainfo pass their validators and point at installed files, the icons have their sizes, and the
# installed programs write the expected records report.
# usage: install_cli.sh CMAKE BUILD_DIR PROJECT_VERSION
set -u
cmake_bin=$1
build=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/fixtures/fourteen.csv
expected=$here/expected/fourteen-report.csv
# shellcheck source=tests/cli/checks.sh
source "$here/checks.sh"
speak russian
prefix=$work/prefix
is_program() { [ -f "$1" ] && [ -x "$1" ]; }
contains() { grep -qF -- "$2" "$1"; }
lacks() { ! grep -qE -- "$2" "$1"; }
has_item() { tr ';' '\n' <<<"$1" | grep -qxF -- "$2"; }  # has_item "A;B;" B
entry() { sed -n "s/^$1=//p" "$desktop"; }  # the value of a key of the desktop entry
png_size() {  # width x height from the PNG header
    local bytes
    read -ra bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3]))x$(((bytes[4] << 24) +
        (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}
is_png() { [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

"$cmake_bin" --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1
check "cmake --install succeeds" test $? -eq 0 || cat "$work/install.txt" >&2

check "bin/dovin is installed" is_program "$prefix/bin/dovin"
check "bin/dovin-export is installed" is_program "$prefix/bin/dovin-export"

desktop=$prefix/share/applications/dovin.desktop
check "the desktop entry is installed" test -s "$desktop"
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1
check "desktop-file-validate accepts the desktop entry" test $? -eq 0
check "desktop-file-validate finds no error or warning" lacks "$work/desktop.txt" "error:|warning:"
check "the entry starts an installed program" is_program "$prefix/bin/$(entry Exec | cut -d' ' -f1)"
# One parameter only shows the parameter help: the file must not be handed over.
check "the entry passes no file to dovin" lacks "$desktop" "^Exec=.*%[fFuU]"
# Nor does it claim a file type it could not open.
check "the entry claims no file type" lacks "$desktop" "^MimeType="
check "the entry is in Utility" has_item "$(entry Categories)" Utility
check "the entry is in Education" has_item "$(entry Categories)" Education
check "the entry is named Dovin" test "$(entry Name)" = Dovin
check "the entry has an English comment" test -n "$(entry Comment)"
check "the entry has a Russian comment" test -n "$(entry 'Comment\[ru\]')"

icons=$prefix/share/icons/hicolor
icon=$(entry Icon)
check "the entry names its icon" test -n "$icon"
check "the scalable icon is installed" test -s "$icons/scalable/apps/$icon.svg"
for size in 48 256; do
    png=$icons/${size}x$size/apps/$icon.png
    check "the $size pixel icon is a PNG" is_png "$png"
    check "the $size pixel icon is ${size}x$size" test "$(png_size "$png" 2>/dev/null)" = "${size}x$size"
done

metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
check "the metainfo is installed" test -n "$metainfo"
appstreamcli validate --no-net "${metainfo:-/nonexistent}" >"$work/metainfo.txt" 2>&1
check "appstreamcli validate --no-net accepts the metainfo" test $? -eq 0 || cat "$work/metainfo.txt" >&2
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo:-/dev/null}")
check "the metainfo launches the installed desktop entry" test "$launchable" = "$(basename "$desktop")"
check "the metainfo's newest release is this version" \
    test "$(grep -om1 '<release version="[^"]*"' "${metainfo:-/dev/null}")" = "<release version=\"$version\""

"$prefix/bin/dovin-export" report "$fixture" "$work/export.csv"
check "the installed dovin-export exits 0" test $? -eq 0
check "the installed dovin-export writes the expected report" cmp -s "$work/export.csv" "$expected"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/dovin" "$fixture" "$work/batch.csv" >/dev/null
check "the installed dovin runs a batch" test $? -eq 0
check "the installed dovin writes the expected report" cmp -s "$work/batch.csv" "$expected"

finish
