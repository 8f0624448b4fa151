#!/bin/bash
# Runs completion cases through bash: for each line, the words as bash splits them (at blanks,
# and around `=`), the completion function called as bash calls it, and COMPREPLY compared with
# the expected candidates. SETTING is the user's setting the cases run under: bash-completion
# (the package loaded), bare (no package), nounset (set -u) or colon-ifs (IFS=:).
# The program is the one the script is named after, its completion function `_PROGRAM`.
# Usage: run_bash.sh SCRIPT SETTING CASES...   (run in the directory whose files are completed)
script=$1 setting=$2
program=${script##*/}
shift 2
case $setting in
  bash-completion) source /usr/share/bash-completion/bash_completion || exit 1 ;;
  bare | nounset | colon-ifs) ;;
  *)
    echo "unknown setting $setting" >&2
    exit 2
    ;;
esac
source "$script" || exit 1

. "$(dirname "$0")/read_cases.sh"

# Outside an interactive completion compopt fails; note what readline would be told instead.
compopt() {
  [[ " $* " == *" -o nosort "* ]] && keep_order=1
  return 0
}

complete_line() {
  local line=$1 word piece
  local -a pieces
  COMP_WORDS=()
  read -r -a pieces <<<"$line"
  for word in "${pieces[@]}"; do
    while [[ $word == *=* ]]; do
      piece=${word%%=*}
      [[ -n $piece ]] && COMP_WORDS+=("$piece")
      COMP_WORDS+=("=")
      word=${word#*=}
    done
    [[ -n $word ]] && COMP_WORDS+=("$word")
  done
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  keep_order=0
  case $setting in
    nounset) set -u ;;
    colon-ifs) IFS=: ;;
  esac
  "_$program" "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>"$errors"
  set +u
  IFS=$' \t\n'
  if [[ -s $errors ]]; then
    offered="(error: $(<"$errors"))"
  elif ((keep_order)); then
    offered="${COMPREPLY[*]}"
  else
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  fi
}

errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
run_cases "$@" || exit 1
# Completing a quoted word must never run what it holds.
if [[ -e pwned ]]; then
  rm -f pwned
  echo "FAIL completing a word ran the command it held"
  exit 1
fi
