#include "vesk/cmdline/text/wtf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vesk::cmdline {
namespace {

struct RoundTrip {
  std::u16string_view units;
  std::string_view bytes;
};

// Whatever UTF-16 Windows hands over comes back unit for unit, unpaired surrogates included.
TEST(Wtf8, EveryUtf16WordRoundTrips) {
  const RoundTrip cases[] = {
      {u"", ""},
      {u"plain", "plain"},
      {u"caf\u00e9 \u2192", "caf\xC3\xA9 \xE2\x86\x92"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      // Bits 18 to 20 go in the first of four bytes and 12 to 17 in the second, which only code
      // points from U+20000 on tell apart.
      {u"\U00020BB7", "\xF0\xA0\xAE\xB7"},
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      // The last code point of each length and the first of the next.
      {u"\u007F\u0080\u07FF\u0800\uFFFF\U00010000",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
      // A lone high surrogate before a character whose form also begins with 0xED.
      {std::u16string_view(u"a\u2C00z\xD800\uD55C", 5), "a\xE2\xB0\x80z\xED\xA0\x80\xED\x95\x9C"},
      {std::u16string_view(u"a\xD800z", 3), "a\xED\xA0\x80z"},
      {std::u16string_view(u"\xDC00", 1), "\xED\xB0\x80"},
      // Unpaired low surrogates after a character and after the unit just below the high ones.
      {std::u16string_view(u"a\xDC00\xD7FF\xDFFF", 4), "a\xED\xB0\x80\xED\x9F\xBF\xED\xBF\xBF"},
      // Two high surrogates, the first and the last, are two unpaired units.
      {std::u16string_view(u"\xD800\xDBFF", 2), "\xED\xA0\x80\xED\xAF\xBF"},
      // A lone high surrogate before a character whose second byte is that of a low one.
      {std::u16string_view(u"\xD800\u0C00", 2), "\xED\xA0\x80\xE0\xB0\x80"},
      // A low surrogate before a high one is two unpaired units, not a pair.
      {std::u16string_view(u"\xDC00\xD800", 2), "\xED\xB0\x80\xED\xA0\x80"},
  };
  for (const RoundTrip& c : cases) {
    EXPECT_EQ(wtf8::encode(c.units), c.bytes);
    EXPECT_EQ(wtf8::decode<char16_t>(c.bytes), std::u16string(c.units));
  }
}

TEST(Wtf8, BytesThatNoUtf16CouldGiveAreRefused) {
  const std::string_view cases[] = {
      "\xFF",
      "\xC0\x80",                  // overlong
      "\xE6\x97",                  // cut short
      "\xF4\x90\x80\x80",          // beyond U+10FFFF
      "\xED\xA0\xBD\xED\xB8\x80",  // a surrogate pair written as two code points
      "\xED\xA0\x80\xED\xB0\x80",  // the same with the first low surrogate, U+DC00
      // The same after other characters.
      "abcd\xED\xA0\xBD\xED\xB8\x80",
      "\xC3\xA9xy\xED\xA0\xBD\xED\xB8\x80",
  };
  for (const std::string_view bytes : cases) {
    EXPECT_FALSE(wtf8::decode<char16_t>(bytes).has_value()) << testing::PrintToString(bytes);
  }
}

// Only a low surrogate's second byte, B0 to BF after ED, makes a pair of what follows a high one;
// the public decode_at is asked directly, since ED C0 is no UTF-8 to decode on.
TEST(Wtf8, AHighSurrogateIsLoneBeforeBytesThatAreNoLowOne) {
  const auto lone_high = wtf8::decode_at("\xED\xA0\x80\xED\xC0\x80", 0);
  ASSERT_TRUE(lone_high.has_value());
  EXPECT_EQ(lone_high->value, char32_t{0xD800});
  EXPECT_EQ(lone_high->units, 3U);
  EXPECT_FALSE(wtf8::decode_at("\xED\xA0\x80\xED\xBF\xBF", 0).has_value());
  // A low surrogate cut short by the end of the bytes is no pair either.
  const auto before_cut_short = wtf8::decode_at("\xED\xA0\x80\xED\xB0", 0);
  ASSERT_TRUE(before_cut_short.has_value());
  EXPECT_EQ(before_cut_short->value, char32_t{0xD800});
}

TEST(Wtf8, ByteOffsetsMapBackToUnits) {
  const std::u16string_view word = u"--message-file=\u00e9\U0001F600x";
  EXPECT_EQ(wtf8::units_before(word, 15), 15U);
  EXPECT_EQ(wtf8::units_before(word, 17), 16U);  // after the two bytes of U+00E9
  EXPECT_EQ(wtf8::units_before(word, 21), 18U);  // after the pair's four bytes
}

}  // namespace
}  // namespace vesk::cmdline
