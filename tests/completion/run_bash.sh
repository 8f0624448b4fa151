#!/bin/bash
# Runs completion cases through bash with the bash-completion package: for each line, the words
# as bash splits them (at blanks, and around `=`), the completion function called as bash calls
# it, and COMPREPLY compared with the expected candidates.
# Usage: run_bash.sh SCRIPT CASES...   (run in the directory whose files are completed)
script=$1
shift
source /usr/share/bash-completion/bash_completion || exit 1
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
  _vesk vesk "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  if ((keep_order)); then
    offered="${COMPREPLY[*]}"
  else
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
  fi
}

run_cases "$@"
