#include "cmdline/help/layout.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace vesk::cmdline::layout {
namespace {

struct WrapCase {
  std::string_view name;
  std::string_view before;  // what the line already holds
  std::string_view text;
  std::size_t width;
  std::size_t indent;
  std::string_view expected;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.name;
}

// Non-ASCII input is spelled as UTF-8 bytes so that the source compiles the same everywhere.
constexpr WrapCase kWrapCases[] = {
    {"no width leaves the text whole", "error: ", "a b  c \n  d ", 0, 7, "error: a b  c \n  d "},
    {"a text that fits is unchanged", "", "one two three", 13, 0, "one two three"},
    {"breaks at the last space that fits", "", "one two three", 12, 0, "one two\nthree"},
    {"continuations align under the text", "error: ", "one two three", 14, 7,
     "error: one two\n       three"},
    {"a word wider than the room stands alone", "", "a abcdefghij b", 5, 0, "a\nabcdefghij\nb"},
    {"the first word stays after a label", "Usage: ", "abcdefghij x", 8, 7,
     "Usage: abcdefghij\n       x"},
    {"spaces where a line breaks are dropped", "", "one    two   ", 5, 2, "one\n  two"},
    {"spaces between words on a line are kept", "", "a  b", 10, 0, "a  b"},
    {"leading spaces are kept", "", "  a b", 4, 0, "  a\nb"},
    {"a newline is kept and its line aligns under its first word", "error: ",
     "the list:\n  alpha beta gamma", 12, 7, "error: the\n       list:\n  alpha beta\n  gamma"},
    {"characters are counted, not bytes", "",
     "\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x80\x8B\xE2\x80\x8B \xF0\x9F\x98\x80", 6, 0,
     "\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x80\x8B\xE2\x80\x8B\n\xF0\x9F\x98\x80"},
    {"a line exactly the width is kept", "", "abc def", 7, 0, "abc def"},
    {"wide characters take two columns", "", "\xE6\xBC\xA2\xE5\xAD\x97 \xE6\xBC\xA2\xE5\xAD\x97", 8,
     0, "\xE6\xBC\xA2\xE5\xAD\x97\n\xE6\xBC\xA2\xE5\xAD\x97"},
    {"combining marks take none", "",
     "e\xCC\x81"
     "e\xCC\x81 e\xCC\x81"
     "e\xCC\x81",
     5, 0,
     "e\xCC\x81"
     "e\xCC\x81 e\xCC\x81"
     "e\xCC\x81"},
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, LaysOutTheText) {
  const WrapCase& c = GetParam();
  std::string out(c.before);
  append_wrapped(out, c.text, c.width, c.before.size(), c.indent);
  EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layout, WrapTest, ::testing::ValuesIn(kWrapCases));

// What a terminal shows: a wide or fullwidth character takes two columns, a combining mark or a
// zero-width character none, whatever the bytes.
TEST(Columns, CountsTheColumnsATerminalShows) {
  struct Case {
    std::string_view text;
    std::size_t columns;
  };
  constexpr Case cases[] = {
      {"", 0},
      {"--all", 5},
      {"caf\xC3\xA9", 4},               // precomposed
      {"cafe\xCC\x81", 4},              // e and a combining acute accent
      {"\xE6\xBC\xA2\xE5\xAD\x97", 4},  // two CJK ideographs
      {"\xEF\xBC\xA1", 2},              // a fullwidth A
      {"\xED\x95\x9C\xEA\xB8\x80", 4},  // two Hangul syllables
      {"a\xE2\x80\x8B"
       "b",
       2},                      // a zero-width space
      {"\xF0\x9F\x98\x80", 2},  // an emoji
      {"\xF0\xA0\x80\x80", 2},  // an ideograph beyond the BMP
      {"\xC2\xAD", 1},          // the soft hyphen is drawn
      {"\xCD\xAF", 0},          // U+036F, the last of a range of combining marks
      {"\xFF", 1},              // a byte that is not UTF-8
      {"\xFF--all", 6},         // and what follows it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(columns(c.text), c.columns) << c.text;
  }
}

}  // namespace
}  // namespace vesk::cmdline::layout
