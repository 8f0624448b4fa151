#!/usr/bin/zsh -f
# Runs completion cases through zsh: an interactive zsh in a pseudo-terminal (zpty) with
# compinit and the completion function on its fpath is sent each line followed by a TAB, and
# what the completion system adds (the matches compadd keeps after its own filtering) is
# compared with the expected candidates.
# Usage: run_zsh.zsh SCRIPT CASES...   (run in the directory whose files are completed)
zmodload zsh/zpty || exit 1
script=$1
shift
scratch=$(mktemp -d) || exit 1
trap 'zpty -d completion 2>/dev/null; rm -rf $scratch' EXIT
cp $script $scratch/_vesk
capture=$scratch/capture

zpty -b completion 'TERM=dumb zsh -f -i' || exit 1
setup=(
  "PS1='> '; unsetopt AUTO_LIST LIST_AMBIGUOUS BEEP; setopt NO_AUTO_MENU"
  "fpath=($scratch \$fpath); autoload -Uz compinit; compinit -u -d $scratch/compdump"
  # What compadd keeps, in order, with the prefixes it inserts before them (-p, -P); calls that only
  # test matches (-O, -A, -D) are left alone.
  "compadd() { if [[ -n \${@[(r)-[OAD]*]} ]]; then builtin compadd \"\$@\"; return; fi; local -a kept; local inserted=; (( \${@[(I)-p]} )) && inserted=\${@[\${@[(I)-p]}+1]}; (( \${@[(I)-P]} )) && inserted+=\${@[\${@[(I)-P]}+1]}; builtin compadd -O kept \"\$@\"; (( \$#kept )) && print -rl -- \${kept/#/\$inserted} >> $capture; builtin compadd \"\$@\"; }"
)
for line in $setup; do
  zpty -w completion $line
done

# Waits until the shell has read everything sent so far and waits at its prompt again: it prints
# a mark that its own echo of the command does not contain, then the prompt. Typing before the
# prompt would race the line editor's start. (A shell that never answers is ended by the test's
# timeout.)
sequence=0
synchronise() {
  sequence=$((sequence + 1))
  zpty -w completion "print -r -- sync.\$((${sequence} * 1))"
  local output
  zpty -r completion output "*sync.${sequence}["$'\r\n'"]*" || return 1
  zpty -r completion output '*> '
}

synchronise || exit 1
failures=0
count=0
for file in $@; do
  while IFS= read -r entry; do
    [[ -z $entry || $entry == '#'* ]] && continue
    expected=${entry#*|}
    line=${entry%|*}
    : >$capture
    zpty -w -n completion "$line"$'\t'
    zpty -w -n completion $'\C-e\C-u'
    synchronise || exit 1
    offered=(${(f)"$(<$capture)"})
    count=$((count + 1))
    if [[ $expected == '!'* ]]; then
      if ((${offered[(Ie)${expected#!}]})); then
        print -r -- "FAIL $line<TAB>: offers ${expected#!}"
        failures=$((failures + 1))
      fi
    elif [[ ${(j: :)offered} != $expected &&
            ( $line != *' '-* || ${(j: :)${(o)offered}} != ${(j: :)${(o)${(s: :)expected}}} ) ]]; then
      # Options are listed by _describe, which puts those of one description on one row in an
      # order of its own: only which are offered is compared.
      print -r -- "FAIL $line<TAB>"
      print -r -- "  expected: $expected"
      print -r -- "  offered:  ${(j: :)offered}"
      failures=$((failures + 1))
    fi
  done <$file
done
# Completing a quoted word must never run what it holds.
if [[ -e pwned ]]; then
  rm -f pwned
  print -r -- "FAIL completing a word ran the command it held"
  failures=$((failures + 1))
fi
print -r -- "$failures of $count cases failed"
((failures == 0 && count > 0))
