#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/reading/words.hpp"

namespace vesk::cmdline {

// A word that may be typed where completion is asked: a subcommand word or an option's spelling,
// with its one-line description.
struct CompletionWord {
  std::string text{};
  std::string_view description{};
};

// What may stand at the word being completed, beside the words: a value of an option or a
// positional, completed from file names or typed freely (text or a number).
enum class ValueCompletion : std::uint8_t { None, FileNames, FreeText };

struct CompletionAnswer {
  // Subcommand words in declaration order, then `help`; or, where an option is being typed, the
  // options in declaration order, then the built-in ones, then the global ones of the commands
  // above. Each begins with what is typed.
  std::vector<CompletionWord> words{};
  ValueCompletion value = ValueCompletion::None;
  std::string_view value_name{};  // what the value is shown as in help: "NAME"
  // Where the value begins in the typed word: after the "--name=" of an option given its value
  // in the same word, else 0.
  std::size_t value_offset = 0;
};

// What may stand at `words[index]` (the program name being `words[0]`, and `index` at least 1),
// of which what is typed so far is `words[index]`, or nothing where `index` is `words.size()`;
// later words are not read. A word is offered where the words before it, with it, would match
// or fail only for want of more words (an option's value, a required argument or subcommand),
// or would be answered with help or the version by that word itself. Hidden subcommands and
// aliases are never offered, but a hidden word typed in full is followed. Options are offered
// once the typed word begins with `-`.
VESK_API CompletionAnswer complete(const Command& root, const WordList& words, std::size_t index);

enum class Shell : std::uint8_t { Bash, Zsh, Fish, PowerShell };

// Where the completion scripts find the companion program that answers them: `word` beside the
// program found on the PATH, or in the directory `from_program_directory` (relative, with `/`)
// leads to from there, as installed.
struct Companion {
  std::string_view word{};
  std::string_view from_program_directory{};
};

// The completion script of `shell` for the program that `root` defines (its word is the
// program's name): it passes the words of the line to the companion program and shows its
// answer. Nothing of the definition but the program's word is in the script.
VESK_API std::string completion_script(const Command& root, Shell shell,
                                       const Companion& companion);

// The whole work of a companion program, `arguments` being its own (without its name). One of:
//   words INDEX WORD...        the words of the line, the program's first, and the index of the
//                              one being completed (`words.size()` for a new word)
//   bash WORDBREAKS LINE       the line up to the cursor, read as a POSIX shell splits it into
//                              words, and the characters at which bash breaks words
//   powershell INDEX xHEX...   as `words`, each word written as `x` and its bytes in hexadecimal
//                              (Windows PowerShell drops empty arguments and mangles quotes)
// The answer is plain lines of tab-separated fields, never shell code:
//   word TEXT DESCRIPTION      a word that may be typed
//   files PREFIX LEAD [CUT]    a file name may be typed: PREFIX is what is typed of it, LEAD
//                              what precedes it in the word ("--name="); with `bash`, CUT is
//                              what of PREFIX bash does not replace (up to its last word break)
//   text NAME                  free text or a number, shown as NAME
// For `powershell`, the lines are `KIND INSERT LISTED DESCRIPTION` with KIND `word`, `file` or
// `directory` and INSERT quoted as PowerShell reads it back; the file names are listed here.
// Nothing when the arguments are not one of these forms.
VESK_API std::optional<std::string> answer_completion_request(
    const Command& root, std::span<const std::string_view> arguments);

}  // namespace vesk::cmdline
