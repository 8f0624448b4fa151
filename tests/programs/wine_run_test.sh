#!/bin/bash
# The Windows tests' emulator, cmake/wine-run.sh, against a stand-in for Wine: it starts a program
# once more only where Wine did not start it (status 1 at once with no output), never where the
# program itself failed, and refuses to run without a Wine server.
#   wine_run_test.sh WINE_RUN
set -u
wine_run=$1
# shellcheck source-path=SCRIPTDIR source=script_checks.sh
source "$(dirname "$0")/script_checks.sh"

# The stand-in wine does, on its Nth start, what the Nth word of $FAKE_WINE says: `silent`
# (status 1, no output), `slow` (the same after more than a second), `speaks` (status 1 with a
# message), `refuses` (status 2, no output) or `runs` (prints "ran" and ends with 0). Each
# start is counted in $work/starts.
mkdir "$work/bin"
cat >"$work/bin/wine" <<'WINE'
#!/bin/bash
echo started >>"$FAKE_WINE_STARTS"
read -ra plan <<<"$FAKE_WINE"
starts=$(wc -l <"$FAKE_WINE_STARTS")
case ${plan[starts - 1]:-runs} in
silent) exit 1 ;;
slow) sleep 1.2; exit 1 ;;
speaks) echo "it failed" >&2; exit 1 ;;
refuses) exit 2 ;;
runs) echo ran ;;
esac
WINE
cat >"$work/bin/wineserver" <<'SERVER'
#!/bin/sh
exit "${FAKE_SERVER_STATUS:-0}"
SERVER
chmod +x "$work/bin/wine" "$work/bin/wineserver"
export PATH="$work/bin:$PATH" FAKE_WINE_STARTS="$work/starts" VESK_WINE_LOG="$work/log"

# plan, status, starts, output, what the log holds
cases=(
  "runs|0|1|ran|"
  "silent runs|0|2|ran|started once more"
  "silent silent|1|2||status 1 after"
  "speaks runs|1|1||status 1 after"
  "slow runs|1|1||status 1 after"
  "refuses runs|2|1||status 2 after"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r plan status starts output logged <<<"$entry"
  rm -f "$work/starts" "$work/log"
  got_output=$(FAKE_WINE=$plan "$wine_run" program.exe 2>/dev/null)
  got_status=$?
  got_starts=$(wc -l <"$work/starts")
  [[ $got_status == "$status" ]] || fail "$plan: status $got_status, not $status"
  [[ $got_starts == "$starts" ]] || fail "$plan: started $got_starts times, not $starts"
  [[ $got_output == "$output" ]] || fail "$plan: output '$got_output', not '$output'"
  if [[ -n $logged ]]; then
    grep -q "$logged.*program.exe" "$work/log" 2>/dev/null || fail "$plan: the log lacks '$logged'"
  elif [[ -e $work/log ]]; then
    fail "$plan: a log for a program that ran: $(cat "$work/log")"
  fi
done

# The program's own messages reach its standard error, and only them.
rm -f "$work/starts"
errors=$(FAKE_WINE=speaks "$wine_run" program.exe 2>&1 >/dev/null)
[[ $errors == "it failed" ]] || fail "standard error is '$errors', not the program's own"

# Without a server for the prefix, no program is started.
rm -f "$work/starts"
FAKE_SERVER_STATUS=1 "$wine_run" program.exe 2>/dev/null
got_status=$?
[[ $got_status == 125 ]] || fail "without a server: status $got_status, not 125"
[[ ! -e $work/starts ]] || fail "without a server, the program was started"
exit $((failures > 0))
