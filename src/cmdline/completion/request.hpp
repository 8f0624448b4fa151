#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/completion/completion.hpp"

// The pieces of a completion companion's work that read or write what a shell gives or takes.
namespace vesk::cmdline::completion {

// The words a POSIX shell makes of `line`, and where bash's completion would start replacing the
// last of them. No expansion is done: `$` and backquotes stay as typed. An unfinished quote ends
// with the line; the last word is empty where the line ends in a blank outside quotes.
struct ShellLine {
  std::vector<std::string> words{};
  // The bytes of the last word up to and including its last character, outside quotes, that is
  // one of the word breaks (bash completes only what follows it).
  std::size_t replaced_from = 0;
};
ShellLine split_shell_line(std::string_view line, std::string_view word_breaks);

// `text` in single quotes, as PowerShell reads it back as one word whatever it holds: each of
// PowerShell's single-quote characters (' and U+2018 to U+201B) doubled.
std::string powershell_single_quoted(std::string_view text);

// `text` as PowerShell reads it back as one word: as it is where every character is plainly
// safe there, else single-quoted.
std::string powershell_quoted(std::string_view text);

// Appends a field of an answer line, after a tab: line breaks and tabs would split it, so control
// characters become spaces.
void append_field(std::string& out, std::string_view field);

// What is typed of the value being completed, and what comes before it in the word.
struct TypedValue {
  std::string_view lead;
  std::string_view prefix;
};
TypedValue typed_value(const CompletionAnswer& answer, std::string_view typed);

// The answer as PowerShell reads it: each word quoted for insertion, and where a file name may be
// typed, the files whose names fit.
std::string powershell_answer(const CompletionAnswer& answer, std::string_view typed);

}  // namespace vesk::cmdline::completion
