#!/bin/bash
# The build's programs at the edges of their work: a wrong number of arguments, a write that
# fails, a folder where nothing can be written, and, when all goes well, what they leave behind.
#   programs_test.sh complete VESK_COMPLETE
#   programs_test.sh completions GENERATE_COMPLETIONS
#   programs_test.sh manpages GENERATE_MANPAGES BUILT_PAGES_DIR DATE
set -u
# shellcheck source-path=SCRIPTDIR source=script_checks.sh
source "$(dirname "$0")/script_checks.sh"

# expect STATUS TEXT COMMAND: runs COMMAND (a shell line, so that it may redirect its output)
# and checks its exit status, and that its standard error holds TEXT.
expect() {
  local status=$1 text=$2 command=$3
  local errors got
  errors=$(eval "$command" 2>&1 >/dev/null)
  got=$?
  [[ $got == "$status" ]] || fail "$command: status $got, not $status"
  [[ $errors == *"$text"* ]] || fail "$command: standard error lacks '$text': $errors"
}

# A folder under a regular file: nothing can be made there, not even by root.
touch "$work/file"

case $1 in
complete)
  complete=$2
  expect 2 "usage: vesk-complete words INDEX" "'$complete'"
  expect 2 "usage: vesk-complete words INDEX" "'$complete' words"
  # The answer cannot be written: a full disk, a closed standard output.
  expect 1 "" "'$complete' words 1 vesk '' >/dev/full"
  expect 1 "" "'$complete' words 1 vesk '' >&-"
  ;;
completions)
  generate=$2
  for arguments in "" "'$work/one'" "'$work/a' b c"; do
    expect 2 "usage: generate_completions <output directory> <companion directory>" \
      "'$generate' $arguments"
  done
  # A folder not there yet is made, parents and all; each script finds the companion where told.
  expect 0 "" "'$generate' '$work/new/scripts' ../companion-here"
  for script in vesk _vesk vesk.fish vesk.ps1; do
    grep -q companion-here "$work/new/scripts/$script" 2>/dev/null ||
      fail "$script not written, or without the companion's folder"
  done
  expect 1 "generate_completions: cannot write $work/file/scripts/vesk" \
    "'$generate' '$work/file/scripts' ../lib"
  # Each script in turn on a full disk.
  for script in vesk _vesk vesk.fish vesk.ps1; do
    rm -rf "$work/full" && mkdir "$work/full" && ln -s /dev/full "$work/full/$script"
    expect 1 "generate_completions: cannot write $work/full/$script" \
      "'$generate' '$work/full' ../lib"
  done
  ;;
manpages)
  generate=$2 built=$3 date=$4
  for arguments in "" "'$work/one'" "'$work/a' b c"; do
    expect 2 "usage: generate_manpages <directory> <date>" "'$generate' $arguments"
  done
  # A page of a command that is gone is removed; other files stay. The pages are the build's.
  mkdir "$work/pages"
  touch "$work/pages/vesk-gone.1" "$work/pages/notes.txt"
  expect 0 "" "'$generate' '$work/pages' '$date'"
  [[ ! -e $work/pages/vesk-gone.1 ]] || fail "the stale page vesk-gone.1 is left"
  [[ -e $work/pages/notes.txt ]] || fail "notes.txt, not a page, was removed"
  rm -f "$work/pages/notes.txt"
  diff -r "$built" "$work/pages" >/dev/null || fail "the pages differ from the build's"
  expect 0 "" "'$generate' '$work/new/pages' '$date'"
  diff -r "$built" "$work/new/pages" >/dev/null || fail "a new folder's pages differ from the build's"
  # A folder where no file can be made, and one that cannot be made.
  expect 1 "generate_manpages: cannot write /proc/vesk.1" "'$generate' /proc '$date'"
  expect 1 "generate_manpages: " "'$generate' '$work/file/pages' '$date'"
  ;;
*)
  fail "no such program to test: $1"
  ;;
esac
exit $((failures > 0))
