#!/usr/bin/zsh -f
# Prints, on one line, what Tab after LINE offers in an interactive zsh that reads the start-up
# files of $HOME: the shell runs in a pseudo-terminal (zpty), and the matches that compadd keeps
# are written down as the completion system adds them.
# Usage: zsh -f tab_in_zsh.zsh LINE
zmodload zsh/zpty || exit 1
capture=$(mktemp) || exit 1
trap 'zpty -d tab 2>/dev/null; rm -f $capture' EXIT

zpty -b tab 'zsh -i' || exit 1
zpty -w tab "PS1='> '; unsetopt AUTO_LIST LIST_AMBIGUOUS BEEP; setopt NO_AUTO_MENU"
# Calls that only test matches (-O, -A, -D) are left alone.
zpty -w tab "compadd() { if [[ -n \${@[(r)-[OAD]*]} ]]; then builtin compadd \"\$@\"; return; fi; local -a kept; builtin compadd -O kept \"\$@\"; (( \$#kept )) && print -rl -- \$kept >> $capture; builtin compadd \"\$@\"; }"

# Waits until the shell has read everything sent so far and waits at its prompt again: it prints
# a mark that its own echo of the command does not contain, then the prompt.
sequence=0
synchronise() {
  sequence=$((sequence + 1))
  zpty -w tab "print -r -- sync.\$((${sequence} * 1))"
  local output
  zpty -r tab output "*sync.${sequence}["$'\r\n'"]*" || return 1
  zpty -r tab output '*> '
}

synchronise || exit 1
zpty -w -n tab "$1"$'\t'
zpty -w -n tab $'\C-e\C-u'
synchronise || exit 1
offered=(${(f)"$(<$capture)"})
print -r -- $offered
