#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "command_lines.hpp"

// Command lines made from other command lines, as a user might type them on the way to them or
// by a slip: for tests that sweep the variants of the shared lines (tips, completion).
namespace vesk::command_lines {

// Every prefix of every line of every_words(): the program name alone, then one word more at a
// time, up to the whole line; each prefix once, even where lines share it.
inline std::vector<Words> every_prefix() {
  std::vector<Words> prefixes;
  for (const Words& line : every_words()) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
      Words prefix(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(length));
      bool seen = false;
      for (const Words& earlier : prefixes) {
        seen = seen || earlier == prefix;
      }
      if (!seen) {
        prefixes.push_back(std::move(prefix));
      }
    }
  }
  return prefixes;
}

// Every word one slip away from `word`, an ASCII word, leaving its first `kept` bytes (the
// dashes of an option) alone: one letter left out, one let in (a letter doubled, an 'x', or a
// non-ASCII 'è', which must count as one character), one replaced by 'x' or 'è', two neighbours
// swapped, or the word cut short. Slips that give back the word itself are left out.
inline std::vector<std::string> single_edit_typos(std::string_view word, std::size_t kept = 0) {
  const std::string original(word);
  std::vector<std::string> typos;
  const auto add = [&](std::string typo) {
    if (typo != original && std::find(typos.begin(), typos.end(), typo) == typos.end()) {
      typos.push_back(std::move(typo));
    }
  };
  constexpr std::string_view strangers[] = {"x", "\xC3\xA8"};
  for (std::size_t at = kept; at < original.size(); ++at) {
    add(std::string(original).erase(at, 1));
    add(std::string(original).insert(at, 1, original[at]));
    for (const std::string_view stranger : strangers) {
      add(std::string(original).insert(at, stranger));
      add(std::string(original).replace(at, 1, stranger));
    }
    if (at + 1 < original.size()) {
      std::string swapped = original;
      std::swap(swapped[at], swapped[at + 1]);
      add(std::move(swapped));
    }
    if (at > kept) {
      add(original.substr(0, at));
    }
  }
  for (const std::string_view stranger : strangers) {
    add(original + std::string(stranger));
  }
  return typos;
}

// `line` with its `count` words from `from` on moved to stand before the word at `before`
// (`before` < `from`).
inline std::vector<std::string> moved_before(const Words& line, std::size_t from, std::size_t count,
                                             std::size_t before) {
  std::vector<std::string> words(line.begin(), line.end());
  std::vector<std::string> taken(words.begin() + static_cast<std::ptrdiff_t>(from),
                                 words.begin() + static_cast<std::ptrdiff_t>(from + count));
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(from),
              words.begin() + static_cast<std::ptrdiff_t>(from + count));
  words.insert(words.begin() + static_cast<std::ptrdiff_t>(before), taken.begin(), taken.end());
  return words;
}

}  // namespace vesk::command_lines
