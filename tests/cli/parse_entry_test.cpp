#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Rejected;
using support::Words;

std::string rendered_failure(const Words& words) {
  const ParseResult result = support::parse(words);
  return result ? std::string("(parsed)") : std::string(result.error().rendered());
}

TEST(ParseEntry, BareVeskFailsWithTheTopLevelHelp) {
  const ParseResult result = support::parse({"vesk"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpOnMissingInput);
  EXPECT_EQ(result.error().rendered(), rendered_failure({"vesk", "--help"}));
}

TEST(ParseEntry, BareLiveFailsWithItsHelpRatherThanMissingSubcommand) {
  const ParseResult result = support::parse({"vesk", "live"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpOnMissingInput);
  EXPECT_EQ(result.error().rendered(), rendered_failure({"vesk", "help", "live"}));
}

// Every way of asking for one command's help gives the same text, even where required
// arguments are missing.
TEST(ParseEntry, EveryFormOfHelpRequestGivesTheSameText) {
  const std::vector<std::vector<Words>> alike = {
      {{"vesk", "--help"}, {"vesk", "-h"}, {"vesk", "help"}, {"vesk", "--help", "send"}},
      {{"vesk", "help", "send"},
       {"vesk", "send", "--help"},
       {"vesk", "send", "-h"},
       {"vesk", "send", "-h", "--bogus-later"},
       {"vesk", "help", "deliver"},
       {"vesk", "deliver", "-h"}},
      {{"vesk", "help", "live"}, {"vesk", "live", "--help"}, {"vesk", "live", "help"}},
      {{"vesk", "help", "live", "start"},
       {"vesk", "live", "start", "-h"},
       {"vesk", "live", "help", "start"}},
      {{"vesk", "help", "_psyche-wrapper"}, {"vesk", "_psyche-wrapper", "selfid", "--help"}},
  };
  for (const std::vector<Words>& group : alike) {
    std::optional<std::string> first;
    for (const Words& words : group) {
      SCOPED_TRACE(support::shown(words));
      const ParseResult result = support::parse(words);
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().kind(), ErrorKind::HelpRequested);
      if (!first) {
        first = result.error().rendered();
      }
      EXPECT_EQ(result.error().rendered(), *first);
    }
  }
}

TEST(ParseEntry, HelpOfAHiddenCommandShowsItsAboutText) {
  const ParseResult result = support::parse({"vesk", "help", "reply"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpRequested);
  EXPECT_TRUE(result.error().rendered().starts_with("Deprecated: use `send --reply-to` instead\n"));
}

TEST(ParseEntry, TopLevelHelpListsNeitherHiddenCommandsNorAliases) {
  const std::string help = rendered_failure({"vesk", "--help"});
  ASSERT_NE(help.find("\n  setup "), std::string::npos) << help;
  for (const std::string_view word :
       {"signoff", "stash", "reply", "version-remind", "hook-subagent-start", "hook-subagent-stop",
        "_psyche-wrapper", "_spine-wrapper", "_touch-wrapper", "hook-check", "hook-idle",
        "hook-prompt", "_echo-commune", "deliver", "ask"}) {
    EXPECT_EQ(help.find("\n  " + std::string(word) + ' '), std::string::npos) << word;
  }
}

TEST(ParseEntry, VersionIsAnsweredAtTheTopLevelOnly) {
  for (const Words& words : {Words{"vesk", "-V"}, Words{"vesk", "--version"}}) {
    SCOPED_TRACE(support::shown(words));
    const ParseResult result = support::parse(words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), ErrorKind::VersionRequested);
    EXPECT_EQ(result.error().rendered(), "vesk 1.10.16\n");
  }
  const std::vector<Rejected> below_the_top = {
      {{"vesk", "send", "target", "-V"}, ErrorKind::UnknownArgument},
      {{"vesk", "send", "target", "--version"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "-V"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "start", "waffle", "--version"}, ErrorKind::UnknownArgument},
  };
  support::expect_rejected(below_the_top);
}

TEST(ParseEntry, RejectsWordsThatNameNoCommand) {
  const std::vector<Rejected> cases = {
      {{"vesk", "foobar"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "Send", "target"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "psyche-wrapper", "a", "1", "2", "b"}, ErrorKind::InvalidSubcommand},
      // Subcommand words of `live` are not top-level words.
      {{"vesk", "start", "waffle"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "help", "foobar"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "help", "live", "bogus"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "--bogus"}, ErrorKind::UnknownArgument},
      {{"vesk", "--all", "list"}, ErrorKind::UnknownArgument},
  };
  support::expect_rejected(cases);
}

TEST(ParseEntry, UnknownLongOptionIsNamedInFullWithASimilarOne) {
  const ParseResult result = support::parse({"vesk", "send", "target", "--reply-too", "x"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::UnknownArgument);
  EXPECT_EQ(result.error().message(), "unexpected argument '--reply-too' found");
  EXPECT_NE(result.error().rendered().find("tip: a similar argument exists: '--reply-to'"),
            std::string_view::npos);
}

TEST(ParseEntry, EveryOverloadYieldsTheSameRecord) {
  const std::array<std::string_view, 7> views = {
      "vesk", "new-alarm", "--message-file", "b\xC3\xA9.txt", "me", "10m", "wake up"};
  const std::vector<std::string> strings(views.begin(), views.end());
  std::vector<const char*> argv;
  for (const std::string& word : strings) {
    argv.push_back(word.c_str());
  }
  const ParseResult from_views = parse_command_line(std::span<const std::string_view>(views));
  ASSERT_TRUE(from_views) << from_views.error().rendered();
  EXPECT_EQ(
      to_text_form(*from_views->command),
      "NewAlarm { self_id: \"me\", time_spec: \"10m\", message_file: Some(\"b\xC3\xA9.txt\"), "
      "message: [\"wake up\"] }");

  const ParseResult from_strings = parse_command_line(std::span<const std::string>(strings));
  const ParseResult from_list = parse_command_line(
      {"vesk", "new-alarm", "--message-file", "b\xC3\xA9.txt", "me", "10m", "wake up"});
  const ParseResult from_argv = parse_command_line(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(from_strings && from_list && from_argv);
  EXPECT_EQ(from_strings.value(), from_views.value());
  EXPECT_EQ(from_list.value(), from_views.value());
  EXPECT_EQ(from_argv.value(), from_views.value());
}

}  // namespace
}  // namespace vesk::cli
