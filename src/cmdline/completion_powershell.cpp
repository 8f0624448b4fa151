/*
 * Turns the command table into a self-contained PowerShell argument completer. The records become
 * quoted strings in the template's table, and the program name is what the completer is registered
 * for. When it runs, the script splits the records into fields, replays the words before the
 * cursor through a small state machine that tracks the current node, the arguments given and what
 * may come next, then offers command words, options or paths for the state it ends in. It works
 * from its own table without calling the program, so a changed command-line definition needs a
 * newly generated script.
 */
#include "completion_table.hpp"

namespace vesk::cmdline::completion {
namespace {

// Starts with a byte order mark: Windows PowerShell 5.1 reads a script without one in the
// local code page, which would garble any text that is not ASCII.
constexpr std::string_view script =
    "\xEF\xBB\xBF"
    R"PS(# PowerShell completion for @NAME@. Generated from the program's command-line definition; do
# not edit. To use it, dot-source it from the profile: . path\to\@NAME@.ps1

Register-ArgumentCompleter -Native -CommandName @PROGRAM@ -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    # KIND NODE WORD ARG VALUE EXTRA DESCRIPTION, one record per command word, option and
    # positional. The records are data: no part of them is ever evaluated.
    $table = @(
@TABLE@    )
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
)PS";

// In single quotes PowerShell takes a doubled quote for one, and counts the typographic single
// quotes (U+2018 to U+201B) as quotes too.
std::string quoted(std::string_view text) {
  // Between single quotes PowerShell expands nothing, so `$`, the backtick and `$(...)` go through
  // unchanged and quotes alone need treatment. This is what keeps a record plain data when the
  // script is loaded.
  std::string out = "'";
  // Going byte by byte is enough for UTF-8: in a multi-byte character every byte is 0x80 or above,
  // so none can be mistaken for the ASCII quote.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    // The size test has to come first, because `rest[2]` is read without a bounds check; a
    // sequence cut short at the end of the text is copied as ordinary bytes. The casts matter
    // where `char` is signed: there 0x98 would be read as -104 and the range test would fail for
    // the very quotes it looks for.
    const bool typographic = rest.size() >= 3 && rest.substr(0, 2) == "\xE2\x80" &&
                             static_cast<unsigned char>(rest[2]) >= 0x98 &&
                             static_cast<unsigned char>(rest[2]) <= 0x9B;
    if (typographic) {
      // The whole three-byte character is doubled, not its last byte: U+2019 goes out as E2 80 99
      // E2 80 99, which PowerShell reads back as one U+2019.
      out += rest.substr(0, 3);
      out += rest.substr(0, 3);
      // Two more bytes are used up here and the loop's own step takes the third; without this the
      // two trailing bytes would be copied once more.
      i += 2;
    } else {
      out += text[i];
      // The quote is already in `out`, so this adds its twin: `it's` ends up as `'it''s'`.
      if (text[i] == '\'') {
        out += '\'';
      }
    }
  }
  out += '\'';
  return out;
}

}  // namespace

// The records keep the order of the table, and the script depends on it: `Find` returns the first
// match, `Positional` counts the `p` records of a node from the top, and candidates are offered in
// table order. Sorting or regrouping here could make a value complete as the wrong positional.
std::string powershell_script(const Table& table) {
  std::string records;
  for (const Record& record : table.records) {
    records += "        ";
    // The script splits this string at its first six spaces, so the six leading fields must be
    // free of spaces while the description may hold them: in `o 0 --out 3 path 4 Where to write`
    // the seventh field is `Where to write`.
    records += quoted(record.line());
    // Inside `@( )` a line break separates elements, so no comma or continuation mark is needed,
    // unlike in the fish table. The last record needs its line break too, since the template puts
    // the closing parenthesis right after the table; an empty table leaves an empty array.
    records += '\n';
  }
  // The program name is quoted here because the template has no quotes around `@PROGRAM@`. The
  // script opens with a byte order mark, which counts only at the very start, so a caller must not
  // put any text in front of the result.
  return fill(script, table, quoted(table.program), records);
}

}  // namespace vesk::cmdline::completion
