#include "records/text_form_escape.hpp"
#include "vesk/cmdline/text/unicode.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk::records {
namespace {

using namespace std::string_view_literals;

struct EscapeCase {
  std::string_view name;
  // A view carries its own length, so a case can hold a NUL. That case needs the sv suffix: from a
  // plain literal the view would stop at the zero byte and hold just "a".
  std::string_view input;
  std::string_view expected;  // without the surrounding quotes
};

std::string quoted_text(std::string_view text) {
  std::string out;
  append_quoted_text(out, text);
  return out;
}

// Non-ASCII input is spelled as UTF-8 bytes so that the source compiles the same everywhere.
constexpr EscapeCase kTextCases[] = {
    {"empty", "", ""},
    {"plain ASCII and space kept", "a b~", "a b~"},
    {"quote and backslash", R"(say "hi" \ bye\)", R"(say \"hi\" \\ bye\\)"},
    {"named controls", "a\tb\rc\nd", R"(a\tb\rc\nd)"},
    {"NUL inside text", "a\0b"sv, R"(a\0b)"},
    {"escape control", "\x1b[0m", R"(\u{1b}[0m)"},
    {"delete", "\x7f", R"(\u{7f})"},
    {"last control below the space", "\x1f", R"(\u{1f})"},
    {"C1 next line", "\xC2\x85", R"(\u{85})"},
    {"zero width space", "x\xE2\x80\x8By", R"(x\u{200b}y)"},
    {"byte order mark", "\xEF\xBB\xBF", R"(\u{feff})"},
    {"soft hyphen", "\xC2\xAD", R"(\u{ad})"},
    {"no-break space", "x\xC2\xA0y", R"(x\u{a0}y)"},
    {"ideographic space", "\xE3\x80\x80", R"(\u{3000})"},
    {"line and paragraph separators", "\xE2\x80\xA8\xE2\x80\xA9", R"(\u{2028}\u{2029})"},
    {"private use", "\xEE\x80\x80", R"(\u{e000})"},
    {"unassigned", "\xCD\xB8", R"(\u{378})"},
    {"noncharacter at the top", "\xF4\x8F\xBF\xBF", R"(\u{10ffff})"},
    {"printable letters kept", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
     "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
    {"emoji kept", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
    {"invalid byte", "x\xFFy", R"(x\xFFy)"},
    {"lone continuation", "\x80", R"(\x80)"},
    {"truncated before ASCII", "\xE6\x97z", R"(\xE6\x97z)"},
    {"truncated at the end", "\xF0\x9F\x98", R"(\xF0\x9F\x98)"},
    {"truncated before a valid sequence", "\xE6\xE6\x97\xA5", "\\xE6\xE6\x97\xA5"},
    {"overlong NUL", "\xC0\x80", R"(\xC0\x80)"},
    {"overlong three bytes", "\xE0\x80\xAF", R"(\xE0\x80\xAF)"},
    {"encoded surrogate", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},
    {"lead byte never valid", "\xF5\x80", R"(\xF5\x80)"},
};

TEST(AppendQuotedText, EscapesByTheTextFormRules) {
  for (const EscapeCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    std::string expected = "\"";
    // append returns the string itself, so the closing quote lands after the expected text; the
    // empty case becomes a bare pair of quotes.
    expected.append(c.expected).push_back('"');
    EXPECT_EQ(quoted_text(c.input), expected);
  }
}

TEST(AppendQuotedText, AppendsAfterExistingContent) {
  std::string out = "name=";
  append_quoted_text(out, "a\"b");
  // Empty text still adds its two quotes, and nothing separates it from the previous value.
  append_quoted_text(out, "");
  EXPECT_EQ(out, R"(name="a\"b""")");
}

TEST(IsPrintable, FollowsGeneralCategoriesAtRangeEdges) {
  struct Case {
    char32_t code_point;
    bool printable;
  };
  // Neighbours sit on both sides of a boundary, such as 0x377 and 0x378. The last two values lie
  // beyond U+10FFFF, which char32_t can hold, and must give false.
  constexpr Case kCases[] = {
      {0x1F, false},     {0x20, true},      {0x7E, true},        {0x7F, false},   {0x9F, false},
      {0xA0, false},     {0xA1, true},      {0x377, true},       {0x378, false},  {0x4E00, true},
      {0x9FFF, true},    {0xD7A3, true},    {0xD7A4, false},     {0xD800, false}, {0xDFFF, false},
      {0xF8FF, false},   {0xF900, true},    {0x1F600, true},     {0x2A6DF, true}, {0xF0000, false},
      {0x10FFFF, false}, {0x110000, false}, {0xFFFFFFFF, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(cmdline::unicode::is_printable(c.code_point), c.printable)
        << "U+" << std::hex << static_cast<unsigned long>(c.code_point);
  }
}

TEST(AppendQuotedPath, EscapesLikeText) {
  std::string out;
  // The u8 literal makes path read the text as UTF-8 whatever the platform's narrow encoding.
  append_quoted_path(out, std::filesystem::path(u8"dir/\"a b\"\t\u00e9\u200b"));
  EXPECT_EQ(out, "\"dir/\\\"a b\\\"\\t\xC3\xA9\\u{200b}\"");
}

#ifdef _WIN32
TEST(AppendQuotedPath, KeepsUnpairedSurrogatesAsCodePoints) {
  // The first D83D DE00 pair joins into U+1F600, while the second DE00 has no high half before it
  // and the final D83D no low half after it.
  const std::wstring native = {L'a', wchar_t{0xD83D}, wchar_t{0xDE00}, wchar_t{0xDE00},
                               L'b', wchar_t{0xD83D}};
  std::string out;
  append_quoted_path(out, std::filesystem::path(native));
  EXPECT_EQ(out, "\"a\xF0\x9F\x98\x80\\u{de00}b\\u{d83d}\"");
}
#else
TEST(AppendQuotedPath, KeepsInvalidBytesAsHex) {
  std::string out;
  append_quoted_path(out, std::filesystem::path("d\xFF/\xC0\x80/\xED\xA0\x80/\xE6\x97"));
  EXPECT_EQ(out, R"("d\xFF/\xC0\x80/\xED\xA0\x80/\xE6\x97")");
}
#endif

}  // namespace
}  // namespace vesk::records
