# PowerShell completion for vesk. Generated from the program's command-line definition; do
# not edit. To use it, dot-source it from the profile: . path\to\vesk.ps1

Register-ArgumentCompleter -Native -CommandName 'vesk' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    # KIND NODE WORD ARG VALUE EXTRA DESCRIPTION, one record per command word, option and
    # positional. The records are data: no part of them is ever evaluated.
    $table = @(
        'c 0 setup 1 shown - Register a perch (listener inbox)'
        'c 0 poll 2 shown - Poll for incoming messages'
        'c 0 send 3 shown - Send a message to a target perch (fire-and-forget)'
        'c 0 deliver 3 hidden -'
        'c 0 ring 4 shown - Send a message and wait for reply (alias: ask)'
        'c 0 ask 4 hidden -'
        'c 0 list 5 shown - List active perches. Default: shows only online perches. Use --all to include offline, --offline for offline-only, --here to filter by current repo (matched via info.json.project_history overlap)'
        'c 0 whoami 6 shown - Identify which active perch belongs to this session'
        'c 0 stop 7 shown - Stop a perch or all perches'
        'c 0 cleanup-session 8 shown - Clean up a session'
        'c 0 qor-setup 9 shown - Set up QOR workflow'
        'c 0 reboot 10 shown - Reboot an agent'
        'c 0 signoff 11 hidden -'
        'c 0 stash 12 hidden -'
        'c 0 reply 13 hidden -'
        'c 0 session-resume 14 shown - Resume a session'
        'c 0 plugin-session-start 15 shown - Plugin SessionStart hook handler (env var injection + session-resume)'
        'c 0 live 16 shown - Live agent subcommands'
        'c 0 new-alarm 17 shown - Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; relocated under $VESK because the Self listener owns firing. See Phase 18.7)'
        'c 0 version-remind 18 hidden -'
        'c 0 hook-subagent-start 19 hidden -'
        'c 0 hook-subagent-stop 20 hidden -'
        'c 0 list-working 21 shown - List active working perches'
        'c 0 _psyche-wrapper 22 hidden -'
        'c 0 _spine-wrapper 23 hidden -'
        'c 0 _touch-wrapper 24 hidden -'
        'c 0 hook-check 25 hidden -'
        'c 0 hook-idle 26 hidden -'
        'c 0 hook-prompt 27 hidden -'
        'c 0 doctor 28 shown - Run diagnostic checks on vesk/tarq health'
        'c 0 _echo-commune 29 hidden -'
        'c 0 help help shown - Print this message or the help of the given subcommand(s)'
        'o 0 -h - answer - Print help'
        'o 0 --help - answer - Print help'
        'o 0 -V - answer - Print version'
        'o 0 --version - answer - Print version'
        'p 1 - 0 none single'
        'p 1 - 1 none single'
        'o 1 -h - answer - Print help'
        'o 1 --help - answer - Print help'
        'p 2 - 0 none single'
        'p 2 - 1 none single'
        'o 2 --setup 2 flag -'
        'o 2 --live 3 flag -'
        'o 2 --psyche 4 flag -'
        'o 2 --timeout 5 none - TCP accept timeout in milliseconds (default: 500)'
        'o 2 --session-id 6 none - Use this session ID instead of generating one (accepts Claude Code UUID)'
        'o 2 --pulse-interval 7 none - Pulse interval in seconds. Emit PULSE_TRIGGER and exit after this many seconds with no message'
        'o 2 --once 8 flag - Exit after delivering one event (legacy one-shot mode for Bash fallback callers). Default behavior is stream mode (long-running, one <EVENT> line per delivery)'
        'o 2 -h - answer - Print help'
        'o 2 --help - answer - Print help'
        'p 3 - 0 none single'
        'p 3 - 1 none single'
        'o 3 --reply-to 2 none - Reply to a sender (formerly standalone reply command)'
        'o 3 --deferred 3 flag - Deferred delivery: spool only, no TCP wake. Hooks deliver on natural cadence'
        'o 3 -h - answer - Print help'
        'o 3 --help - answer - Print help'
        'p 4 - 0 none single'
        'p 4 - 1 none single'
        'o 4 -h - answer - Print help'
        'o 4 --help - answer - Print help'
        'o 5 --all 0 flag 1 Include offline perches alongside online ones'
        'o 5 --offline 1 flag 0 Show only offline perches (mutually exclusive with --all)'
        'o 5 --here 2 flag - Filter perches by current-cwd repo-name overlap (project_history)'
        'o 5 -h - answer - Print help'
        'o 5 --help - answer - Print help'
        'o 6 -h - answer - Print help'
        'o 6 --help - answer - Print help'
        'p 7 - 0 none single'
        'o 7 --all 1 flag -'
        'o 7 -h - answer - Print help'
        'o 7 --help - answer - Print help'
        'p 8 - 0 none single'
        'o 8 -h - answer - Print help'
        'o 8 --help - answer - Print help'
        'o 9 -h - answer - Print help'
        'o 9 --help - answer - Print help'
        'p 10 - 0 none single'
        'o 10 -h - answer - Print help'
        'o 10 --help - answer - Print help'
        'p 11 - 0 none single'
        'p 11 - 1 none single'
        'o 11 -h - answer - Print help'
        'o 11 --help - answer - Print help'
        'p 12 - 0 none single'
        'p 12 - 1 none single'
        'o 12 -h - answer - Print help'
        'o 12 --help - answer - Print help'
        'p 13 - 0 none single'
        'p 13 - 1 none single'
        'o 13 -h - answer - Print help'
        'o 13 --help - answer - Print help'
        'o 14 -h - answer - Print help'
        'o 14 --help - answer - Print help'
        'o 15 -h - answer - Print help'
        'o 15 --help - answer - Print help'
        'c 16 start 30 shown - Start a live agent'
        'c 16 stop 31 shown - Stop a live agent or all live agents'
        'c 16 list 32 shown - List live agents. Default: shows only online agents. Use --all to include offline, --offline for offline-only, --here to filter by current repo'
        'c 16 commune 33 shown - Send a communal update (reads message body from stdin)'
        'c 16 pulse-wait 34 shown - Wait for a pulse'
        'c 16 list-psyches 35 shown - List psyche processes'
        'c 16 context-save 36 shown - Save context for a live agent'
        'c 16 psyche-download 37 shown - Download psyche state'
        'c 16 clear-psyche 38 shown - Clear psyche state'
        'c 16 suppress-drift 39 shown - Write a per-(self_id, project) drift suppression marker so future psyche-download invocations skip the same-project drift directive (D-09 "Don''t ask again" option)'
        'c 16 revive 40 shown - Revive a live agent'
        'c 16 boot-spine 41 shown - Start the Spine supervisor'
        'c 16 signoff 42 shown - Graceful signoff with INIT_SIGNOFF'
        'c 16 amend-signoff 43 shown - Amend Psyche context after signoff with additional notes'
        'c 16 fork 44 shown - Fork an existing live agent''s psyche state to a new ID and start it. Copies {src}.md and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids are validated against id_validate regex'
        'c 16 pick-spec 45 shown - Build an AskUserQuestion-ready JSON spec for /tarq:live no-arg picker. Without --resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo history. With --resolve <name>, emits a `resolve` spec describing cross-repo collision state for that name'
        'c 16 help help shown - Print this message or the help of the given subcommand(s)'
        'o 16 -h - answer - Print help'
        'o 16 --help - answer - Print help'
        'p 17 - 0 none single'
        'p 17 - 1 none single'
        'o 17 --message-file 2 path - Optional path to a file whose contents are used as the alarm body. Takes precedence over stdin when set. Positional message args still win over both (MSYS-safe transports, D-14)'
        'p 17 - 3 none list'
        'o 17 -h - answer - Print help'
        'o 17 --help - answer - Print help'
        'p 18 - 0 none single'
        'o 18 -h - answer - Print help'
        'o 18 --help - answer - Print help'
        'o 19 -h - answer - Print help'
        'o 19 --help - answer - Print help'
        'o 20 -h - answer - Print help'
        'o 20 --help - answer - Print help'
        'p 21 - 0 none single'
        'o 21 -h - answer - Print help'
        'o 21 --help - answer - Print help'
        'p 22 - 0 none single'
        'p 22 - 1 none single'
        'p 22 - 2 none single'
        'p 22 - 3 none single'
        'o 22 -h - answer - Print help'
        'o 22 --help - answer - Print help'
        'p 23 - 0 none single'
        'p 23 - 1 none single'
        'o 23 -h - answer - Print help'
        'o 23 --help - answer - Print help'
        'p 24 - 0 none single'
        'p 24 - 1 none single'
        'o 24 -h - answer - Print help'
        'o 24 --help - answer - Print help'
        'o 25 -h - answer - Print help'
        'o 25 --help - answer - Print help'
        'o 26 -h - answer - Print help'
        'o 26 --help - answer - Print help'
        'o 27 -h - answer - Print help'
        'o 27 --help - answer - Print help'
        'o 28 --fix 0 flag - Auto-fix issues (clean stale perches, registry entries)'
        'o 28 -h - answer - Print help'
        'o 28 --help - answer - Print help'
        'o 29 --force 0 flag - Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). PRESERVES the `VESK_ECHO_COMMUNE` recursion guard and the `--no-session-persistence` invariant unconditionally. Defaults to false so the existing Stop-hook and cadence callers stay backward compatible'
        'o 29 --forward-to-self 1 flag - Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT type="echo_commune" ...>` envelope to Self''s inbox in addition to the existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook fires stay Psyche-only'
        'p 29 - 2 none single'
        'p 29 - 3 none single'
        'p 29 - 4 none single'
        'o 29 -h - answer - Print help'
        'o 29 --help - answer - Print help'
        'p 30 - 0 none single'
        'o 30 --period 1 none -'
        'o 30 -h - answer - Print help'
        'o 30 --help - answer - Print help'
        'p 31 - 0 none single'
        'o 31 --all 1 flag -'
        'o 31 -h - answer - Print help'
        'o 31 --help - answer - Print help'
        'o 32 --all 0 flag 1 Include offline live agents alongside online ones'
        'o 32 --offline 1 flag 0 Show only offline live agents (mutually exclusive with --all)'
        'o 32 --here 2 flag - Filter live agents by current-cwd repo-name overlap (project_history)'
        'o 32 -h - answer - Print help'
        'o 32 --help - answer - Print help'
        'p 33 - 0 none single'
        'o 33 -h - answer - Print help'
        'o 33 --help - answer - Print help'
        'p 34 - 0 none single'
        'o 34 -h - answer - Print help'
        'o 34 --help - answer - Print help'
        'o 35 -h - answer - Print help'
        'o 35 --help - answer - Print help'
        'p 36 - 0 none single'
        'p 36 - 1 none list'
        'o 36 -h - answer - Print help'
        'o 36 --help - answer - Print help'
        'p 37 - 0 none single'
        'o 37 -h - answer - Print help'
        'o 37 --help - answer - Print help'
        'p 38 - 0 none single'
        'o 38 -h - answer - Print help'
        'o 38 --help - answer - Print help'
        'p 39 - 0 none single'
        'p 39 - 1 none single'
        'o 39 -h - answer - Print help'
        'o 39 --help - answer - Print help'
        'p 40 - 0 none single'
        'o 40 --period 1 none -'
        'o 40 -h - answer - Print help'
        'o 40 --help - answer - Print help'
        'p 41 - 0 none single'
        'o 41 -h - answer - Print help'
        'o 41 --help - answer - Print help'
        'p 42 - 0 none single'
        'p 42 - 1 none single'
        'o 42 -m 2 none - Optional final commune message bundled with signoff'
        'o 42 --message 2 none - Optional final commune message bundled with signoff'
        'o 42 -h - answer - Print help'
        'o 42 --help - answer - Print help'
        'p 43 - 0 none single'
        'p 43 - 1 none list'
        'o 43 -h - answer - Print help'
        'o 43 --help - answer - Print help'
        'p 44 - 0 none single'
        'p 44 - 1 none single'
        'o 44 --period 2 none -'
        'o 44 -h - answer - Print help'
        'o 44 --help - answer - Print help'
        'o 45 --resolve 0 none - Resolve a user-typed agent name against project + veskery state. When set, output kind is "resolve" instead of auto/pick/prompt-new'
        'o 45 -h - answer - Print help'
        'o 45 --help - answer - Print help'
    )
    $records = foreach ($line in $table) {
        $fields = @($line -split ' ', 7)
        if ($fields.Count -lt 7) { $fields += '' }
        , $fields
    }

    # The first record whose first three fields are these (comparisons are case-sensitive).
    function Find([string]$kind, [string]$node, [string]$word) {
        foreach ($record in $records) {
            if ($record[0] -ceq $kind -and $record[1] -ceq $node -and $record[2] -ceq $word) {
                return , $record
            }
        }
        return $null
    }

    # Positional number $number (from 0) of $node.
    function Positional([string]$node, [int]$number) {
        $count = 0
        foreach ($record in $records) {
            if ($record[0] -ceq 'p' -and $record[1] -ceq $node) {
                if ($count -eq $number) { return , $record }
                $count++
            }
        }
        return $null
    }

    # An option of $node that can be taken: the command does not answer it at once (help) and
    # its argument is not given yet.
    function Takeable([string]$node, [string]$spelling) {
        $record = Find 'o' $node $spelling
        if ($null -eq $record -or $record[4] -ceq 'answer' -or $given.Contains($record[3])) {
            return $null
        }
        return , $record
    }

    $results = [System.Collections.Generic.List[System.Management.Automation.CompletionResult]]::new()
    $cur = [string]$wordToComplete

    function Offer([string]$text, [string]$description, [string]$type) {
        if (-not $text.StartsWith($cur, [System.StringComparison]::Ordinal)) { return }
        $tip = if ($description) { $description } else { $text }
        $results.Add([System.Management.Automation.CompletionResult]::new($text, $text, $type, $tip))
    }

    function OfferWords([string]$node) {
        foreach ($record in $records) {
            if ($record[0] -ceq 'c' -and $record[1] -ceq $node -and $record[4] -ceq 'shown') {
                Offer $record[2] $record[6] 'ParameterValue'
            }
        }
    }

    # The options of $node that are not given yet and conflict with none given.
    function OfferOptions([string]$node) {
        foreach ($record in $records) {
            if ($record[0] -cne 'o' -or $record[1] -cne $node -or $given.Contains($record[3])) { continue }
            $excluded = @($record[5] -split ',' | Where-Object { $given.Contains($_) })
            if ($excluded.Count -eq 0) { Offer $record[2] $record[6] 'ParameterName' }
        }
    }

    # Completes the value $typed of kind $kind, each candidate after $head.
    function OfferValues([string]$kind, [string]$typed, [string]$head) {
        if ($kind -cne 'path') { return }
        $parent = if ($typed) { Split-Path -Path $typed -Parent } else { '' }
        foreach ($item in @(Get-ChildItem -Path ($typed + '*') -ErrorAction SilentlyContinue)) {
            $text = if ($parent) { Join-Path $parent $item.Name } else { $item.Name }
            if ($text -match '[\s''"`$&(){}@;,|<>]') { $text = "'" + ($text -replace "'", "''") + "'" }
            $type = if ($item.PSIsContainer) { 'ProviderContainer' } else { 'ProviderItem' }
            $results.Add([System.Management.Automation.CompletionResult]::new($head + $text, $text, $type, $text))
        }
    }

    $words = @($commandAst.CommandElements | Where-Object { $_.Extent.EndOffset -lt $cursorPosition } | ForEach-Object {
            if ($_ -is [System.Management.Automation.Language.StringConstantExpressionAst]) { $_.Value } else { $_.Extent.Text }
        })

    # state: options (words, options or positionals come next), value (an option's value comes
    # next), help (words after `help`), list (inside a trailing list), none (nothing can follow).
    $node = '0'
    $position = 0
    $ended = $false
    $state = 'options'
    $target = ''
    $pending = ''
    $given = [System.Collections.Generic.List[string]]::new()
    for ($i = 1; $i -lt $words.Count; $i++) {
        $word = [string]$words[$i]
        if ($state -ceq 'value') {
            # A word that looks like an option is never taken as a value: the line fails there.
            $state = if ($word.Length -gt 1 -and $word.StartsWith('-')) { 'none' } else { 'options' }
            continue
        }
        if ($state -ceq 'help') {
            $record = Find 'c' $target $word
            if ($null -ne $record -and $record[3] -cne 'help') { $target = $record[3] } else { $state = 'none' }
            continue
        }
        if ($state -cne 'options') { continue }
        if (-not $ended -and $word.Length -gt 1 -and $word.StartsWith('-')) {
            $record = $null
            if ($word -ceq '--') {
                $ended = $true
            } elseif ($word.StartsWith('--')) {
                $record = Takeable $node ($word -split '=', 2)[0]
                if ($null -eq $record) {
                    $state = 'none'
                } else {
                    $given.Add($record[3])
                    if ($word.Contains('=')) {
                        if ($record[4] -ceq 'flag') { $state = 'none' }
                    } elseif ($record[4] -cne 'flag') {
                        $state = 'value'
                    }
                }
            } else {
                $rest = $word.Substring(1)
                while ($rest.Length -gt 0) {
                    $record = Takeable $node ('-' + $rest[0])
                    if ($null -eq $record) {
                        $state = 'none'
                        break
                    }
                    $given.Add($record[3])
                    $rest = $rest.Substring(1)
                    if ($record[4] -cne 'flag') {
                        if ($rest.Length -eq 0) { $state = 'value' }
                        break
                    }
                }
            }
            if ($null -ne $record) { $pending = $record[4] }
            continue
        }
        if ($null -ne (Find 'c' $node 'help')) {
            $record = Find 'c' $node $word
            if ($null -eq $record) {
                $state = 'none'
            } elseif ($record[3] -ceq 'help') {
                $state = 'help'
                $target = $node
            } else {
                $node = $record[3]
                $position = 0
                $given.Clear()
            }
        } else {
            $record = Positional $node $position
            if ($null -eq $record) {
                $state = 'none'
            } else {
                $given.Add($record[3])
                if ($record[5] -ceq 'list') { $state = 'list' } else { $position++ }
            }
        }
    }

    if ($state -ceq 'value') {
        OfferValues $pending $cur ''
    } elseif ($state -ceq 'help') {
        if ($cur.StartsWith('-')) {
            foreach ($spelling in '-h', '--help') {
                $record = Find 'o' $target $spelling
                if ($null -ne $record) { Offer $spelling $record[6] 'ParameterName' }
            }
        } else {
            OfferWords $target
        }
    } elseif ($state -ceq 'options') {
        if (-not $ended -and $cur.StartsWith('-')) {
            if ($cur -match '^--[^=]*=') {
                $parts = $cur -split '=', 2
                $record = Find 'o' $node $parts[0]
                if ($null -ne $record -and $record[4] -cne 'flag' -and $record[4] -cne 'answer') {
                    OfferValues $record[4] $parts[1] ($parts[0] + '=')
                }
            } else {
                OfferOptions $node
            }
        } elseif ($null -ne (Find 'c' $node 'help')) {
            OfferWords $node
        } else {
            $record = Positional $node $position
            if ($null -ne $record) { OfferValues $record[4] $cur '' }
        }
    }
    $results
}
