# fish completion for vesk. Generated from the program's command-line definition; do not edit.

# KIND NODE WORD ARG VALUE EXTRA DESCRIPTION, one record per command word, option and
# positional. The records are data: no part of them is ever evaluated.
set -g __vesk_table \
    'c 0 setup 1 shown - Register a perch (listener inbox)' \
    'c 0 poll 2 shown - Poll for incoming messages' \
    'c 0 send 3 shown - Send a message to a target perch (fire-and-forget)' \
    'c 0 deliver 3 hidden -' \
    'c 0 ring 4 shown - Send a message and wait for reply (alias: ask)' \
    'c 0 ask 4 hidden -' \
    'c 0 list 5 shown - List active perches. Default: shows only online perches. Use --all to include offline, --offline for offline-only, --here to filter by current repo (matched via info.json.project_history overlap)' \
    'c 0 whoami 6 shown - Identify which active perch belongs to this session' \
    'c 0 stop 7 shown - Stop a perch or all perches' \
    'c 0 cleanup-session 8 shown - Clean up a session' \
    'c 0 qor-setup 9 shown - Set up QOR workflow' \
    'c 0 reboot 10 shown - Reboot an agent' \
    'c 0 signoff 11 hidden -' \
    'c 0 stash 12 hidden -' \
    'c 0 reply 13 hidden -' \
    'c 0 session-resume 14 shown - Resume a session' \
    'c 0 plugin-session-start 15 shown - Plugin SessionStart hook handler (env var injection + session-resume)' \
    'c 0 live 16 shown - Live agent subcommands' \
    'c 0 new-alarm 17 shown - Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; relocated under $VESK because the Self listener owns firing. See Phase 18.7)' \
    'c 0 version-remind 18 hidden -' \
    'c 0 hook-subagent-start 19 hidden -' \
    'c 0 hook-subagent-stop 20 hidden -' \
    'c 0 list-working 21 shown - List active working perches' \
    'c 0 _psyche-wrapper 22 hidden -' \
    'c 0 _spine-wrapper 23 hidden -' \
    'c 0 _touch-wrapper 24 hidden -' \
    'c 0 hook-check 25 hidden -' \
    'c 0 hook-idle 26 hidden -' \
    'c 0 hook-prompt 27 hidden -' \
    'c 0 doctor 28 shown - Run diagnostic checks on vesk/tarq health' \
    'c 0 _echo-commune 29 hidden -' \
    'c 0 help help shown - Print this message or the help of the given subcommand(s)' \
    'o 0 -h - answer - Print help' \
    'o 0 --help - answer - Print help' \
    'o 0 -V - answer - Print version' \
    'o 0 --version - answer - Print version' \
    'p 1 - 0 none single' \
    'p 1 - 1 none single' \
    'o 1 -h - answer - Print help' \
    'o 1 --help - answer - Print help' \
    'p 2 - 0 none single' \
    'p 2 - 1 none single' \
    'o 2 --setup 2 flag -' \
    'o 2 --live 3 flag -' \
    'o 2 --psyche 4 flag -' \
    'o 2 --timeout 5 none - TCP accept timeout in milliseconds (default: 500)' \
    'o 2 --session-id 6 none - Use this session ID instead of generating one (accepts Claude Code UUID)' \
    'o 2 --pulse-interval 7 none - Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds with no message' \
    'o 2 --once 8 flag - Exit after delivering one event (legacy one-shot mode for Bash fallback callers). Default behavior is stream mode (long-running, one <EVENT> line per delivery)' \
    'o 2 -h - answer - Print help' \
    'o 2 --help - answer - Print help' \
    'p 3 - 0 none single' \
    'p 3 - 1 none single' \
    'o 3 --reply-to 2 none - Reply to a sender (formerly standalone reply command)' \
    'o 3 --deferred 3 flag - Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence' \
    'o 3 -h - answer - Print help' \
    'o 3 --help - answer - Print help' \
    'p 4 - 0 none single' \
    'p 4 - 1 none single' \
    'o 4 -h - answer - Print help' \
    'o 4 --help - answer - Print help' \
    'o 5 --all 0 flag 1 Include offline perches alongside online ones' \
    'o 5 --offline 1 flag 0 Show only offline perches (mutually exclusive with --all)' \
    'o 5 --here 2 flag - Filter perches by current-cwd repo-name overlap (project_history)' \
    'o 5 -h - answer - Print help' \
    'o 5 --help - answer - Print help' \
    'o 6 -h - answer - Print help' \
    'o 6 --help - answer - Print help' \
    'p 7 - 0 none single' \
    'o 7 --all 1 flag -' \
    'o 7 -h - answer - Print help' \
    'o 7 --help - answer - Print help' \
    'p 8 - 0 none single' \
    'o 8 -h - answer - Print help' \
    'o 8 --help - answer - Print help' \
    'o 9 -h - answer - Print help' \
    'o 9 --help - answer - Print help' \
    'p 10 - 0 none single' \
    'o 10 -h - answer - Print help' \
    'o 10 --help - answer - Print help' \
    'p 11 - 0 none single' \
    'p 11 - 1 none single' \
    'o 11 -h - answer - Print help' \
    'o 11 --help - answer - Print help' \
    'p 12 - 0 none single' \
    'p 12 - 1 none single' \
    'o 12 -h - answer - Print help' \
    'o 12 --help - answer - Print help' \
    'p 13 - 0 none single' \
    'p 13 - 1 none single' \
    'o 13 -h - answer - Print help' \
    'o 13 --help - answer - Print help' \
    'o 14 -h - answer - Print help' \
    'o 14 --help - answer - Print help' \
    'o 15 -h - answer - Print help' \
    'o 15 --help - answer - Print help' \
    'c 16 start 30 shown - Start a live agent' \
    'c 16 stop 31 shown - Stop a live agent or all live agents' \
    'c 16 list 32 shown - List live agents. Default: shows only online agents. Use --all to include offline, --offline for offline-only, --here to filter by current repo' \
    'c 16 commune 33 shown - Send a communal update (reads message body from stdin)' \
    'c 16 pulse-wait 34 shown - Wait for a pulse' \
    'c 16 list-psyches 35 shown - List psyche processes' \
    'c 16 context-save 36 shown - Save context for a live agent' \
    'c 16 psyche-download 37 shown - Download psyche state' \
    'c 16 clear-psyche 38 shown - Clear psyche state' \
    'c 16 suppress-drift 39 shown - Write a per-(self_id, project) drift suppression marker so future psyche-download invocations skip the same-project drift directive (D-09 "Don\'t ask again" option)' \
    'c 16 revive 40 shown - Revive a live agent' \
    'c 16 boot-spine 41 shown - Start the Spine supervisor' \
    'c 16 signoff 42 shown - Graceful signoff with INIT_SIGNOFF' \
    'c 16 amend-signoff 43 shown - Amend Psyche context after signoff with additional notes' \
    'c 16 fork 44 shown - Fork an existing live agent\'s psyche state to a new ID and start it. Copies {src}.md and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are validated against id_validate regex' \
    'c 16 pick-spec 45 shown - Build an AskUserQuestion-ready JSON spec for /tarq:live no-arg picker. Without --resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With --resolve <name>, emits a `resolve` spec describing cross-repo collision state for that name' \
    'c 16 help help shown - Print this message or the help of the given subcommand(s)' \
    'o 16 -h - answer - Print help' \
    'o 16 --help - answer - Print help' \
    'p 17 - 0 none single' \
    'p 17 - 1 none single' \
    'o 17 --message-file 2 path - Optional path to a file whose contents are used as the alarm body. Takes precedence over stdin when set. Positional message args still win over both (MSYS-safe transports, D-14)' \
    'p 17 - 3 none list' \
    'o 17 -h - answer - Print help' \
    'o 17 --help - answer - Print help' \
    'p 18 - 0 none single' \
    'o 18 -h - answer - Print help' \
    'o 18 --help - answer - Print help' \
    'o 19 -h - answer - Print help' \
    'o 19 --help - answer - Print help' \
    'o 20 -h - answer - Print help' \
    'o 20 --help - answer - Print help' \
    'p 21 - 0 none single' \
    'o 21 -h - answer - Print help' \
    'o 21 --help - answer - Print help' \
    'p 22 - 0 none single' \
    'p 22 - 1 none single' \
    'p 22 - 2 none single' \
    'p 22 - 3 none single' \
    'o 22 -h - answer - Print help' \
    'o 22 --help - answer - Print help' \
    'p 23 - 0 none single' \
    'p 23 - 1 none single' \
    'o 23 -h - answer - Print help' \
    'o 23 --help - answer - Print help' \
    'p 24 - 0 none single' \
    'p 24 - 1 none single' \
    'o 24 -h - answer - Print help' \
    'o 24 --help - answer - Print help' \
    'o 25 -h - answer - Print help' \
    'o 25 --help - answer - Print help' \
    'o 26 -h - answer - Print help' \
    'o 26 --help - answer - Print help' \
    'o 27 -h - answer - Print help' \
    'o 27 --help - answer - Print help' \
    'o 28 --fix 0 flag - Auto-fix issues (clean stale perches, registry entries)' \
    'o 28 -h - answer - Print help' \
    'o 28 --help - answer - Print help' \
    'o 29 --force 0 flag - Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). PRESERVES the `VESK_ECHO_COMMUNE` recursion guard and the `--no-session-persistence` invariant unconditionally. Defaults to false so the existing Stop-hook and cadence callers stay backward compatible' \
    'o 29 --forward-to-self 1 flag - Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT type="echo_commune" ...>` envelope to Self\'s inbox in addition to the existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook fires stay Psyche-only' \
    'p 29 - 2 none single' \
    'p 29 - 3 none single' \
    'p 29 - 4 none single' \
    'o 29 -h - answer - Print help' \
    'o 29 --help - answer - Print help' \
    'p 30 - 0 none single' \
    'o 30 --period 1 none -' \
    'o 30 -h - answer - Print help' \
    'o 30 --help - answer - Print help' \
    'p 31 - 0 none single' \
    'o 31 --all 1 flag -' \
    'o 31 -h - answer - Print help' \
    'o 31 --help - answer - Print help' \
    'o 32 --all 0 flag 1 Include offline live agents alongside online ones' \
    'o 32 --offline 1 flag 0 Show only offline live agents (mutually exclusive with --all)' \
    'o 32 --here 2 flag - Filter live agents by current-cwd repo-name overlap (project_history)' \
    'o 32 -h - answer - Print help' \
    'o 32 --help - answer - Print help' \
    'p 33 - 0 none single' \
    'o 33 -h - answer - Print help' \
    'o 33 --help - answer - Print help' \
    'p 34 - 0 none single' \
    'o 34 -h - answer - Print help' \
    'o 34 --help - answer - Print help' \
    'o 35 -h - answer - Print help' \
    'o 35 --help - answer - Print help' \
    'p 36 - 0 none single' \
    'p 36 - 1 none list' \
    'o 36 -h - answer - Print help' \
    'o 36 --help - answer - Print help' \
    'p 37 - 0 none single' \
    'o 37 -h - answer - Print help' \
    'o 37 --help - answer - Print help' \
    'p 38 - 0 none single' \
    'o 38 -h - answer - Print help' \
    'o 38 --help - answer - Print help' \
    'p 39 - 0 none single' \
    'p 39 - 1 none single' \
    'o 39 -h - answer - Print help' \
    'o 39 --help - answer - Print help' \
    'p 40 - 0 none single' \
    'o 40 --period 1 none -' \
    'o 40 -h - answer - Print help' \
    'o 40 --help - answer - Print help' \
    'p 41 - 0 none single' \
    'o 41 -h - answer - Print help' \
    'o 41 --help - answer - Print help' \
    'p 42 - 0 none single' \
    'p 42 - 1 none single' \
    'o 42 -m 2 none - Optional final commune message bundled with signoff' \
    'o 42 --message 2 none - Optional final commune message bundled with signoff' \
    'o 42 -h - answer - Print help' \
    'o 42 --help - answer - Print help' \
    'p 43 - 0 none single' \
    'p 43 - 1 none list' \
    'o 43 -h - answer - Print help' \
    'o 43 --help - answer - Print help' \
    'p 44 - 0 none single' \
    'p 44 - 1 none single' \
    'o 44 --period 2 none -' \
    'o 44 -h - answer - Print help' \
    'o 44 --help - answer - Print help' \
    'o 45 --resolve 0 none - Resolve a user-typed agent name against project + veskery state. When set, output kind is "resolve" instead of auto/pick/prompt-new' \
    'o 45 -h - answer - Print help' \
    'o 45 --help - answer - Print help'

