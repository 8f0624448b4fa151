#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/records/program.hpp"
#include "vesk/records/record_set.hpp"

// A parsed record back as the words of a command line: the form in which a typed record is
// handed to another process without joining strings by hand, and the oracle of a round-trip test.
namespace vesk::records {

namespace detail {

// `words` as they are, or the failure of the first that holds a NUL byte: a process would
// receive that word cut at the NUL and parse a different record.
inline cmdline::Result<std::vector<std::string>> without_nul(std::vector<std::string> words) {
  const auto cut = std::find_if(words.begin(), words.end(), [](const std::string& word) {
    return word.find('\0') != std::string::npos;
  });
  if (cut != words.end()) {
    return cmdline::failures::word_with_nul(*cut);
  }
  return words;
}

}  // namespace detail

// The words of a command line that parses back to a record equal to `top`, the program's word
// first. Layout: the command words, then every option as `--name=value` (a flag as `--name`, a
// counted flag as many times as it was counted, a repeated option once per value, an option
// holding its bare value as the bare `--name`), then the positional words; `--` goes before the
// positionals when one of them begins with `-`, so that no value is ever read as an option. A
// value that came from the environment or a default is written like any other. A record whose
// text holds a NUL byte, which only a program can build, is refused with
// ErrorKind::InvalidValue, quoting the word. A path is written as its bytes on POSIX and as WTF-8
// on Windows, the forms in which the parse takes it back unchanged.
template <ProgramRecord Top>
[[nodiscard]] cmdline::Result<std::vector<std::string>> to_command_line(const Top& top) {
  std::vector<std::string> words;
  detail::append_record_words(words, top);
  return detail::without_nul(std::move(words));
}

// The same for a program given as a records::Program and the set of its subcommands.
template <CommandSet Set>
[[nodiscard]] cmdline::Result<std::vector<std::string>> to_command_line(const Program& program,
                                                                        const Set& set) {
  std::vector<std::string> words{std::string(program.word)};
  detail::append_set_words(words, set);
  return detail::without_nul(std::move(words));
}

}  // namespace vesk::records
