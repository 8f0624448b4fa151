#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/parse.hpp"

namespace vesk::cli {

// Test output shows a record in its text form.
void PrintTo(const Commands& commands, std::ostream* out) {
  *out << to_text_form(commands);
}

namespace {

// Words are spelled with \u escapes and unpaired surrogates with \x escapes, so that the wide
// word and the UTF-8 it must become read alike. A \x escape is ended by closing the literal,
// since it would otherwise take the hex digits that follow.
using WideWords = std::vector<std::wstring_view>;

ParseResult parse(const WideWords& words) {
  return parse_command_line(std::span<const std::wstring_view>(words));
}

std::string utf8(std::u8string_view text) {
  return {text.begin(), text.end()};
}

// The words for a trace, every unit outside printable ASCII as \x{hex}.
std::string shown(const WideWords& words) {
  std::string line;
  for (const std::wstring_view word : words) {
    line += line.empty() ? "" : " ";
    for (const wchar_t unit : word) {
      if (unit >= 0x20 && unit < 0x7F) {
        line += static_cast<char>(unit);
      } else {
        char digits[4];
        const auto end =
            std::to_chars(std::begin(digits), std::end(digits), static_cast<unsigned>(unit), 16);
        line += "\\x{";
        line.append(digits, end.ptr);
        line += '}';
      }
    }
  }
  return line;
}

Commands live(LiveCommands::Variant command) {
  return Commands{Commands::Live{LiveCommands{std::move(command)}}};
}

TEST(WideCommandLine, TextsBecomeUtf8) {
  struct Case {
    WideWords words;
    Commands expected;
  };
  const Case cases[] = {
      {{L"vesk", L"send", L"\u0167\u00e4rget", L"fr\u00f6m", L"--reply-to=r\u00e9"},
       Commands{Commands::Send{utf8(u8"\u0167\u00e4rget"), utf8(u8"fr\u00f6m"), utf8(u8"r\u00e9"),
                               false}}},
      // Outside the BMP a character is a surrogate pair in UTF-16 and four bytes in UTF-8.
      {{L"vesk", L"ring", L"\U0001F980", L"\U0001D11E \u65e5\u672c"},
       Commands{Commands::Ring{utf8(u8"\U0001F980"), utf8(u8"\U0001D11E \u65e5\u672c")}}},
      // From U+20000 on a code point has bits above 16, kept only by the right split of its first
      // two bytes.
      {{L"vesk", L"ring", L"\U00020BB7", L"\U0010FFFF"},
       Commands{Commands::Ring{utf8(u8"\U00020BB7"), utf8(u8"\U0010FFFF")}}},
      {{L"vesk", L"live", L"amend-signoff", L"tovren", L"w\u00f6rk", L"\U0001F980", L""},
       live(LiveCommands::AmendSignoff{"tovren", {utf8(u8"w\u00f6rk"), utf8(u8"\U0001F980"), ""}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.words));
    const ParseResult result = parse(c.words);
    ASSERT_TRUE(result) << result.error().rendered();
    ASSERT_TRUE(result->command);
    EXPECT_EQ(*result->command, c.expected);
  }
}

TEST(WideCommandLine, TakesTheArgumentsOfWmain) {
  const wchar_t* const argv[] = {L"C:\\bin\\vesk.exe", L"ring", L"\u00e9t\u00e9"};
  const ParseResult result = parse_command_line(3, argv);
  ASSERT_TRUE(result) << result.error().rendered();
  ASSERT_TRUE(result->command);
  EXPECT_EQ(*result->command, (Commands{Commands::Ring{utf8(u8"\u00e9t\u00e9"), std::nullopt}}));
}

// A path never passes through UTF-8: it is cut from the wide word, so it keeps every unit,
// including unpaired surrogates, which Windows file names may hold.
TEST(WideCommandLine, PathKeepsTheWideWordUnitForUnit) {
  const std::wstring_view paths[] = {
      L"C:\\T\u00ebmp\\n\u00f6te \U0001F980.txt",
      L"\xDC00"
      L"starts with a low surrogate",
      L"ends with a high surrogate\xD800",
      L"\U0001F980\xDC00\xD800"
      L"a pair, then one the wrong way round",
      L"\xD800\xD800\xDC00"
      L"a high surrogate before a pair",
      L"-",
  };
  for (const std::wstring_view path : paths) {
    const std::wstring inline_form = L"--message-file=" + std::wstring(path);
    for (const WideWords& words :
         {WideWords{L"vesk", L"new-alarm", L"id", L"5m", L"--message-file", path, L"w\u00f6rd"},
          WideWords{L"vesk", L"new-alarm", L"id", L"5m", inline_form, L"w\u00f6rd"}}) {
      SCOPED_TRACE(shown(words));
      const ParseResult result = parse(words);
      ASSERT_TRUE(result) << result.error().rendered();
      ASSERT_TRUE(result->command);
      const auto* alarm = result->command->get_if<Commands::NewAlarm>();
      ASSERT_NE(alarm, nullptr) << to_text_form(*result->command);
      ASSERT_TRUE(alarm->message_file);
      EXPECT_EQ(alarm->message_file->native(), path);
      EXPECT_EQ(alarm->message, TextList{utf8(u8"w\u00f6rd")});
    }
  }
}

// An unpaired surrogate has no UTF-8 form, so a text value holding one fails instead of being
// replaced, and the message names the cause.
TEST(WideCommandLine, UnpairedSurrogateInATextFailsAndSaysWhy) {
  const WideWords cases[] = {
      {L"vesk", L"send", L"a\xD800"},
      {L"vesk", L"send", L"target", L"--reply-to", L"\xDC00"},
      {L"vesk", L"send", L"target", L"--reply-to=x\xDBFF"},
      {L"vesk", L"live", L"amend-signoff", L"tovren", L"fine",
       L"\xDFFF"
       L"x"},
  };
  for (const WideWords& words : cases) {
    SCOPED_TRACE(shown(words));
    const ParseResult result = parse(words);
    ASSERT_FALSE(result);
    const ParseFailure& failure = result.error();
    EXPECT_EQ(failure.kind(), ErrorKind::InvalidUtf8);
    EXPECT_NE(failure.message().find("unpaired UTF-16 surrogate"), std::string_view::npos)
        << failure.message();
    EXPECT_TRUE(failure.rendered().starts_with("error: " + std::string(failure.message())))
        << failure.rendered();
  }
}

}  // namespace
}  // namespace vesk::cli
