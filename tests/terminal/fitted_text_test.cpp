// Help and errors fitted to a width: every line fits, no word is lost or changed, and the
// failure's message stays as it was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/parse.hpp"

namespace vesk::cli {
namespace {

constexpr std::size_t kWidths[] = {40, 57, 80, 120, 200};

// Spelled as UTF-8 bytes so that the source compiles the same everywhere: words of two CJK
// ideographs, two Hangul syllables and two fullwidth letters, and words of `o` and `u` with
// combining accents.
constexpr const char* kWideWords =
    "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97 "
    "\xED\x95\x9C\xEA\xB8\x80\xED\x95\x9C\xEA\xB8\x80 \xEF\xBC\xA1\xEF\xBC\xA2 "
    "\xE6\xBC\xA2\xE5\xAD\x97 "
    "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97 "
    "\xED\x95\x9C\xEA\xB8\x80 \xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA1\xEF\xBC\xA2 "
    "\xE6\xBC\xA2\xE5\xAD\x97\xED\x95\x9C\xEA\xB8\x80 \xE6\xBC\xA2\xE5\xAD\x97 "
    "\xED\x95\x9C\xEA\xB8\x80\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97 "
    "\xEF\xBC\xA1\xEF\xBC\xA2\xE6\xBC\xA2\xE5\xAD\x97";
constexpr const char* kCombiningWords =
    "o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 "
    "o\xCC\x81u\xCC\x80 o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 "
    "o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 "
    "o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 "
    "o\xCC\x81u\xCC\x80 o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80 "
    "o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80o\xCC\x81u\xCC\x80";

std::string rendered(const std::vector<std::string>& words, std::size_t width) {
  const ParseResult result = parse_command_line(std::span(words), ParseOptions{.width = width});
  return result ? std::string() : std::string(result.error().rendered());
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in{std::string(text)};
  for (std::string part; std::getline(in, part, separator);) {
    parts.push_back(part);
  }
  return parts;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// The command words listed under "Commands:" in a help text.
std::vector<std::string> listed_commands(std::string_view help) {
  std::vector<std::string> words;
  bool in_commands = false;
  for (const std::string& line : split(help, '\n')) {
    if (line == "Commands:") {
      in_commands = true;
    } else if (line.empty()) {
      in_commands = false;
    } else if (in_commands) {
      words.push_back(words_of(line).front());
    }
  }
  return words;
}

// Every help, and errors with a tip, a list and a long usage line.
std::vector<std::vector<std::string>> command_lines() {
  std::vector<std::vector<std::string>> lines = {
      {"vesk", "--help"},
      {"vesk", "live"},
      {"vesk", "sned", "x"},
      {"vesk", "send", "--reply-too", "x"},
      {"vesk", "_psyche-wrapper", "id"},
      {"vesk", "new-alarm", "id", "1h", "--message-file="},
      {"vesk", "live", "start", "id", "--period", "-1"},
      // Words quoted back at the user: CJK ideographs, Hangul and fullwidth letters take two
      // columns each, combining accents none.
      {"vesk", "send", "t", "f", kWideWords},
      {"vesk", "send", "t", "f", kCombiningWords},
  };
  for (const std::string& word : listed_commands(rendered({"vesk", "--help"}, 0))) {
    lines.push_back({"vesk", "help", word});
  }
  for (const std::string& word : listed_commands(rendered({"vesk", "live", "--help"}, 0))) {
    lines.push_back({"vesk", "live", "help", word});
  }
  return lines;
}

// The columns a terminal gives the characters of these tests: two for the CJK ideographs,
// Hangul syllables and fullwidth forms, none for the combining accents, one for the rest.
std::size_t columns(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code_point = length == 1 ? lead : lead & (0x3FU >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < line.size(); ++i) {
      code_point = (code_point << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3FU);
    }
    const bool wide = (code_point >= 0x4E00 && code_point <= 0x9FFF) ||
                      (code_point >= 0xAC00 && code_point <= 0xD7A3) ||
                      (code_point >= 0xFF01 && code_point <= 0xFF60);
    const bool combining = code_point >= 0x0300 && code_point <= 0x036F;
    count += combining ? 0 : wide ? 2 : 1;
    at += length;
  }
  return count;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    out += out.empty() ? "" : " ";
    out += word;
  }
  return out;
}

TEST(FittedText, EveryLineFitsAndTheWordsStayTheSame) {
  for (const auto& line : command_lines()) {
    const std::string whole = rendered(line, 0);
    ASSERT_FALSE(whole.empty()) << joined(line);
    for (const std::size_t width : kWidths) {
      SCOPED_TRACE(joined(line) + " at " + std::to_string(width) + " columns");
      const std::string fitted = rendered(line, width);
      for (const std::string& shown : split(fitted, '\n')) {
        EXPECT_LE(columns(shown), width) << shown;
        EXPECT_FALSE(!shown.empty() && shown.back() == ' ') << "trailing space: " << shown;
      }
      EXPECT_EQ(words_of(fitted), words_of(whole));
      EXPECT_EQ(fitted.back(), '\n');
    }
  }
}

// How an entry of a help section shows its text: beside its name, on the lines below it, or
// not at all (an entry without help).
enum class TextPlace { Beside, Below, None };

// The place of each entry's text, section by section ("Commands:", "Options:", ...).
std::vector<std::vector<TextPlace>> text_places(const std::string& help) {
  const std::vector<std::string> lines = split(help, '\n');
  std::vector<std::vector<TextPlace>> sections;
  bool in_section = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) {
      in_section = false;
    } else if (line.back() == ':' && line.front() != ' ') {
      in_section = true;
      sections.emplace_back();
    } else if (in_section && line.starts_with("  ") && line.size() > 2) {
      // An entry starts at column 2 or, for a long option without a short one, 6; its text
      // beside it follows two spaces or more, its text below is indented by 10.
      const std::size_t name = line.find_first_not_of(' ');
      if (name != 2 && name != 6) {
        continue;
      }
      const bool next_is_below = i + 1 < lines.size() && lines[i + 1].starts_with("          ") &&
                                 lines[i + 1].find_first_not_of(' ') == 10;
      sections.back().push_back(line.find("  ", name) != std::string::npos ? TextPlace::Beside
                                : next_is_below                            ? TextPlace::Below
                                                                           : TextPlace::None);
    }
  }
  return sections;
}

