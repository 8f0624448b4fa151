#!/bin/bash
# Loads a completion script into its shell, prints the records the shell now holds and compares
# them with those the generator wrote, byte for byte.
# Usage: check_records.sh bash|zsh|fish SCRIPT EXPECTED
set -u
shell=$1 script=$2 expected=$3
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
case $shell in
  bash)
    bash -c 'source /usr/share/bash-completion/bash_completion && source "$1" &&
      printf "%s\n" "${_vesk_table[@]}"' bash "$script" >"$scratch/held" ;;
  zsh)
    zsh -f -c 'autoload -Uz compinit && compinit -u -d "$2/compdump" && source "$1" &&
      print -rl -- "${_vesk_table[@]}"' zsh "$script" "$scratch" >"$scratch/held" ;;
  fish)
    fish --no-config -c 'source $argv[1]; and printf "%s\n" $__vesk_table' "$script" >"$scratch/held" ;;
  *)
    echo "unknown shell $shell" >&2
    exit 2 ;;
esac || exit 1
diff -u "$expected" "$scratch/held"
