#!/usr/bin/env bash
# Prints the README's one-line command marked `<!-- readme-command: NAME -->`: the line inside the
# code block that follows the marker. CI runs these lines exactly as the README shows them.
#
# Usage: .ci/readme-command.sh NAME
set -euo pipefail
cd "$(dirname "$0")/.."

name=$1
command=$(awk -v marker="<!-- readme-command: $name -->" '
  $0 == marker { found = 1; next }
  found && /^```/ { if (inside) exit; inside = 1; next }
  inside { print }
' README.md)
if [[ -z $command || $command == *$'\n'* ]]; then
  echo "README.md has no one-line command marked '<!-- readme-command: $name -->'" >&2
  exit 1
fi
printf '%s\n' "$command"