# The records that begin with the fields given.
function __vesk_records
    string match -r -- '^'(string escape --style=regex -- "$argv ")'.*' $__vesk_table
end

# The fields of the first record that begins with the fields given.
function __vesk_find
    set -l found (__vesk_records $argv)
    set -q found[1]; and string split -m 6 ' ' -- $found[1]
end

# The fields of positional number $argv[2] (from 0) of node $argv[1].
function __vesk_positional --argument-names node number
    set -l found (__vesk_records p $node)
    set -l index (math $number + 1)
    set -q found[$index]; and string split -m 6 ' ' -- $found[$index]
end

# The fields of option $argv[2] of node $argv[1] if it can be taken: the command does not
# answer it at once (help) and it is not among the arguments given ($argv[3..]).
function __vesk_takeable --argument-names node spelling
    set -l record (__vesk_find o $node $spelling)
    set -q record[1]; or return
    test "$record[5]" = answer; and return
    contains -- $record[4] $argv[3..-1]; and return
    string join \n -- $record
end

# Prints candidate $argv[2] with its description $argv[3] when it begins with $argv[1].
function __vesk_print --argument-names cur word description
    if test -n "$cur"; and not string match -qr -- '^'(string escape --style=regex -- $cur) $word
        return
    end
    if test -n "$description"
        printf '%s\t%s\n' $word $description
    else
        printf '%s\n' $word
    end
