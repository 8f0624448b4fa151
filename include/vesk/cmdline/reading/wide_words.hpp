#pragma once

#include "vesk/export.hpp"

#ifdef _WIN32
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/reading/match.hpp"
#include "vesk/cmdline/reading/words.hpp"

namespace vesk::cmdline {

// The words of a command line as Windows hands them to `wmain`: UTF-16 that need not be valid.
// The matcher reads them as WTF-8 (see vesk/cmdline/text/wtf8.hpp): valid UTF-16 is then plain
// UTF-8, and a word with an unpaired surrogate fails as a text value, the failure saying so in the
// terms of what was typed. A path value, which runs to the end of its word, is cut from the wide
// original instead, so that it keeps exactly the units the system gave.
class VESK_API WideWords {
 public:
  explicit WideWords(std::span<const std::wstring_view> words);
  WideWords(int argc, const wchar_t* const* argv);

  // The words for `match`, valid while this object lives.
  WordList words() const;
  // The path named by `value`, taken from a match of `words()`.
  std::filesystem::path path(const PathValue& value) const;

 private:
  std::vector<std::wstring_view> wide_;
  std::vector<std::string> converted_;
};

}  // namespace vesk::cmdline
#endif
