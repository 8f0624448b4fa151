# shellcheck shell=bash
# What the test scripts of this folder share, sourced by each: a scratch folder `$work`, removed
# at the end, and `fail`, which says what is wrong and counts it; a script ends with
# `exit $((failures > 0))`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
