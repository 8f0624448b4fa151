#!/usr/bin/env bash
# Runs vesk in a real terminal, a tmux pane of each width, and compares what the screen shows
# with tests/terminal/golden/<width>/<case>.txt (rewritten when UPDATE_GOLDEN=1 is set). Lines
# the terminal wrapped are joined back, so a line the program made too long shows as too long.
# Then checks that output to a pipe, and to a terminal that reports no width, is what the
# golden files of tests/cli hold, whatever the terminal's width. A missing tmux fails the test.
#
# usage: run_tmux.sh <vesk> <cases.txt> <golden dir> <golden dir of tests/cli> <width>...
set -euo pipefail
vesk=$1 cases=$2 golden=$3 cli_golden=$4
shift 4

command -v tmux >/dev/null || { echo "FAIL: tmux is not installed (Debian package tmux)"; exit 1; }
# Wide and combining characters are shown, and their columns counted, as in a UTF-8 terminal.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
socket=$work/tmux.socket
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
: >"$work/tmux.conf"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs a shell command line in a new pane of `width` columns and writes the screen, history
# included, wrapped lines joined and blank lines at the end dropped, to `out`; the exit status
# of the command line goes to `out.status`.
run_in_pane() {
  local width=$1 command_line=$2 out=$3
  local session="pane$RANDOM$RANDOM"
  tmux -u -S "$socket" -f "$work/tmux.conf" new-session -d -s "$session" -x "$width" -y 50 \
    "$command_line; echo \$? >'$out.status'; tmux -S '$socket' wait-for -S '$session'; sleep 600"
  if ! timeout 30 tmux -S "$socket" wait-for "$session"; then
    fail "$command_line did not finish in a pane of $width columns"
    return 1
  fi
  tmux -S "$socket" capture-pane -p -J -S - -t "$session" |
    sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$out"
  tmux -S "$socket" kill-session -t "$session"
}

while IFS='|' read -r name status words; do
  [[ -z $name || $name == \#* ]] && continue
  for width in "$@"; do
    out=$work/$name.$width
    run_in_pane "$width" "'$vesk' $words" "$out" || continue
    [[ $(cat "$out.status") == "$status" ]] ||
      fail "vesk $words at $width columns: exit status $(cat "$out.status"), expected $status"
    # wc -L counts the columns each character takes on a terminal.
    if (($(wc -L <"$out") <= width)); then :; else
      fail "vesk $words at $width columns: a line is longer than the width"
    fi
    expected=$golden/$width/$name.txt
    if [[ -n ${UPDATE_GOLDEN:-} ]]; then
      mkdir -p "$(dirname "$expected")"
      cp "$out" "$expected"
    elif ! diff -u "$expected" "$out"; then
      fail "vesk $words at $width columns differs from $expected"
    fi
  done
done <"$cases"

# Through a pipe, and on a terminal whose width is set to 0, the text is today's, byte for byte:
# the terminal wraps the long lines itself, and joining them gives the golden text back.
for check in "help/new-alarm.txt|new-alarm --help" "help/vesk.txt|--help" \
  "errors/unknown-subcommand-with-tip.txt|sned x"; do
  file=${check%%|*} words=${check#*|}
  for way in pipe no-width; do
    out=$work/unchanged
    if [[ $way == pipe ]]; then
      run_in_pane 40 "'$vesk' $words 2>&1 | cat" "$out" || continue
    else
      run_in_pane 40 "stty cols 0; '$vesk' $words" "$out" || continue
    fi
    diff -u "$cli_golden/$file" "$out" || fail "vesk $words ($way) is not the text of $file"
  done
done

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "all terminal checks passed"
