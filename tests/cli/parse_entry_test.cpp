#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

// What a parse gave, as one text: the record's text form or the rendered failure.
std::string outcome(const Words& words) {
  const ParseResult result = support::parse(words);
  return result ? "record: " + to_text_form(*result->command)
                : "failure: " + std::string(result.error().rendered());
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

struct NumberCase {
  std::string_view word;
  std::optional<std::uint64_t> value;  // absent: the word is rejected
};

constexpr std::uint64_t kMax64 = 18446744073709551615u;
constexpr std::uint64_t kMax32 = 4294967295u;

// Checks one value type through an option (`--timeout=WORD`, so that a leading `-` still reaches
// the number check) and a positional (`live pulse-wait WORD`, after `--` for the same reason).
TEST(ParseEntry, Unsigned64AcceptsDecimalDigitsUpToTheMaximum) {
  const NumberCase cases[] = {
      {"0", 0},
      {"007", 7},
      {"+5", 5},
      {"18446744073709551615", kMax64},
      {"+0018446744073709551615", kMax64},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"-0", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"++5", std::nullopt},
      {"+-5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"1_000", std::nullopt},
      {"\xD9\xA1", std::nullopt},  // ARABIC-INDIC DIGIT ONE
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string("'") + std::string(c.word) + "'");
    const std::string option = "--timeout=" + std::string(c.word);
    const ParseResult by_option = support::parse({"vesk", "poll", "myid", option});
    const ParseResult by_position = support::parse({"vesk", "live", "pulse-wait", "--", c.word});
    if (c.value) {
      ASSERT_TRUE(by_option && by_position);
      const Commands::Poll poll{.id = "myid", .mode = "listen", .timeout = *c.value};
      EXPECT_EQ(by_option.value(), Cli{Commands{poll}});
      EXPECT_EQ(by_position.value(),
                Cli{support::live(LiveCommands::PulseWait{.seconds = *c.value})});
    } else {
      ASSERT_FALSE(by_option || by_position);
      EXPECT_EQ(by_option.error().kind(), ErrorKind::ValueValidation);
      EXPECT_EQ(by_position.error().kind(), ErrorKind::ValueValidation);
    }
  }
}

TEST(ParseEntry, Unsigned32AcceptsZeroTo4294967295) {
  const NumberCase cases[] = {
      {"0", 0},
      {"007", 7},
      {"+5", 5},
      {"4294967295", kMax32},
      {"+004294967295", kMax32},
      {"4294967296", std::nullopt},
      {"9223372036854775807", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"-1", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"++5", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string("'") + std::string(c.word) + "'");
    const ParseResult result =
        support::parse({"vesk", "_psyche-wrapper", "--", "selfid", "600", c.word, "main"});
    if (c.value) {
      ASSERT_TRUE(result) << result.error().rendered();
      const Commands::PsycheWrapper wrapper{.self_id = "selfid",
                                            .period = 600,
                                            .gen = static_cast<std::uint32_t>(*c.value),
                                            .session_name = "main"};
      EXPECT_EQ(result.value(), Cli{Commands{wrapper}});
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().kind(), ErrorKind::ValueValidation);
    }
  }
}

TEST(ParseEntry, TextThatIsNotUtf8IsRejectedWherePathsAreKept) {
  const std::vector<Rejected> cases = {
      {{"vesk", "send", "caf\xE9"}, ErrorKind::InvalidUtf8},
      {{"vesk", "poll", "myid", "--session-id", "\xFF"}, ErrorKind::InvalidUtf8},
      {{"vesk", "poll", "myid", "--session-id=\xC0\x80"}, ErrorKind::InvalidUtf8},
      {{"vesk", "new-alarm", "me", "10m", "w\xE9"}, ErrorKind::InvalidUtf8},
      {{"vesk", "new-alarm", "me", "10m", "fine", "\xED\xA0\x80"}, ErrorKind::InvalidUtf8},
      {{"vesk", "live", "signoff", "myid", "-m", "\xF4\x90\x80\x80"}, ErrorKind::InvalidUtf8},
      {{"vesk", "live", "context-save", "selfid", "ok", "\xE6\x97"}, ErrorKind::InvalidUtf8},
  };
  support::expect_rejected(cases);
  const ParseResult path =
      support::parse({"vesk", "new-alarm", "--message-file", "b\xFF", "me", "x"});
#ifdef _WIN32
  // A Windows path is Unicode text: bytes that are not UTF-8 name none, and are refused.
  ASSERT_FALSE(path);
  EXPECT_EQ(path.error().kind(), ErrorKind::InvalidUtf8);
#else
  ASSERT_TRUE(path) << path.error().rendered();
  const Commands::NewAlarm alarm{
      .self_id = "me", .time_spec = "x", .message_file = std::filesystem::path("b\xFF")};
  EXPECT_EQ(path.value(), Cli{Commands{alarm}});
#endif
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

// Each parse builds its own definition, so parses on several threads cannot disturb each other.
TEST(ParseEntry, ParsesOnSeveralThreadsAtOnceStayIndependent) {
  const std::vector<Words> lines = {
      {"vesk", "poll", "myid", "--timeout", "7", "--once"},
      {"vesk", "live", "amend-signoff", "tovren", "extra", "work", "done"},
      {"vesk", "_psyche-wrapper", "selfid", "600", "3", "main"},
      {"vesk", "list", "--all", "--offline"},
  };
  std::vector<std::string> expected;
  for (const Words& line : lines) {
    expected.push_back(outcome(line));
  }
  std::vector<int> mismatches(lines.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 200; ++round) {
        mismatches[i] += outcome(lines[i]) == expected[i] ? 0 : 1;
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(mismatches, std::vector<int>(lines.size(), 0));
}

}  // namespace
}  // namespace vesk::cli
