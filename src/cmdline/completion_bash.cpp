#include "completion_table.hpp"

namespace vesk::cmdline::completion {
namespace {

// Bash has no descriptions to show, so its records carry the fields alone.
constexpr std::string_view script =
    R"BASH(# bash completion for @NAME@ (needs the bash-completion package)
# Generated from the program's command-line definition; do not edit.

# KIND NODE WORD ARG VALUE EXTRA, one record per command word, option and positional.
_@ID@_table=(
@TABLE@)

# Sets `record` to the fields of the first record that begins with the fields "$1 $2 $3".
_@ID@_find() {
  local line
  for line in "${_@ID@_table[@]}"; do
    if [[ $line == "$1 $2 $3 "* ]]; then
      read -r -a record <<<"$line"
      return 0
    fi
  done
  return 1
}

# Sets `record` to positional number $2 (from 0) of node $1.
_@ID@_find_positional() {
  local line count=0
  for line in "${_@ID@_table[@]}"; do
    if [[ $line == "p $1 "* ]]; then
      if ((count == $2)); then
        read -r -a record <<<"$line"
        return 0
      fi
      count=$((count + 1))
    fi
  done
  return 1
}

# Takes option $1 of the current node; a word the command answers at once (help), one it
# does not know or an argument given twice leaves nothing to complete.
_@ID@_take_option() {
  if ! _@ID@_find o "$node" "$1" || [[ ${record[4]} == answer || $given == *" ${record[3]} "* ]]; then
    state=none
    return 1
  fi
  given+="${record[3]} "
}

_@ID@_add_words() {
  local line
  local -a fields
  for line in "${_@ID@_table[@]}"; do
    if [[ $line == "c $1 "* ]]; then
      read -r -a fields <<<"$line"
      [[ ${fields[4]} == shown ]] && candidates+=("${fields[2]}")
    fi
  done
}

# The options of the current node that are not given yet and conflict with none given.
_@ID@_add_options() {
  local line excluded
  local -a fields
  for line in "${_@ID@_table[@]}"; do
    [[ $line == "o $node "* ]] || continue
    read -r -a fields <<<"$line"
    [[ $given == *" ${fields[3]} "* ]] && continue
    for excluded in ${fields[5]//,/ }; do
      [[ $given == *" $excluded "* ]] && continue 2
    done
    candidates+=("${fields[2]}")
  done
}

# Completes the value $2, of kind $1 (none or path).
_@ID@_complete_value() {
  if [[ $1 == path ]]; then
    local cur=$2
    _filedir
  fi
}

_@ID@() {
  local cur prev words cword
  _init_completion -n = || return

  # state: options (words, options or positionals come next), value (an option's value comes
  # next), help (words after `help`), list (inside a trailing list), none (nothing can follow).
  local node=0 position=0 ended=0 state=options target='' pending='' given=' ' word rest i
  local -a record candidates=()
  for ((i = 1; i < cword; i++)); do
    word=${words[i]}
    case $state in
      value)
        # A word that looks like an option is never taken as a value: the line fails there.
        state=options
        [[ $word == -?* ]] && state=none
        continue
        ;;
      help)
        if _@ID@_find c "$target" "$word" && [[ ${record[3]} != help ]]; then
          target=${record[3]}
        else
          state=none
        fi
        continue
        ;;
      list | none) continue ;;
    esac
    if ((!ended)) && [[ $word == -?* ]]; then
      if [[ $word == -- ]]; then
        ended=1
      elif [[ $word == --* ]]; then
        if _@ID@_take_option "${word%%=*}"; then
          if [[ $word == *=* ]]; then
            [[ ${record[4]} == flag ]] && state=none
          elif [[ ${record[4]} != flag ]]; then
            state=value
          fi
        fi
      else
        rest=${word#-}
        while [[ -n $rest ]] && _@ID@_take_option "-${rest:0:1}"; do
          rest=${rest:1}
          if [[ ${record[4]} != flag ]]; then
            [[ -z $rest ]] && state=value
            break
          fi
        done
      fi
      pending=${record[4]}
      continue
    fi
    if _@ID@_find c "$node" help; then
      if ! _@ID@_find c "$node" "$word"; then
        state=none
      elif [[ ${record[3]} == help ]]; then
        state=help target=$node
      else
        node=${record[3]} position=0 given=' '
      fi
    elif _@ID@_find_positional "$node" "$position"; then
      given+="${record[3]} "
      if [[ ${record[5]} == list ]]; then
        state=list
      else
        position=$((position + 1))
      fi
    else
      state=none
    fi
  done

  case $state in
    value)
      _@ID@_complete_value "$pending" "$cur"
      return
      ;;
    help)
      if [[ $cur == -* ]]; then
        candidates=(-h --help)
      else
        _@ID@_add_words "$target"
      fi
      ;;
    options)
      if ((!ended)) && [[ $cur == -* ]]; then
        if [[ $cur == --*=* ]]; then
          if _@ID@_find o "$node" "${cur%%=*}" && [[ ${record[4]} != flag && ${record[4]} != answer ]]; then
            _@ID@_complete_value "${record[4]}" "${cur#*=}"
          fi
          return
        fi
        _@ID@_add_options
      elif _@ID@_find c "$node" help; then
        _@ID@_add_words "$node"
      elif _@ID@_find_positional "$node" "$position"; then
        _@ID@_complete_value "${record[4]}" "$cur"
        return
      fi
      ;;
    *) return ;;
  esac
  local candidate
  for candidate in "${candidates[@]}"; do
    [[ $candidate == "$cur"* ]] && COMPREPLY+=("$candidate")
  done
  # Words in declaration order; file names as readline sorts them.
  compopt -o nosort
} &&
  complete -F _@ID@ @PROGRAM@
)BASH";

}  // namespace

std::string bash_script(const Table& table) {
  std::string records;
  for (const Record& record : table.records) {
    records += "  ";
    records += posix_quoted(record.fields);
    records += '\n';
  }
  return fill(script, table, posix_quoted(table.program), records);
}

}  // namespace vesk::cmdline::completion
