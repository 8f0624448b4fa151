#pragma once

#include <string>
#include <string_view>

namespace vesk::test {

// `word` as the platform's shell (sh, or cmd.exe on Windows) reads it back as one word.
inline std::string shell_quoted(std::string_view word) {
#ifdef _WIN32
  return '"' + std::string(word) + '"';
#else
  std::string out = "'";
  for (const char c : word) {
    out += c == '\'' ? std::string_view(R"('\'')") : std::string_view(&c, 1);
  }
  return out + "'";
#endif
}

}  // namespace vesk::test
