#!/usr/bin/env bash
# Every text a window shows lives in a texts header (ui/common/UiTexts.h, or a window folder's *Texts.h):
# no source file of ui/ may hold Cyrillic, in a text or a comment.
set -euo pipefail
ui=${1:?usage: window_texts_in_place.sh UI_FOLDER}
# Moves to its own texts with the history's import formats.
not_yet=(mainwindow/MergeDialog.cpp)
found=0
while IFS= read -r -d '' file; do
    relative=${file#"$ui"/}
    for skip in "${not_yet[@]}"; do [[ $relative == "$skip" ]] && continue 2; done
    # Cyrillic letters in UTF-8: a lead byte D0..D3 and one continuation byte.
    if LC_ALL=C grep -nP '[\xD0-\xD3][\x80-\xBF]' "$file"; then
        echo "window texts outside the texts headers: $relative" >&2
        found=1
    fi
done < <(find "$ui" -name '*.cpp' -print0)
exit $found
