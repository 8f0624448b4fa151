# PowerShell completion for notes. Generated from the program's command-line definition; do
# not edit. To use it, dot-source it from the profile: . path\to\notes.ps1
# Tab asks the companion program installed with notes what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines, already quoted.

Register-ArgumentCompleter -Native -CommandName 'notes' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    $program = Get-Command -Name 'notes' -CommandType Application -ErrorAction SilentlyContinue |
        Select-Object -First 1
    if ($null -eq $program) { return }
    $directory = Split-Path -Parent $program.Source
    $companion = $null
    foreach ($place in @($directory, (Join-Path $directory '../libexec/notes'))) {
        foreach ($name in @('notes-complete', ('notes-complete' + '.exe'))) {
            $candidate = Join-Path $place $name
            if (-not $companion -and (Test-Path -LiteralPath $candidate -PathType Leaf)) {
                $companion = $candidate
            }
        }
    }
    if ($null -eq $companion) { return }

    # The words before the cursor, as PowerShell reads them, each as hexadecimal UTF-8: Windows
    # PowerShell drops empty arguments and mangles quotes when it calls a program.
    $utf8 = [System.Text.UTF8Encoding]::new($false)
    $encode = { param([string]$word) 'x' + (($utf8.GetBytes($word) | ForEach-Object { $_.ToString('x2') }) -join '') }
    $words = @()
    foreach ($element in $commandAst.CommandElements) {
        if ($element.Extent.StartOffset -ge $cursorPosition) { break }
        # A word's value, quotes removed; else, for the word at the cursor, what is typed of it.
        $text = $element.Extent.Text
        if ($element -is [System.Management.Automation.Language.StringConstantExpressionAst]) {
            $text = $element.Value
        } elseif ($element.Extent.EndOffset -ge $cursorPosition) {
            $text = [string]$wordToComplete
        }
        $words += , (& $encode $text)
    }
    $index = $words.Count
    if ($wordToComplete -ne '') { $index = $words.Count - 1 }

    $encoding = [Console]::OutputEncoding
    try {
        [Console]::OutputEncoding = $utf8
        $answer = & $companion powershell $index @words 2>$null
    } finally {
        [Console]::OutputEncoding = $encoding
    }
    foreach ($line in $answer) {
        $fields = @($line -split "`t")
        if ($fields.Count -lt 3) { continue }
        $type = switch ($fields[0]) {
            'word' { 'ParameterValue' }
            'directory' { 'ProviderContainer' }
            default { 'ProviderItem' }
        }
        $tip = if ($fields.Count -gt 3 -and $fields[3] -ne '') { $fields[3] } else { $fields[2] }
        [System.Management.Automation.CompletionResult]::new($fields[1], $fields[2], $type, $tip)
    }
}
