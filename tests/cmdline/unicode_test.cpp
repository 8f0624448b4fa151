#include "vesk/cmdline/text/unicode.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vesk::cmdline::unicode {
namespace {

// The decoder carries the UTF-8 rules for the engine's messages, the text form and WTF-8 alike:
// each boundary of the well-formed sequences, read in both modes, which differ on surrogates
// alone.
TEST(DecodeUtf8, KeepsToTheWellFormedSequencesAtEveryBoundary) {
  struct Case {
    std::string_view bytes;
    char32_t code_point;  // 0 when not a sequence
    std::size_t length;
    std::size_t length_with_surrogates;
  };
  constexpr Case kCases[] = {
      {"\x7F", 0x7F, 1, 1},
      {"\xC2\x80", 0x80, 2, 2},
      {"\xDF\xBF", 0x7FF, 2, 2},
      {"\xC1\xBF", 0, 0, 0},  // overlong
      {"\xC3\x7F", 0, 0, 0},  // a lead before a byte below the continuation bytes
      {"\xC3\xC0", 0, 0, 0},  // and above them
      {"\xE0\xA0\x80", 0x800, 3, 3},
      {"\xE0\x9F\xBF", 0, 0, 0},  // overlong
      {"\xED\x9F\xBF", 0xD7FF, 3, 3},
      {"\xED\xA0\x80", 0xD800, 0, 3},  // a surrogate
      {"\xED\xBF\xBF", 0xDFFF, 0, 3},
      {"\xEE\x80\x80", 0xE000, 3, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4, 4},
      {"\xF0\x8F\xBF\xBF", 0, 0, 0},  // overlong
      {"\xF1\x80\x80\x80", 0x40000, 4, 4},
      {"\xF1\x7F\x80\x80", 0, 0, 0},
      {"\xF3\xBF\xBF\xBF", 0xFFFFF, 4, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, 4},
      {"\xF4\x90\x80\x80", 0, 0, 0},  // beyond U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0, 0},
      {"\x80", 0, 0, 0},              // a continuation byte alone
      {"\xE2\x82", 0, 0, 0},          // cut short
      {"\xE2\x28\xA1", 0, 0, 0},      // no continuation byte
      {"\xF0\x9F\x98\x41", 0, 0, 0},  // nor here
  };
  for (const Case& c : kCases) {
    std::string bytes = "a";  // read from inside a word
    bytes += c.bytes;
    const Utf8Sequence refused = decode_utf8(bytes, 1);
    EXPECT_EQ(refused.length, c.length) << testing::PrintToString(c.bytes);
    if (c.length != 0) {
      EXPECT_EQ(refused.code_point, c.code_point) << testing::PrintToString(c.bytes);
    }
    const Utf8Sequence allowed = decode_utf8(bytes, 1, Surrogates::Allowed);
    EXPECT_EQ(allowed.length, c.length_with_surrogates) << testing::PrintToString(c.bytes);
    if (c.length_with_surrogates != 0) {
      EXPECT_EQ(allowed.code_point, c.code_point) << testing::PrintToString(c.bytes);
    }
  }
}

TEST(AppendByteEscape, WritesTwoUpperCaseHexDigits) {
  std::string out = "x";
  append_byte_escape(out, 0x00);
  append_byte_escape(out, 0x9B);
  append_byte_escape(out, 0xFF);
  EXPECT_EQ(out, "x\\x00\\x9B\\xFF");
}

}  // namespace
}  // namespace vesk::cmdline::unicode
