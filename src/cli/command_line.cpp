#include "vesk/cli/command_line.hpp"

#include <algorithm>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/records/record_set.hpp"

namespace vesk::cli {

cmdline::Result<std::vector<std::string>> to_command_line(const Commands& commands) {
  std::vector<std::string> words{std::string(program_word)};
  records::detail::append_set_words(words, commands);
  const auto cut = std::find_if(words.begin(), words.end(), [](const std::string& word) {
    return word.find('\0') != std::string::npos;
  });
  if (cut != words.end()) {
    return cmdline::failures::word_with_nul(*cut);
  }
  return words;
}

}  // namespace vesk::cli
