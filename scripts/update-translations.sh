#!/usr/bin/env bash
# Brings the windows' English translation source up to date with the texts of ui/ and app/Dovin.cpp:
# new texts enter it unfinished, texts no longer used leave it. Translate the unfinished ones (Qt
# Linguist, or by hand: the text inside <translation>, without type="unfinished") before committing;
# the build compiles the file, and a test fails while a text has no translation.
#   usage: scripts/update-translations.sh [TS_FILE]   (default ui/translations/dovin_en.ts)
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-ui/translations/dovin_en.ts}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            lupdate=$candidate
            break
        fi
    done
fi
[ -n "$lupdate" ] || { echo "update-translations.sh: lupdate not found (Debian package qt6-l10n-tools)" >&2; exit 1; }
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language en_US \
    -extensions h,cpp ui app/Dovin.cpp -ts "$ts"
