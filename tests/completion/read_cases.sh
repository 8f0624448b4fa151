# Shared by the bash driver: reads the case files and checks what `complete_line` offers.
run_cases() {
  local file line expected failures=0 count=0
  for file in "$@"; do
    while IFS= read -r line; do
      [[ -z $line || $line == '#'* ]] && continue
      expected=${line#*|}
      line=${line%|*}
      offered=
      complete_line "$line"
      count=$((count + 1))
      if [[ $expected == '!'* ]]; then
        if [[ " $offered " == *" ${expected#!} "* ]]; then
          printf 'FAIL %s<TAB>: offers %s\n' "$line" "${expected#!}"
          failures=$((failures + 1))
        fi
      elif [[ $offered != "$expected" ]]; then
        printf 'FAIL %s<TAB>\n  expected: %s\n  offered:  %s\n' "$line" "$expected" "$offered"
        failures=$((failures + 1))
      fi
    done <"$file"
  done
  printf '%d of %d cases failed\n' "$failures" "$count"
  ((failures == 0 && count > 0))
}
