#include "cmdline/text/text.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace vesk::cmdline::text {
namespace {

// is_ascii reads a word in overlapping loads of 1, 4 or 8 bytes, and is_valid_utf8 skips blocks
// of 8 ASCII bytes; each word here has one bad byte, at the one place that a load misplaced by
// one would leave unread. A word passed as valid there would be taken as text.
TEST(Utf8Check, ABadByteAnywhereInAWordIsSeen) {
  struct Case {
    std::string_view bytes;
    bool ascii;
    bool valid_utf8;
  };
  constexpr Case kCases[] = {
      {"q\xFFr", false, false},                  // the middle of 3 bytes
      {"q\xFFrs", false, false},                 // the second of 4
      {"qrst\xFF", false, false},                // the last of 5
      {"\xFFqrst", false, false},                // the first of 5
      {"\xFFqrstuvwx", false, false},            // the first of 9
      {"qrstuvwx\xFFqrstuvwx", false, false},    // index 8 of 17: neither the first 8 nor the last
      {"\x80qrstuvw", false, false},             // a continuation byte opening a block of 8
      {"qrstuvwx\xC3\xA9qrstuvw", false, true},  // the same places holding a character
      {"qrstuvwxyqrstuvwx", true, true},
      // A word is often a view into a longer text: the bytes around it are not its own.
      {std::string_view("qrst\xFF\xFF\xFF\xFF", 4), true, true},
      {std::string_view("q\xFF\xFF\xFF", 1), true, true},
      {std::string_view("\xFFqrs\xFF").substr(1, 3), true, true},
      {std::string_view("qrstuvwxyzqrstu\xFF", 15), true, true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(is_ascii(c.bytes), c.ascii) << testing::PrintToString(c.bytes);
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid_utf8) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace vesk::cmdline::text
