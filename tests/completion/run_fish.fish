# Runs completion cases through fish: `complete -C` on each line, with the completion script
# loaded, compared with the expected candidates.
# Usage: fish run_fish.fish SCRIPT CASES...   (run in the directory whose files are completed)
source $argv[1]; or exit 1
set -l failures 0
set -l count 0
for file in $argv[2..-1]
    while read -l entry
        string match -qr '^(#|$)' -- "$entry"; and continue
        set -l expected (string replace -r '^[^|]*\|' '' -- $entry)
        set -l line (string replace -r '\|.*$' '' -- $entry)
        set -l offered (complete -C"$line" | string replace -r '\t.*' '')
        # After `--name=`, only what follows the `=` is completed.
        set -l token (string replace -r '.* ' '' -- $line)
        if string match -qr '^-[^=]*=' -- $token
            set offered (string replace -r '^[^=]*=' '' -- $offered)
        end
        set count (math $count + 1)
        if string match -q '!*' -- $expected
            if contains -- (string sub -s 2 -- $expected) $offered
                echo "FAIL $line<TAB>: offers "(string sub -s 2 -- $expected)
                set failures (math $failures + 1)
            end
        else if test "$offered" != "$expected"
            echo "FAIL $line<TAB>"
            echo "  expected: $expected"
            echo "  offered:  $offered"
            set failures (math $failures + 1)
        end
    end <$file
end
# A word holding a line break is no subcommand either (the case files hold one line per case).
set -l across (complete -C"vesk 'send"\n"3' -")
set count (math $count + 1)
if set -q across[1]
    echo "FAIL a word holding a line break: offers $across"
    set failures (math $failures + 1)
end
echo "$failures of $count cases failed"
test $failures -eq 0 -a $count -gt 0
