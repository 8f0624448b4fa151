#include "completion_table.hpp"

namespace vesk::cmdline::completion {
namespace {

constexpr std::string_view script = R"ZSH(#compdef @NAME@
# zsh completion for @NAME@. Generated from the program's command-line definition; do not edit.

# KIND NODE WORD ARG VALUE EXTRA DESCRIPTION, one record per command word, option and
# positional. The records are data: no part of them is ever evaluated.
_@ID@_table=(
@TABLE@)

# Sets `record` to the fields of the first record that begins with the fields "$1 $2 $3".
_@ID@_find() {
  local line
  for line in "${_@ID@_table[@]}"; do
    if [[ $line == "$1 $2 $3 "* ]]; then
      record=("${(@s: :)line}")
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
        record=("${(@s: :)line}")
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
  if ! _@ID@_find o "$node" "$1" || [[ ${record[5]} == answer || $given == *" ${record[4]} "* ]]; then
    state=none
    return 1
  fi
  given+="${record[4]} "
}

# Adds candidate $1 with the description of the record whose fields follow.
_@ID@_add() {
  candidates+=("$1")
  descriptions+=("${(j: :)@[8,-1]}")
}

# Offers the candidates under tag $1 in the order they were added, each with its description.
_@ID@_offer() {
  local -a display expl
  local i width=0
  for ((i = 1; i <= $#candidates; i++)); do
    ((${#candidates[i]} > width)) && width=${#candidates[i]}
  done
  for ((i = 1; i <= $#candidates; i++)); do
    if [[ -n ${descriptions[i]} ]]; then
      display+=("${(r:width:)candidates[i]}  -- ${descriptions[i]}")
    else
      display+=("${candidates[i]}")
    fi
  done
  _wanted -V $1 expl $1 compadd -l -d display -a candidates
}

_@ID@_add_words() {
  local line
  local -a fields
  for line in "${_@ID@_table[@]}"; do
    if [[ $line == "c $1 "* ]]; then
      fields=("${(@s: :)line}")
      [[ ${fields[5]} == shown ]] && _@ID@_add "${fields[3]}" "${fields[@]}"
    fi
  done
}

# The options of the current node that are not given yet and conflict with none given.
_@ID@_add_options() {
  local line excluded
  local -a fields
  for line in "${_@ID@_table[@]}"; do
    [[ $line == "o $node "* ]] || continue
    fields=("${(@s: :)line}")
    [[ $given == *" ${fields[4]} "* ]] && continue
    for excluded in "${(@s:,:)fields[6]}"; do
      [[ $given == *" $excluded "* ]] && continue 2
    done
    _@ID@_add "${fields[3]}" "${fields[@]}"
  done
}

# Completes a value of kind $1.
_@ID@_complete_value() {
  [[ $1 == path ]] && _files
}

_@ID@() {
  # state: options (words, options or positionals come next), value (an option's value comes
  # next), help (words after `help`), list (inside a trailing list), none (nothing can follow).
  local node=0 position=0 ended=0 state=options target='' pending='' given=' ' word rest i
  local cur=${(Q)PREFIX}
  local -a record candidates descriptions
  for ((i = 2; i < CURRENT; i++)); do
    word=${(Q)words[i]}
    case $state in
      (value)
        # A word that looks like an option is never taken as a value: the line fails there.
        state=options
        [[ $word == -?* ]] && state=none
        continue
        ;;
      (help)
        if _@ID@_find c "$target" "$word" && [[ ${record[4]} != help ]]; then
          target=${record[4]}
        else
          state=none
        fi
        continue
        ;;
      (list | none) continue ;;
    esac
    if ((!ended)) && [[ $word == -?* ]]; then
      if [[ $word == -- ]]; then
        ended=1
      elif [[ $word == --* ]]; then
        if _@ID@_take_option "${word%%=*}"; then
          if [[ $word == *=* ]]; then
            [[ ${record[5]} == flag ]] && state=none
          elif [[ ${record[5]} != flag ]]; then
            state=value
          fi
        fi
      else
        rest=${word#-}
        while [[ -n $rest ]] && _@ID@_take_option "-${rest[1]}"; do
          rest=${rest[2,-1]}
          if [[ ${record[5]} != flag ]]; then
            [[ -z $rest ]] && state=value
            break
          fi
        done
      fi
      pending=${record[5]}
      continue
    fi
    if _@ID@_find c "$node" help; then
      if ! _@ID@_find c "$node" "$word"; then
        state=none
      elif [[ ${record[4]} == help ]]; then
        state=help target=$node
      else
        node=${record[4]} position=0 given=' '
      fi
    elif _@ID@_find_positional "$node" "$position"; then
      given+="${record[4]} "
      if [[ ${record[6]} == list ]]; then
        state=list
      else
        position=$((position + 1))
      fi
    else
      state=none
    fi
  done

  case $state in
    (value)
      _@ID@_complete_value "$pending"
      ;;
    (help)
      if [[ $cur == -* ]]; then
        _@ID@_find o "$target" -h && _@ID@_add -h "${record[@]}"
        _@ID@_find o "$target" --help && _@ID@_add --help "${record[@]}"
        _@ID@_offer options
      else
        _@ID@_add_words "$target"
        _@ID@_offer commands
      fi
      ;;
    (options)
      if ((!ended)) && [[ $cur == -* ]]; then
        if [[ $cur == --*=* ]]; then
          if _@ID@_find o "$node" "${cur%%=*}" && [[ ${record[5]} != flag && ${record[5]} != answer ]]; then
            compset -P '*='
            _@ID@_complete_value "${record[5]}"
          fi
          return
        fi
        _@ID@_add_options
        _@ID@_offer options
      elif _@ID@_find c "$node" help; then
        _@ID@_add_words "$node"
        _@ID@_offer commands
      elif _@ID@_find_positional "$node" "$position"; then
        _@ID@_complete_value "${record[5]}"
      fi
      ;;
  esac
}

if [[ $zsh_eval_context[-1] == loadautofunc ]]; then
  _@ID@ "$@"
else
  compdef _@ID@ @PROGRAM@
fi
)ZSH";

}  // namespace

std::string zsh_script(const Table& table) {
  std::string records;
  for (const Record& record : table.records) {
    records += "  ";
    records += posix_quoted(record.line());
    records += '\n';
  }
  return fill(script, table, posix_quoted(table.program), records);
}

}  // namespace vesk::cmdline::completion
