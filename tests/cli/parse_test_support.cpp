/*
 * Runs tables of command lines through the real parser and reports each mismatch as a non-fatal
 * failure, so one bad case does not hide those after it. The words are traced with each case, and
 * a mismatch prints what the parser gave instead.
 */
#include "parse_test_support.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace vesk::cli::support {

ParseResult parse(const Words& words) {
  return parse_command_line(std::span<const std::string_view>(words));
}

std::string shown(const Words& words) {
  std::string line;
  for (const std::string_view word : words) {
    // An empty word adds two quotes, so the line is empty only before the first word: `a` and an
    // empty word give `a ''`.
    if (!line.empty()) {
      line += ' ';
    }
    line += word.empty() ? "''" : word;
  }
  return line;
}

Commands live(LiveCommands::Variant command) {
  return Commands{Commands::Live{LiveCommands{std::move(command)}}};
}

void expect_accepted(std::span<const Accepted> cases) {
  for (const Accepted& c : cases) {
    SCOPED_TRACE(shown(c.words));
    const ParseResult result = parse(c.words);
    if (!result) {
      ADD_FAILURE() << "failed with " << ::testing::PrintToString(result.error().kind()) << ":\n"
                    << result.error().rendered();
      continue;
    }
    // A parse can succeed without a command, so the optional is tested before it is read.
    if (!result->command) {
      ADD_FAILURE() << "parsed without a command";
      continue;
    }
    EXPECT_EQ(*result->command, c.expected);
  }
}

void expect_rejected(std::span<const Rejected> cases) {
  for (const Rejected& c : cases) {
    SCOPED_TRACE(shown(c.words));
    const ParseResult result = parse(c.words);
    if (result) {
      ADD_FAILURE() << "parsed as "
                    << (result->command ? to_text_form(*result->command) : "no command");
      continue;
    }
    EXPECT_EQ(result.error().kind(), c.kind) << result.error().rendered();
  }
}

}  // namespace vesk::cli::support
