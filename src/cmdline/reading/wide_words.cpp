/*
 * Holds a wide command line twice, as views of the original words and as WTF-8 copies to be read;
 * a path is cut from the original word. The views own nothing, so the caller's words must outlive
 * them.
 */
#include "vesk/cmdline/reading/wide_words.hpp"

#include "vesk/cmdline/text/wtf8.hpp"

namespace vesk::cmdline {

WideWords::WideWords(std::span<const std::wstring_view> words) : wide_(words.begin(), words.end()) {
  converted_.reserve(wide_.size());
  for (const std::wstring_view word : wide_) {
    converted_.push_back(wtf8::encode(word));
  }
}

WideWords::WideWords(int argc, const wchar_t* const* argv)
    : WideWords(std::vector<std::wstring_view>(argv, argv + (argc > 0 ? argc : 0))) {}

WordList WideWords::words() const {
  return WordList(std::span<const std::string>(converted_)).from_utf16();
}

std::filesystem::path WideWords::path(const PathValue& value) const {
  if (!value.source) {
    return std::filesystem::path(std::u8string(value.bytes.begin(), value.bytes.end()));
  }
  const std::wstring_view word = wide_[value.source->word];
  // The offset counts WTF-8 bytes: after a leading é, offset 2 becomes wide unit 1.
  return std::filesystem::path(word.substr(wtf8::units_before(word, value.source->offset)));
}

}  // namespace vesk::cmdline