// Within a section the texts stand all beside their names or all below them, at every width.
TEST(FittedText, EachHelpSectionIsLaidOutOneWay) {
  for (const auto& line : command_lines()) {
    for (const std::size_t width : kWidths) {
      SCOPED_TRACE(joined(line) + " at " + std::to_string(width) + " columns");
      for (const std::vector<TextPlace>& section : text_places(rendered(line, width))) {
        const bool beside = std::count(section.begin(), section.end(), TextPlace::Beside) > 0;
        const bool below = std::count(section.begin(), section.end(), TextPlace::Below) > 0;
        EXPECT_FALSE(beside && below) << rendered(line, width);
      }
    }
  }
}

// Narrower than some names and words: a word too wide stands alone, after its label if any
// ("error:", "Usage:"), and nothing is lost.
TEST(FittedText, ATinyWidthLosesNoWord) {
  for (const auto& line : command_lines()) {
    const std::string whole = rendered(line, 0);
    for (const std::size_t width : {std::size_t{1}, std::size_t{8}, std::size_t{20}}) {
      SCOPED_TRACE(joined(line) + " at " + std::to_string(width) + " columns");
      const std::string fitted = rendered(line, width);
      EXPECT_EQ(words_of(fitted), words_of(whole));
      for (const std::string& shown : split(fitted, '\n')) {
        const bool option_name = shown.starts_with("  -") || shown.starts_with("    ");
        if (columns(shown) > width && !option_name) {
          std::vector<std::string> words = words_of(shown);
          if (words.front().ends_with(':')) {
            words.erase(words.begin());
          }
          EXPECT_LE(words.size(), 1U) << shown;
        }
      }
    }
  }
}

TEST(FittedText, AFailureKeepsItsMessageAndKind) {
  const std::vector<std::string> line = {"vesk", "_psyche-wrapper", "id"};
  const ParseResult whole = parse_command_line(std::span(line));
  const ParseResult fitted = parse_command_line(std::span(line), ParseOptions{.width = 40});
  ASSERT_FALSE(whole);
  ASSERT_FALSE(fitted);
  EXPECT_EQ(fitted.error(), whole.error());
  EXPECT_EQ(fitted.error().message(), whole.error().message());
  EXPECT_NE(fitted.error().rendered(), whole.error().rendered());
}

TEST(FittedText, AWideTerminalShowsWhatFitsUnchanged) {
  const std::vector<std::string> line = {"vesk", "sned", "x"};
  EXPECT_EQ(rendered(line, 200), rendered(line, 0));
}

}  // namespace
}  // namespace vesk::cli
