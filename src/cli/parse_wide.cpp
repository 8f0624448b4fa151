#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/parse.hpp"
#include "cli/parse_words.hpp"
#include "cli/wtf8.hpp"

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
  return std::filesystem::path(word.substr(wtf8::units_before(word, value.source->offset)));
}

// Every word of a wide command line converts to valid UTF-8 except one with an unpaired
// surrogate, so that is what an invalid UTF-8 failure here means; the engine's message alone
// would only speak of UTF-8, which the user never typed.
ParseFailure explain_unpaired_surrogate(const ParseFailure& failure) {
  const std::string_view text = failure.rendered();
  const std::string_view message = failure.message();
  ParseFailure explained(failure.kind(),
                         std::string(message) +
                             " (the word holds an unpaired UTF-16 surrogate, which has no UTF-8 "
                             "form)");
  if (failure.is_rendered()) {
    const auto message_begin = static_cast<std::size_t>(message.data() - text.data());
    explained.set_rendering(text.substr(0, message_begin),
                            text.substr(message_begin + message.size()));
  }
  return explained;
}

}  // namespace

ParseResult parse_command_line(std::span<const std::wstring_view> words) {
  std::vector<std::string> converted;
  converted.reserve(words.size());
  for (const std::wstring_view word : words) {
    converted.push_back(wtf8::encode(word));
  }
  auto result = parse_words(cmdline::WordList(std::span<const std::string>(converted)),
                            PathOrigin{&path_from_wide_word, &words});
  if (!result && result.error().kind() == ErrorKind::InvalidUtf8) {
    return explain_unpaired_surrogate(result.error());
  }
  return result;
}

ParseResult parse_command_line(int argc, const wchar_t* const* argv) {
  std::vector<std::wstring_view> words(argv, argv + (argc > 0 ? argc : 0));
  return parse_command_line(std::span<const std::wstring_view>(words));
}

}  // namespace vesk::cli
