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
same_bytes() { cmp -s "$1" "$2"; }
contains() { grep -qF -- "$2" "$1"; }

finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
