#!/usr/bin/env bash
# The packaging stage of CI: builds the Debian packages vesk and vesk-dev, holds them to
# lintian, builds a project against the content of vesk-dev, installs vesk with dpkg, checks
# from the installed places that the program answers, that man finds its pages and that bash,
# zsh and fish complete its subcommands, then removes it and checks that none of its files
# remains. vesk is removed on every way out, a failed check included.
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/install-missing.sh g++ cmake ninja-build lintian man-db bash-completion zsh fish tmux

work_dir=$(mktemp -d)
tmux_socket=$work_dir/tmux.socket
# The package to remove on the way out; set once dpkg has installed it.
installed_package=
clean_up() {
  if [[ -n $installed_package ]]; then
    dpkg -r "$installed_package" >/dev/null || true
  fi
  tmux -S "$tmux_socket" kill-server 2>/dev/null || true
  rm -rf "$work_dir"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== the Debian packages"
rm -f build/package/*.deb
cmake --workflow --preset package
program_package=$(echo build/package/vesk_*.deb)
development_package=$(echo build/package/vesk-dev_*.deb)
[[ -f $program_package && -f $development_package ]] || fail "cpack made $(ls build/package/*.deb)"

# An install rule without a component would be left out of every package.
cmake --install build/package --component Unspecified --prefix "$work_dir/unspecified" >/dev/null
if [[ -d $work_dir/unspecified ]]; then
  find "$work_dir/unspecified" -type f >&2
  fail "installed files that belong to no component"
fi

echo "== lintian"
lintian_status=0
lintian_report=$(lintian --display-info --fail-on error \
  "$program_package" "$development_package" 2>&1) || lintian_status=$?
printf '%s\n' "$lintian_report"
((lintian_status == 0)) || fail "lintian reports errors"
# Every override in the packages must still be needed.
if grep -E 'unused-override|mismatched-override' <<<"$lintian_report" >/dev/null; then
  fail "lintian overrides that do not match a tag"
fi

echo "== a project builds against the content of vesk-dev"
dpkg-deb -x "$development_package" "$work_dir/dev-root"
cmake -S tests/install_consumer -B "$work_dir/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work_dir/dev-root/usr" >/dev/null
cmake --build "$work_dir/consumer" >/dev/null
[[ $("$work_dir/consumer/consumer") == HookCheck ]] || fail "the consumer of vesk-dev"
cmake -S tests/records_consumer -B "$work_dir/records_consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work_dir/dev-root/usr" >/dev/null
cmake --build "$work_dir/records_consumer" >/dev/null
[[ $("$work_dir/records_consumer/records_consumer" wait 5m) == 'Wait { after: 5m, reason: None }' ]] ||
  fail "the consumer of vesk-dev's record layer"

echo "== vesk installed with dpkg"
installed_package=vesk
dpkg -i "$program_package"
mapfile -t package_paths < <(dpkg-query -L vesk)

version=$(dpkg-query -W -f='${Version}' vesk)
[[ $(/usr/bin/vesk --version) == "vesk $version" ]] || fail "vesk --version"
echo "vesk --version answers: vesk $version"

manual_page=$(man -w vesk-send) || fail "man finds no page vesk-send"
[[ $manual_page == /usr/share/man/man1/vesk-send.1.gz ]] || fail "man -w vesk-send: $manual_page"
echo "man -w vesk-send: $manual_page"

# Types "vesk li" and Tab twice into an interactive shell in a terminal and waits until the
# shell offers the subcommands list and live. The shell starts with the given environment and
# command in an empty directory, so no file name can be offered instead.
expect_completion() {
  local shell_name=$1
  shift
  local window=$shell_name
  mkdir -p "$work_dir/$shell_name/empty"
  tmux -S "$tmux_socket" new-session -d -s "$shell_name" -x 200 -y 50 \
    -c "$work_dir/$shell_name/empty" env -i TERM=screen PATH=/usr/bin:/bin \
    HOME="$work_dir/$shell_name" "$@"
  local screen=
  for _ in $(seq 50); do
    sleep 0.2
    screen=$(tmux -S "$tmux_socket" capture-pane -p -t "$window")
    # The start-up files below set the prompt to the shell's name and "> ".
    if grep -q "^$shell_name>" <<<"$screen"; then
      break
    fi
  done
  tmux -S "$tmux_socket" send-keys -t "$window" 'vesk li' Tab
  sleep 0.5
  tmux -S "$tmux_socket" send-keys -t "$window" Tab
  for _ in $(seq 50); do
    sleep 0.2
    screen=$(tmux -S "$tmux_socket" capture-pane -p -t "$window")
    if grep -qw list <<<"$screen" && grep -qw live <<<"$screen"; then
      echo "$shell_name completes 'vesk li' with list and live"
      tmux -S "$tmux_socket" kill-session -t "$window"
      return
    fi
  done
  printf '%s\n' "$screen" >&2
  fail "$shell_name does not complete 'vesk li' with list and live"
}

# bash-completion loads the script of a command from its directory on first use.
printf '%s\n' 'source /usr/share/bash-completion/bash_completion' "PS1='bash> '" \
  >"$work_dir/bashrc"
mkdir -p "$work_dir/zsh"
printf '%s\n' 'autoload -Uz compinit && compinit' "PS1='zsh> '" >"$work_dir/zsh/.zshrc"
mkdir -p "$work_dir/fish/.config/fish"
printf '%s\n' 'set -g fish_greeting' "function fish_prompt; echo -n 'fish> '; end" \
  >"$work_dir/fish/.config/fish/config.fish"

expect_completion bash bash --noprofile --rcfile "$work_dir/bashrc" -i
expect_completion zsh zsh -i
expect_completion fish fish -i

echo "== vesk removed with dpkg"
dpkg -r vesk
installed_package=
[[ $(dpkg-query -W -f='${db:Status-Status}' vesk 2>/dev/null) != installed ]] ||
  fail "vesk is still installed"
# A directory of the package may stay only while it holds something else or belongs to
# another package, as dpkg leaves it then.
left_behind=()
for path in "${package_paths[@]}"; do
  if [[ -d $path && ! -L $path ]]; then
    if [[ -z $(ls -A "$path") ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
      left_behind+=("$path")
    fi
  elif [[ -e $path || -L $path ]]; then
    left_behind+=("$path")
  fi
done
if ((${#left_behind[@]})); then
  printf '%s\n' "${left_behind[@]}" >&2
  fail "files of vesk remain after its removal"
fi
echo "no file of vesk remains"
