#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The round-trip property of a grammar, for vesk's and for any grammar of records of one's own.
namespace vesk::test {

// Each line that parses gives a record whose words back parse to the same record. `parse` takes a
// line's words, `parse_again` the words given back: the same parse, or one without the
// environment, so that a value taken from it must have been written as if typed. `words_back`
// makes the words of a parsed value, `shown` its text form, which names a line that fails. Lines
// that do not parse are left out, but not all of them: the property would hold of nothing.
template <class Parse, class ParseAgain, class WordsBack, class Shown>
void expect_parsed_lines_come_back(const std::vector<std::vector<std::string_view>>& lines,
                                   Parse&& parse, ParseAgain&& parse_again, WordsBack&& words_back,
                                   Shown&& shown) {
  std::size_t parsed = 0;
  for (const std::vector<std::string_view>& line : lines) {
    const auto first = parse(line);
    if (!first) {
      continue;
    }
    ++parsed;
    SCOPED_TRACE(shown(first.value()));
    const std::vector<std::string> words = words_back(first.value());
    const auto again = parse_again(words);
    ASSERT_TRUE(again) << again.error().rendered();
    EXPECT_TRUE(again.value() == first.value());
  }
  EXPECT_NE(parsed, 0U) << "no line parses";
}

}  // namespace vesk::test
