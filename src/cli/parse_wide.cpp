#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "parse_words.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/text/wtf8.hpp"

namespace vesk::cli {
namespace {

// The engine sees the WTF-8 form of every word; a path value, which runs to the end of its word,
// is cut from the wide original instead, so it keeps exactly the units the system gave, unpaired
// surrogates included.
std::filesystem::path path_from_wide_word(const void* context, const cmdline::PathValue& value) {
  const auto& words = *static_cast<const std::span<const std::wstring_view>*>(context);
  if (!value.source) {
    return std::filesystem::path(std::u8string(value.bytes.begin(), value.bytes.end()));
  }
  const std::wstring_view word = words[value.source->word];
  return std::filesystem::path(word.substr(cmdline::wtf8::units_before(word, value.source->offset)));
}

}  // namespace

ParseResult parse_command_line(std::span<const std::wstring_view> words,
                               const ParseOptions& options) {
  std::vector<std::string> converted;
  converted.reserve(words.size());
  for (const std::wstring_view word : words) {
    converted.push_back(cmdline::wtf8::encode(word));
  }
  return parse_words(cmdline::WordList(std::span<const std::string>(converted)).from_utf16(),
                     records::FillContext{&path_from_wide_word, &words}, options);
}

ParseResult parse_command_line(int argc, const wchar_t* const* argv, const ParseOptions& options) {
  std::vector<std::wstring_view> words(argv, argv + (argc > 0 ? argc : 0));
  return parse_command_line(std::span<const std::wstring_view>(words), options);
}

}  // namespace vesk::cli
