#include "vesk/cmdline/completion/completion.hpp"

#include <string_view>

#include "completion/request.hpp"

namespace vesk::cmdline {
namespace {

// Each script only passes the words of the line to the companion and shows its answer, so that
// what Tab offers is worked out by the matcher itself. Nothing of the definition but the
// program's word is written into a script.
//   @ID@        the program's word made usable in function names
//   @NAME@      the program's word, as typed
//   @PROGRAM@   the program's word as the shell reads it back
//   @COMPANION@ the companion's word as the shell reads it back
//   @RELATIVE@  where the companion is installed, from the program's directory, read back

constexpr std::string_view bash_script =
    R"BASH(# bash completion for @NAME@, with or without the bash-completion package.
# Generated from the program's command-line definition; do not edit.
# Tab asks the companion program installed with @NAME@ what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines.

# Sets `companion` to the companion beside the @NAME@ found on the PATH, or where it is installed
# from there; the PATH is searched here, as a command substitution would cost a process.
_@ID@_find_companion() {
  local IFS=: directory program='' candidate
  local -a directories
  read -r -a directories <<<"$PATH"
  for directory in "${directories[@]}"; do
    program=${directory:-.}/@PROGRAM@
    [[ -f $program && -x $program ]] && break
    program=''
  done
  [[ -n $program ]] || return 1
  for directory in "${program%/*}" resolved; do
    if [[ $directory == resolved ]]; then
      directory=$(readlink -f -- "$program" 2>/dev/null) || return 1
      directory=${directory%/*}
    fi
    for candidate in "$directory/"@COMPANION@ "$directory/"@RELATIVE@/@COMPANION@; do
      if [[ -f $candidate && -x $candidate ]]; then
        companion=$candidate
        return 0
      fi
    done
  done
  return 1
}

_@ID@() {
  local IFS=$' \t\n' companion='' line kind text lead cut name words=0
  COMPREPLY=()
  _@ID@_find_companion || return 0
  while IFS= read -r line; do
    # Split by hand: read would merge the tabs around an empty field.
    kind=${line%%$'\t'*} line=${line#*$'\t'}
    text=${line%%$'\t'*} line=${line#*$'\t'}
    lead=${line%%$'\t'*} cut=${line#*$'\t'}
    case $kind in
      word)
        COMPREPLY+=("$text")
        words=1
        ;;
      files)
        compopt -o filenames 2>/dev/null
        while IFS= read -r name; do
          # A name that begins with `-` would be read as an option.
          [[ -z $lead && $name == -* ]] && name=./$name
          COMPREPLY+=("${name#"$cut"}")
        done < <(compgen -f -- "$text")
        ;;
    esac
  done < <("$companion" bash "${COMP_WORDBREAKS-}" "${COMP_LINE:0:COMP_POINT}" 2>/dev/null)
  # Words in declaration order; file names as readline sorts them.
  ((words)) && compopt -o nosort 2>/dev/null
  return 0
} &&
  complete -F _@ID@ @PROGRAM@
)BASH";

constexpr std::string_view zsh_script =
    R"ZSH(#compdef @NAME@
# zsh completion for @NAME@. Generated from the program's command-line definition; do not edit.
# Tab asks the companion program installed with @NAME@ what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines.

_@ID@() {
  local program='' companion candidate directory kind text lead line
  local -a answer described dashed
  # The PATH is searched here, as a command substitution would cost a process on every Tab.
  for directory in "${path[@]}"; do
    program=${directory:-.}/@PROGRAM@
    [[ -f $program && -x $program ]] && break
    program=''
  done
  [[ -n $program ]] || return 1
  for directory in ${program:h} ${program:A:h}; do
    for candidate in $directory/@COMPANION@ $directory/@RELATIVE@/@COMPANION@; do
      [[ -f $candidate && -x $candidate ]] && companion=$candidate && break 2
    done
  done
  [[ -n $companion ]] || return 1
  # The words before as the shell reads them, and what is typed of this one up to the cursor.
  answer=("${(@f)$("$companion" words $((CURRENT - 1)) "${(@Q)words[1,CURRENT-1]}" \
    "${(Q)PREFIX}" 2>/dev/null)}")
  for line in $answer; do
    kind=${line%%$'\t'*}
    line=${line#*$'\t'}
    text=${line%%$'\t'*}
    lead=${line#*$'\t'}
    case $kind in
      word) described+=("${text//:/\\:}:$lead") ;;
      files)
        compset -P "${(b)lead}"
        if [[ -z $lead && $PREFIX == (|-*) ]]; then
          # A name that begins with `-` would be read as an option: it is offered as ./-NAME.
          [[ -n $PREFIX ]] && PREFIX=./$PREFIX
          dashed=(-*(N))
          compadd -f -P ./ -a dashed
          [[ -z $PREFIX ]] && _files -F '(-*)'
        else
          _files
        fi
        ;;
      text) _message -r "$text" ;;
    esac
  done
  (($#described)) && _describe -V -t words word described
  return 0
}

if [[ $zsh_eval_context[-1] == loadautofunc ]]; then
  _@ID@ "$@"
else
  compdef _@ID@ @PROGRAM@
fi
)ZSH";

constexpr std::string_view fish_script =
    R"FISH(# fish completion for @NAME@. Generated from the program's command-line definition; do not edit.
# Tab asks the companion program installed with @NAME@ what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines.

function __@ID@_complete
    set -l program (command -s @PROGRAM@); or return
    set -l companion
    for directory in (path dirname -- $program (path resolve -- $program))
        for candidate in $directory/@COMPANION@ $directory/@RELATIVE@/@COMPANION@
            if test -f $candidate -a -x $candidate
                set companion $candidate
                break
            end
        end
        set -q companion[1]; and break
    end
    set -q companion[1]; or return
    # A word holding a line break would come back as two: offer nothing rather than guess.
    if string match -q '*'\n'*' -- (commandline -pc | string replace -a \\\n '' | string collect)
        return
    end
    set -l words (commandline -opc) (commandline -ct | string unescape)
    for line in ($companion words (math (count $words) - 1) $words 2>/dev/null)
        set -l fields (string split \t -- $line)
        switch $fields[1]
            case word
                printf '%s\t%s\n' $fields[2] $fields[3]
            case files
                set -l found "$fields[2]"*
                for name in $found
                    test -d $name; and set name $name/
                    # A name that begins with `-` would be read as an option.
                    if test -z "$fields[3]"; and string match -q -- '-*' $name
                        set name ./$name
                    end
                    printf '%s\n' $fields[3]$name
                end
        end
    end
end

complete -c @PROGRAM@ -f -k -a '(__@ID@_complete)'
)FISH";

// Starts with a byte order mark: Windows PowerShell 5.1 reads a script without one in the local
// code page, which would garble any text that is not ASCII.
constexpr std::string_view powershell_script =
    "\xEF\xBB\xBF"
    R"PS(# PowerShell completion for @NAME@. Generated from the program's command-line definition; do
# not edit. To use it, dot-source it from the profile: . path\to\@NAME@.ps1
# Tab asks the companion program installed with @NAME@ what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines, already quoted.

Register-ArgumentCompleter -Native -CommandName @PROGRAM@ -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    $program = Get-Command -Name @PROGRAM@ -CommandType Application -ErrorAction SilentlyContinue |
        Select-Object -First 1
    if ($null -eq $program) { return }
    $directory = Split-Path -Parent $program.Source
    $companion = $null
    foreach ($place in @($directory, (Join-Path $directory @RELATIVE@))) {
        foreach ($name in @(@COMPANION@, (@COMPANION@ + '.exe'))) {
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
)PS";

std::string identifier_of(std::string_view word) {
  std::string out;
  for (const char c : word) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += keep ? c : '_';
  }
  return out;
}

// In single quotes nothing is special but the single quote itself (bash, zsh and fish alike,
// where the words quoted hold no backslash); PowerShell takes curly single quotes for it too.
std::string single_quoted(std::string_view text, Shell shell) {
  if (shell == Shell::PowerShell) {
    return completion::powershell_single_quoted(text);
  }
  std::string out = "'";
  for (const char c : text) {
    if (c != '\'') {
      out += c;
    } else if (shell == Shell::Fish) {
      out += "\\'";
    } else {
      out += "'\\''";
    }
  }
  out += '\'';
  return out;
}

std::string fill(std::string_view template_text, const Command& root, Shell shell,
                 const Companion& companion) {
  const std::string_view program = root.word();
  const struct {
    std::string_view mark;
    std::string text;
  } fields[] = {{"@ID@", identifier_of(program)},
                {"@NAME@", std::string(program)},
                {"@PROGRAM@", single_quoted(program, shell)},
                {"@COMPANION@", single_quoted(companion.word, shell)},
                {"@RELATIVE@", single_quoted(companion.from_program_directory, shell)}};
  std::string out;
  std::size_t at = 0;
  while (at < template_text.size()) {
    const std::size_t mark = template_text.find('@', at);
    if (mark == std::string_view::npos) {
      out += template_text.substr(at);
      break;
    }
    out += template_text.substr(at, mark - at);
    at = mark + 1;
    const std::string_view rest = template_text.substr(mark);
    for (const auto& field : fields) {
      if (rest.starts_with(field.mark)) {
        out += field.text;
        at = mark + field.mark.size();
        break;
      }
    }
    if (at == mark + 1) {
      out += '@';
    }
  }
  return out;
}

}  // namespace

std::string completion_script(const Command& root, Shell shell, const Companion& companion) {
  switch (shell) {
    case Shell::Bash:
      return fill(bash_script, root, shell, companion);
    case Shell::Zsh:
      return fill(zsh_script, root, shell, companion);
    case Shell::Fish:
      return fill(fish_script, root, shell, companion);
    case Shell::PowerShell:
      return fill(powershell_script, root, shell, companion);
  }
  return {};
}

}  // namespace vesk::cmdline
