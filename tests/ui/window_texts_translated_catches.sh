#!/usr/bin/env bash
# The translation check fails on a fixture that holds each kind of untranslated window text, names
# every one of them, and lets the translated, the commented and the "not shown" texts pass.
# usage: window_texts_translated_catches.sh LUPDATE CHECK_SCRIPT FIXTURE_FOLDER
set -uo pipefail
lupdate=${1:?usage: window_texts_translated_catches.sh LUPDATE CHECK_SCRIPT FIXTURE_FOLDER}
check=${2:?usage: window_texts_translated_catches.sh LUPDATE CHECK_SCRIPT FIXTURE_FOLDER}
fixture=${3:?usage: window_texts_translated_catches.sh LUPDATE CHECK_SCRIPT FIXTURE_FOLDER}
if output=$(bash "$check" "$lupdate" "$fixture/some_en.ts" "$fixture" 2>&1); then
    echo "the check passed texts without a translation:"
    echo "$output"
    exit 1
fi
failed=0
# What must be named: an unmarked literal, one written in escapes, one marked in another context,
# a marked text missing from the translation source and one translated empty.
for named in 'SomeTexts.h:14: "Не отмечен"' 'SomeTexts.h:15: "\xD0\x9D' 'SomeTexts.h:16: "Чужой контекст"' \
    $'\nНовый текст\n' $'\nПустой перевод\n'; do
    if [[ $'\n'$output$'\n' != *"$named"* ]]; then
        echo "not named: $named"
        failed=1
    fi
done
for passed in 'Заезды' 'Первая строка' 'дчмс' 'Комментарий' 'Тоже комментарий'; do
    if [[ $output == *"$passed"* ]]; then
        echo "named though it passes: $passed"
        failed=1
    fi
done
[ $failed -eq 0 ] || echo "$output"
exit $failed
