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

// Every word `count` slips away from `word`, an ASCII word, leaving its first `kept` bytes alone:
// at `count` different letters, each replaced by an 'x' or, where `leaving_out`, left out. With
// two and three slips it reaches the words that tips stop naming. Slips that give back the word
// itself are left out.
inline std::vector<std::string> multi_edit_typos(std::string_view word, std::size_t count,
                                                 std::size_t kept, bool leaving_out) {
  std::vector<std::string> typos;
  // The letters slipped on, as positions in `word`, rising; each slip a leaving out or not.
  std::vector<std::size_t> at(count);
  const auto next_positions = [&]() {
    for (std::size_t i = count; i-- > 0;) {
      if (at[i] + (count - i) < word.size()) {
        ++at[i];
        for (std::size_t j = i + 1; j < count; ++j) {
          at[j] = at[j - 1] + 1;
        }
        return true;
      }
    }
    return false;
  };
  if (count == 0 || kept + count > word.size()) {
    return typos;
  }
  for (std::size_t i = 0; i < count; ++i) {
    at[i] = kept + i;
  }
  do {
    // Bit i set: the i-th slip leaves its letter out.
    const std::size_t patterns = leaving_out ? std::size_t{1} << count : 1;
    for (std::size_t left_out = 0; left_out < patterns; ++left_out) {
      std::string typo;
      std::size_t slip = 0;
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (slip < count && at[slip] == i) {
          if ((left_out & (std::size_t{1} << slip)) == 0) {
            typo += 'x';
          }
          ++slip;
        } else {
          typo += word[i];
        }
      }
      if (typo != word) {
        typos.push_back(std::move(typo));
      }
    }
  } while (next_positions());
  std::sort(typos.begin(), typos.end());
  typos.erase(std::unique(typos.begin(), typos.end()), typos.end());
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
