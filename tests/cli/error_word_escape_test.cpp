#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/text_form_escape.hpp"
#include "vesk/cli/parse.hpp"

// A word quoted in an error message must not hide what the record text form would show: every
// character the text form escapes is escaped in the message too, so an invisible or reordering
// character cannot make one word pass for another on the terminal.
namespace vesk::cli {
namespace {

using records::append_quoted_text;

struct Character {
  std::string_view name;
  std::string_view bytes;
  std::string_view in_text_form;
  std::string_view in_error;
};

constexpr Character kCharacters[] = {
    {"C0 control", "\x1B", "\\u{1b}", "\\x1B"},
    {"tab", "\t", "\\t", "\\x09"},
    {"DEL", "\x7F", "\\u{7f}", "\\x7F"},
    {"C1 control", "\xC2\x9B", "\\u{9b}", "\\xC2\\x9B"},
    {"last C1 control", "\xC2\x9F", "\\u{9f}", "\\xC2\\x9F"},
    {"no-break space", "\xC2\xA0", "\\u{a0}", "\\u{a0}"},
    {"zero width space", "\xE2\x80\x8B", "\\u{200b}", "\\u{200b}"},
    {"right-to-left override", "\xE2\x80\xAE", "\\u{202e}", "\\u{202e}"},
    {"line separator", "\xE2\x80\xA8", "\\u{2028}", "\\u{2028}"},
    {"paragraph separator", "\xE2\x80\xA9", "\\u{2029}", "\\u{2029}"},
    {"byte order mark", "\xEF\xBB\xBF", "\\u{feff}", "\\u{feff}"},
    {"private use", "\xEE\x80\x80", "\\u{e000}", "\\u{e000}"},
    {"unassigned", "\xCD\xB8", "\\u{378}", "\\u{378}"},
    {"last code point", "\xF4\x8F\xBF\xBF", "\\u{10ffff}", "\\u{10ffff}"},
    {"byte that starts nothing", "\xFF", "\\xFF", "\\xFF"},
    {"cut sequence", "\xE2\x80", "\\xE2\\x80", "\\xE2\\x80"},
    {"encoded surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80", "\\xED\\xA0\\x80"},
    // Printable characters beyond ASCII stay as they are, in both.
    {"accented letter", "\xC3\xA9", "\xC3\xA9", "\xC3\xA9"},
    {"emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
};

// Command lines whose error message quotes the word once or more; the tips quote it again.
struct ErrorContext {
  std::string_view name;
  std::vector<std::string> prefix;
  std::string word_prefix;
  std::vector<std::string> suffix;
};

const ErrorContext kContexts[] = {
    {"unknown subcommand", {"vesk"}, "", {"t"}},
    {"unknown subcommand of live", {"vesk", "live"}, "", {}},
    {"unexpected argument", {"vesk", "whoami"}, "", {}},
    {"unknown option with tip", {"vesk", "send", "t"}, "--", {}},
    {"invalid number", {"vesk", "poll", "myid", "--timeout"}, "", {}},
    // A path takes any bytes, so the tip to pass the word as the value stands for every word.
    {"missing value with tip", {"vesk", "new-alarm", "me", "10m", "--message-file"}, "-", {}},
    {"value of a flag", {"vesk", "doctor"}, "--fix=", {}},
    {"not UTF-8 where text is required", {"vesk", "send"}, "", {}},
};

std::string quoted_text(std::string_view text) {
  std::string out;
  append_quoted_text(out, text);
  return out;
}

// The text form of `text` when every character in it is printable or a line feed.
std::string quoted_when_printable(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
    }
    out += c;
  }
  out += '"';
  return out;
}

TEST(ErrorWordEscape, TheTextFormEscapesEveryCharacterOfTheTable) {
  for (const Character& character : kCharacters) {
    SCOPED_TRACE(character.name);
    const std::string word = "se" + std::string(character.bytes) + "nd";
    EXPECT_EQ(quoted_text(word), "\"se" + std::string(character.in_text_form) + "nd\"");
  }
}

TEST(ErrorWordEscape, NothingTheTextFormEscapesReachesAnErrorRaw) {
  for (const Character& character : kCharacters) {
    const std::string word = "se" + std::string(character.bytes) + "nd";
    const std::string shown = "se" + std::string(character.in_error) + "nd";
    for (const ErrorContext& context : kContexts) {
      SCOPED_TRACE(std::string(character.name) + ", " + std::string(context.name));
      std::vector<std::string> words = context.prefix;
      words.push_back(context.word_prefix + word);
      words.insert(words.end(), context.suffix.begin(), context.suffix.end());
      const ParseResult result = parse_command_line(std::span<const std::string>(words));
      if (result) {
        // Only a text that is UTF-8 is accepted where any text may go.
        EXPECT_EQ(context.name, "not UTF-8 where text is required");
        continue;
      }
      const std::string_view rendered = result.error().rendered();
      EXPECT_NE(rendered.find(shown), std::string_view::npos) << rendered;
      EXPECT_EQ(quoted_text(rendered), quoted_when_printable(rendered));
    }
  }
}

// A message shows the first 200 bytes of a word, and an escape begun within them whole.
TEST(ErrorWordEscape, LongWordIsCutAfterItsFirst200Bytes) {
  struct Case {
    std::string word;
    std::string shown;
  };
  const Case cases[] = {
      {std::string(200, 'w'), std::string(200, 'w')},
      {std::string(201, 'w'), std::string(200, 'w') + "..."},
      {std::string(300, 'w'), std::string(200, 'w') + "..."},
      {std::string(199, 'w') + "\xE2\x80\x8B" + "tail", std::string(199, 'w') + "\\u{200b}..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word.size());
    const ParseResult result = parse_command_line({"vesk", std::string_view(c.word)});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), "unrecognized subcommand '" + c.shown + "'");
  }
}

}  // namespace
}  // namespace vesk::cli
