// Help and errors fitted to a width: every line fits, no word is lost or changed, and the
// failure's message stays as it was made.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/parse.hpp"

namespace vesk::cli {
namespace {

constexpr std::size_t kWidths[] = {40, 57, 80, 120, 200};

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
  };
  for (const std::string& word : listed_commands(rendered({"vesk", "--help"}, 0))) {
    lines.push_back({"vesk", "help", word});
  }
  for (const std::string& word : listed_commands(rendered({"vesk", "live", "--help"}, 0))) {
    lines.push_back({"vesk", "live", "help", word});
  }
  return lines;
}

// A terminal shows a character in a column, whatever its bytes.
std::size_t columns(std::string_view line) {
  std::size_t count = 0;
  for (const char byte : line) {
    count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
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