end

function __vesk_words --argument-names node cur
    for line in (__vesk_records c $node)
        set -l fields (string split -m 6 ' ' -- $line)
        test "$fields[5]" = shown; and __vesk_print $cur $fields[3] "$fields[7]"
    end
end

# The options of node $argv[1] that are not given yet ($argv[3..]) and conflict with none given.
function __vesk_options --argument-names node cur
    set -l given $argv[3..-1]
    for line in (__vesk_records o $node)
        set -l fields (string split -m 6 ' ' -- $line)
        contains -- $fields[4] $given; and continue
        set -l excluded no
        for index in (string split , -- $fields[6])
            contains -- $index $given; and set excluded yes
        end
        test $excluded = no; and __vesk_print $cur $fields[3] "$fields[7]"
    end
end

# Completes the value $argv[2] of kind $argv[1], each candidate after $argv[3].
function __vesk_complete_value --argument-names kind cur head
    test "$kind" = path; or return
    for path in (__fish_complete_path $cur)
        printf '%s%s\n' $head $path
    end
end

function __vesk_complete
    set -l words (commandline -opc)
    set -l cur (commandline -ct)
    # state: options (words, options or positionals come next), value (an option's value
    # comes next), help (words after `help`), list (inside a trailing list), none (nothing
    # can follow).
    set -l node 0
    set -l position 0
    set -l ended 0
    set -l state options
    set -l target
    set -l pending
    set -l given
    set -l record
    for word in $words[2..-1]
        switch $state
            case value
                # A word that looks like an option is never taken as a value: the line fails.
                set state options
                string match -qr -- '^-.' $word; and set state none
                continue
            case help
                set record (__vesk_find c $target $word)
                if set -q record[1]; and test "$record[4]" != help
                    set target $record[4]
                else
                    set state none
                end
                continue
            case list none
                continue
        end
        if test $ended = 0; and string match -qr -- '^-.' $word
            if test "x$word" = x--
                set ended 1
            else if string match -qr -- '^--' $word
                set record (__vesk_takeable $node (string replace -r -- '=.*' '' $word) $given)
                if not set -q record[1]
                    set state none
                else
                    set -a given $record[4]
                    if string match -q -- '*=*' $word
                        test "$record[5]" = flag; and set state none
                    else if test "$record[5]" != flag
                        set state value
                    end
                end
            else
                set -l rest (string sub -s 2 -- $word)
                while test -n "$rest"
                    set record (__vesk_takeable $node -(string sub -l 1 -- $rest) $given)
                    if not set -q record[1]
                        set state none
                        break
                    end
                    set -a given $record[4]
                    set rest (string sub -s 2 -- $rest)
                    if test "$record[5]" != flag
                        test -z "$rest"; and set state value
                        break
                    end
                end
            end
            set pending $record[5]
            continue
        end
        if __vesk_records c $node >/dev/null
            set record (__vesk_find c $node $word)
            if not set -q record[1]
                set state none
            else if test "$record[4]" = help
                set state help
                set target $node
            else
                set node $record[4]
                set position 0
                set given
            end
        else
            set record (__vesk_positional $node $position)
            if not set -q record[1]
                set state none
            else
                set -a given $record[4]
                if test "$record[6]" = list
                    set state list
                else
                    set position (math $position + 1)
                end
            end
        end
    end

    switch $state
        case value
            __vesk_complete_value $pending $cur ''
        case help
            if string match -q -- '-*' $cur
                for spelling in -h --help
                    set record (__vesk_find o $target $spelling)
                    set -q record[1]; and __vesk_print $cur $spelling "$record[7]"
                end
            else
                __vesk_words $target $cur
            end
        case options
            if test $ended = 0; and string match -q -- '-*' $cur
                if string match -qr -- '^--[^=]*=' $cur
                    set -l name (string replace -r -- '=.*' '' $cur)
                    set record (__vesk_find o $node $name)
                    if set -q record[1]; and not contains -- "$record[5]" flag answer
                        __vesk_complete_value $record[5] (string replace -r -- '^[^=]*=' '' $cur) $name=
                    end
                else
                    __vesk_options $node $cur $given
                end
            else if __vesk_records c $node >/dev/null
                __vesk_words $node $cur
            else
                set record (__vesk_positional $node $position)
                set -q record[1]; and __vesk_complete_value $record[5] $cur ''
            end
    end
end

complete -c 'vesk' -e
complete -c 'vesk' -f -k -a '(__vesk_complete)'
