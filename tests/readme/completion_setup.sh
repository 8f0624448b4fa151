#!/bin/bash
# Runs the README's lines that enable completion from a source build (the block after
# `<!-- readme-completion: setup -->`) as a user pastes them: in the repository, in a new home
# directory, from each of bash, zsh and fish in turn. After each run, bash, zsh and fish start
# with that home and nothing else on their PATH, read their own start-up files, and must complete
# `vesk li` with the subcommands it begins. A missing shell fails the test, never skips it.
# Usage: completion_setup.sh README BUILD_DIRECTORY
set -u
readme=$1
build=$(cd "$2" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)

lines=$(awk '
  $0 == "<!-- readme-completion: setup -->" { found = 1; next }
  found && /^```/ { if (inside) exit; inside = 1; next }
  inside { print }
' "$readme")
if [[ -z $lines ]]; then
  echo "FAIL $readme has no block marked '<!-- readme-completion: setup -->'"
  exit 1
fi

scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
# The lines name the release build of the repository: here, the build under test.
mkdir -p "$scratch/repository/build" "$scratch/empty"
ln -s "$build" "$scratch/repository/build/release"

# Each prints the candidates of `vesk li<TAB>` on one line, in the shell started with HOME=$1.
in_account() {
  local home=$1
  shift
  (cd "$scratch/empty" && env -i HOME="$home" PATH=/usr/bin:/bin TERM=dumb "$@")
}
bash_offers() {
  # The function bound to vesk, called as bash calls it for `vesk li`.
  # shellcheck disable=SC2016 # expanded by the shell started here
  in_account "$1" bash -i -c 'spec=$(complete -p vesk) || exit 1
    function=${spec##* -F } function=${function%% *}
    COMP_WORDS=(vesk li) COMP_CWORD=1 COMP_LINE="vesk li" COMP_POINT=7 COMPREPLY=()
    "$function" vesk li vesk
    echo "${COMPREPLY[*]}"' 2>/dev/null
}
zsh_offers() {
  # Without a ~/.zshrc an interactive zsh would ask its new user questions instead.
  [[ -f $1/.zshrc ]] || return 1
  in_account "$1" zsh -f "$here/tab_in_zsh.zsh" 'vesk li'
}
fish_offers() {
  in_account "$1" fish -c 'complete -C"vesk li"' | cut -f 1 | paste -sd ' '
}

expected='list live list-working'
failures=0
for setup_shell in bash zsh fish; do
  home=$scratch/home-from-$setup_shell
  mkdir "$home"
  if ! (cd "$scratch/repository" && env -i HOME="$home" PATH=/usr/bin:/bin \
    "$setup_shell" -c "$lines"); then
    echo "FAIL the lines run from $setup_shell end with an error"
    failures=$((failures + 1))
    continue
  fi
  for shell in bash zsh fish; do
    offered=$("${shell}_offers" "$home")
    if [[ $offered == "$expected" ]]; then
      echo "ok   set up from $setup_shell, $shell completes 'vesk li': $offered"
    else
      echo "FAIL set up from $setup_shell, $shell completes 'vesk li' with '$offered'," \
        "not '$expected'"
      failures=$((failures + 1))
    fi
  done
done
((failures == 0))
