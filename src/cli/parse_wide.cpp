#include <span>
#include <string_view>

#include "parse_words.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/reading/wide_words.hpp"

namespace vesk::cli {

ParseResult parse_command_line(std::span<const std::wstring_view> words,
                               const ParseOptions& options) {
  const cmdline::WideWords wide(words);
  return parse_words(wide.words(), records::FillContext::of(wide), options);
}

ParseResult parse_command_line(int argc, const wchar_t* const* argv, const ParseOptions& options) {
  const cmdline::WideWords wide(argc, argv);
  return parse_words(wide.words(), records::FillContext::of(wide), options);
}

}  // namespace vesk::cli
