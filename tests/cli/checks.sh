# Shared by the command-line test scripts: a scratch folder, named checks and the closing count.
# Source it after `set -u`; end the script with `finish`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME CONDITION...: counts the condition's outcome under NAME
    local name=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAIL: $name" >&2
        failures=$((failures + 1))
        return 1
    fi
}
# Sets the language the programs speak from here on, as the environment gives it: "russian" as
# under a C locale (the default), or "english".
speak() {
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    case $1 in
        russian) export LC_ALL=C ;;
        english) export LANGUAGE=en ;;
        *) echo "speak: russian or english, not $1" >&2; return 1 ;;
    esac
}
same_bytes() { cmp -s "$1" "$2"; }
contains() { grep -qF -- "$2" "$1"; }

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
