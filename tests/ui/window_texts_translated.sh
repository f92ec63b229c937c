#!/usr/bin/env bash
# Every window text has an English translation: no Cyrillic text in the sources is left unmarked
# (a text the windows never show is marked "// not shown: why" on its line), and lupdate, run on the
# sources into a copy of the translation source, finds every marked text translated there.
# usage: window_texts_translated.sh LUPDATE TS_FILE SOURCE...   (SOURCE: a folder or a file)
set -euo pipefail
lupdate=${1:?usage: window_texts_translated.sh LUPDATE TS_FILE SOURCE...}
ts=${2:?usage: window_texts_translated.sh LUPDATE TS_FILE SOURCE...}
shift 2
[ $# -gt 0 ] || { echo "usage: window_texts_translated.sh LUPDATE TS_FILE SOURCE..." >&2; exit 2; }
export LC_ALL=C
failed=0

# Texts outside QT_TRANSLATE_NOOP("dovin", …): string literals with Cyrillic letters in UTF-8, or
# written as Windows-1251 or UTF-8 escapes, that are neither in a comment nor on a "not shown" line.
unmarked=$(find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 perl -e '
    my $cyrillic = qr/[\xD0-\xD3][\x80-\xBF]|\\x[Dd][0-3]\\x[89AaBb]|\\x[C-Fc-f][0-9A-Fa-f]/;
    my $literal = qr/"(?:[^"\\\n]|\\.)*"/;
    for my $file (@ARGV) {
        open(my $in, "<:raw", $file) or die "$file: $!\n";
        local $/;
        my $text = <$in>;
        my @lines = split /\n/, $text, -1;
        while ($text =~ m{(QT_TRANSLATE_NOOP\s*\(\s*"dovin"\s*,(?:\s*$literal)+\s*\))
                          |(//[^\n]*|/\*.*?\*/)
                          |(R"([^(\s]*)\(.*?\)\4")
                          |(\x27(?:[^\x27\\\n]|\\.)*\x27)
                          |($literal)}gsx) {
            next unless defined $6;
            my ($found, $at) = ($6, $-[6]);
            next unless $found =~ $cyrillic;
            my $line = substr($text, 0, $at) =~ tr/\n//;
            next if $lines[$line] =~ m{// not shown: };
            printf "%s:%d: %s\n", $file, $line + 1, $found;
        }
    }')
if [ -n "$unmarked" ]; then
    echo "$unmarked"
    echo "window texts not marked for translation: write them QT_TRANSLATE_NOOP(\"dovin\", …) in a texts header" >&2
    failed=1
fi

# Marked texts without a translation: new ones enter the copy unfinished, and an empty translation is none.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" -silent -locations none -no-obsolete -extensions h,cpp "$@" -ts "$work/check.ts" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; echo "lupdate failed" >&2; exit 1; }
untranslated=$(perl -0777 -ne '
    while (/<message>(.*?)<\/message>/gs) {
        my $message = $1;
        my ($source) = $message =~ /<source>(.*?)<\/source>/s;
        print "$source\n" if $message =~ /<translation type="unfinished"|<translation>\s*<\/translation>|<translation\/>/;
    }' "$work/check.ts")
if [ -n "$untranslated" ]; then
    echo "$untranslated"
    echo "window texts without an English translation in $(basename "$ts"): run scripts/update-translations.sh and translate them" >&2
    failed=1
fi
exit $failed
