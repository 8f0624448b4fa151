/*
 * Exercises the parser's entry points and the texts it hands back, rather than the grammar of one
 * command. A parse gives either a record or a failure, and help and version requests come back as
 * failures too, told apart by their kind. The first tests cover help, version and unknown words;
 * later ones check that each overload reads the same words alike and that the texts of a failure
 * are complete. The last two take a successful parse and use its record to render a failure made
 * by the caller.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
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

// Returns the placeholder `(parsed)` when the parse succeeds, so an unexpected success shows up as
// a text mismatch and `error()` is not read from a result that has none. The text is copied into a
// string of its own because `result` ends with this function.
std::string rendered_failure(const Words& words) {
  const ParseResult result = support::parse(words);
  return result ? std::string("(parsed)") : std::string(result.error().rendered());
}

// The text is the one that `--help` gives, but the kind differs: `HelpOnMissingInput` here against
// `HelpRequested` there. This lets a caller tell a missing command from a question.
TEST(ParseEntry, BareVeskFailsWithTheTopLevelHelp) {
  const ParseResult result = support::parse({"vesk"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpOnMissingInput);
  EXPECT_EQ(result.error().rendered(), rendered_failure({"vesk", "--help"}));
}

// The same split between kind and text holds one level down, with `help live` as the source of the
// expected text.
TEST(ParseEntry, BareLiveFailsWithItsHelpRatherThanMissingSubcommand) {
  const ParseResult result = support::parse({"vesk", "live"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpOnMissingInput);
  EXPECT_EQ(result.error().rendered(), rendered_failure({"vesk", "help", "live"}));
}

// Every way of asking for one command's help gives the same text, even where required
// arguments are missing.
TEST(ParseEntry, EveryFormOfHelpRequestGivesTheSameText) {
  // Each inner list is one group whose members must render alike. `--help send` sits with the
  // top-level forms, because the option stands before the command word and is answered there. In
  // `send -h --bogus-later` the help request wins over the unknown option behind it. `help
  // deliver` must show the help of `send`, so an alias has no text of its own.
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
    // Declared inside the outer loop so that each group starts without a reference text. The first
    // form tried supplies it, and the later forms are compared with that copy.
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

// `reply` is left out of the top-level list, yet its help must remain reachable by name. The
// newline in the expected start pins the whole first line, not just its opening words.
TEST(ParseEntry, HelpOfAHiddenCommandShowsItsAboutText) {
  const ParseResult result = support::parse({"vesk", "help", "reply"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::HelpRequested);
  EXPECT_TRUE(result.error().rendered().starts_with("Deprecated: use `send --reply-to` instead\n"));
}

TEST(ParseEntry, TopLevelHelpListsNeitherHiddenCommandsNorAliases) {
  const std::string help = rendered_failure({"vesk", "--help"});
  // Proves first that a listed command really appears as a newline, two spaces, its name and a
  // space. Without this, a change of layout would make the searches below find nothing and pass
  // for the wrong reason.
  ASSERT_NE(help.find("\n  setup "), std::string::npos) << help;
  for (const std::string_view word :
       {"signoff", "stash", "reply", "version-remind", "hook-subagent-start", "hook-subagent-stop",
        "_psyche-wrapper", "_spine-wrapper", "_touch-wrapper", "hook-check", "hook-idle",
        "hook-prompt", "_echo-commune", "deliver", "ask"}) {
    // The same frame around the word limits the search to entries of the list, so `ask` or `reply`
    // inside a description or an option name such as `--reply-to` does not count.
    EXPECT_EQ(help.find("\n  " + std::string(word) + ' '), std::string::npos) << word;
  }
}

TEST(ParseEntry, VersionIsAnsweredAtTheTopLevelOnly) {
  for (const Words& words : {Words{"vesk", "-V"}, Words{"vesk", "--version"}}) {
    SCOPED_TRACE(support::shown(words));
    const ParseResult result = support::parse(words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), ErrorKind::VersionRequested);
    // The full text is compared, number included, so a change of the program's version has to be
    // carried into this line.
    EXPECT_EQ(result.error().rendered(), "vesk 1.10.16\n");
  }
  // Unlike the help option, the version option is not passed down to the subcommands, where both
  // spellings are ordinary unknown arguments.
  const std::vector<Rejected> below_the_top = {
      {{"vesk", "send", "target", "-V"}, ErrorKind::UnknownArgument},
      {{"vesk", "send", "target", "--version"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "-V"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "start", "waffle", "--version"}, ErrorKind::UnknownArgument},
  };
  support::expect_rejected(below_the_top);
}

TEST(ParseEntry, RejectsWordsThatNameNoCommand) {
  // Command words are matched exactly: `Send` differs from `send` by case, and `psyche-wrapper`
  // lacks the leading underscore of the real word. In `--all list` the option comes before the
  // command that owns it, so the top level does not know it.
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

// The message must quote the mistyped name whole, and the near match belongs to the rendered text
// as a tip. `--reply-too` is one letter longer than `--reply-to` and must not be accepted as that
// option.
TEST(ParseEntry, UnknownLongOptionIsNamedInFullWithASimilarOne) {
  const ParseResult result = support::parse({"vesk", "send", "target", "--reply-too", "x"});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::UnknownArgument);
  EXPECT_EQ(result.error().message(), "unexpected argument '--reply-too' found");
  EXPECT_NE(result.error().rendered().find("tip: a similar argument exists: '--reply-to'"),
            std::string_view::npos);
}

TEST(ParseEntry, EveryOverloadYieldsTheSameRecord) {
  // The file name holds a two-byte UTF-8 character, so each overload must pass bytes above 0x7F
  // unchanged. The second escape ends at the dot; a hexadecimal digit in that place would be read
  // as part of it.
  const std::array<std::string_view, 7> views = {
      "vesk", "new-alarm", "--message-file", "b\xC3\xA9.txt", "me", "10m", "wake up"};
  const std::vector<std::string> strings(views.begin(), views.end());
  // The pointers refer into `strings`, which must stay alive and unchanged until the last parse.
  // No closing null pointer is added, so the count passed along is what bounds the array.
  std::vector<const char*> argv;
  for (const std::string& word : strings) {
    argv.push_back(word.c_str());
  }
  const ParseResult from_views = parse_command_line(std::span<const std::string_view>(views));
  ASSERT_TRUE(from_views) << from_views.error().rendered();
  // The record is written out in full once, for the views. The other overloads need only equal
  // that result, which also rules out that they agree on a wrong one.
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

// A path given as a string can hold a NUL byte, which no process argument can: it is refused, as
// the part before it is all a system call would open. (A text keeps its NUL: see the text form.)
TEST(ParseEntry, PathWithANulByteIsRefused) {
  using namespace std::string_literals;
  // The `s` suffix keeps the length of the literal. Without it the string would be built from a C
  // string and end at the NUL, leaving `notes` as a harmless path. The words go in as strings
  // because an `argv` entry would be cut at the same place.
  const std::vector<std::string> words = {"vesk",         "new-alarm", "--message-file",
                                          "notes\0.txt"s, "me",        "10m"};
  const ParseResult result = parse_command_line(std::span<const std::string>(words));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), ErrorKind::InvalidValue);
  EXPECT_EQ(result.error().message(),
            "invalid value 'notes\\x00.txt' for '--message-file <MESSAGE_FILE>': a path cannot "
            "hold a NUL byte");
}

// Message, tip and rendering are each a string of their own: printed through `c_str()` or
// `data()` they end where they should, whether or not the rendering was fitted to a width.
TEST(ParseEntry, EveryTextOfAFailurePrintsWholeAndAlone) {
  // The rows mix an unknown command, a missing value, a help request and a version request, some
  // with a narrow width, so that texts of different origin and layout go through the same check.
  const std::vector<std::pair<Words, std::size_t>> cases = {
      {{"vesk", "sned", "target"}, 0},
      {{"vesk", "poll", "me", "--timeout", "-5", "--and-a-long-tail-of-words"}, 24},
      {{"vesk", "send", "--help"}, 30},
      {{"vesk", "--version"}, 0},
  };
  for (const auto& [words, width] : cases) {
    SCOPED_TRACE(support::shown(words));
    const ParseResult result = parse_command_line(words, ParseOptions{.width = width});
    ASSERT_FALSE(result);
    const ParseFailure& failure = result.error();
    for (const std::string_view text : {failure.message(), failure.tip(), failure.rendered()}) {
      // `strlen` runs to the first NUL, so it equals the size only if the terminator directly
      // follows the text. Were `abc` and `def` views into one buffer `abcdef`, the first would
      // measure 6 instead of 3. An empty tip must also point at a NUL and not be a null pointer.
      EXPECT_EQ(std::strlen(text.data()), text.size());
    }
    EXPECT_TRUE(failure.rendered().ends_with('\n'));
  }
  // Fitted to a width, a long message is broken in the rendering but kept whole as the message.
  const ParseResult fitted = parse_command_line({"vesk", "send", "--reply-to"}, {.width = 20});
  ASSERT_FALSE(fitted);
  // The second parse sets no width, so equal messages show that the line breaks made for 20
  // columns stay in the rendering.
  EXPECT_EQ(fitted.error().message(),
            parse_command_line({"vesk", "send", "--reply-to"}).error().message());
}

// A failure of the caller's own, found after a successful parse, is shown against the
// subcommand of the record, however deep.
TEST(ParseEntry, OwnFailureRendersAgainstTheMatchedSubcommand) {
  struct Case {
    Words words;
    std::string_view usage;
  };
  // The usage line follows the record and not the words typed: `ask t f` yields a `Ring`, so the
  // expected usage says `vesk ring`. The row for `live start` checks that a nested command gets
  // its full path.
  const Case cases[] = {
      {{"vesk", "poll", "me", "--timeout", "0"}, "Usage: vesk poll [OPTIONS] <ID> [MODE]\n"},
      {{"vesk", "ask", "t", "f"}, "Usage: vesk ring <TARGET> [FROM]\n"},
      {{"vesk", "live", "start", "w"}, "Usage: vesk live start [OPTIONS] <ID>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(support::shown(c.words));
    const ParseResult parsed = parse_command_line(c.words);
    ASSERT_TRUE(parsed) << parsed.error().rendered();
    cmdline::Failure failure(ErrorKind::InvalidValue, "'--timeout' must be at least 1");
    // Fills in the rendering of the caller's failure in place, taking the subcommand from the
    // parsed record. Kind and message must come through untouched, as the checks after it show.
    render_failure(failure, *parsed->command);
    EXPECT_EQ(failure.kind(), ErrorKind::InvalidValue);
    EXPECT_EQ(failure.message(), "'--timeout' must be at least 1");
    EXPECT_EQ(failure.rendered(), "error: '--timeout' must be at least 1\n\n" +
                                      std::string(c.usage) +
                                      "\nFor more information, try '--help'.\n");
  }
}

// A version of the caller's own, found after the parse, is shown as that answer, not as an error
// against the subcommand.
TEST(ParseEntry, OwnAnswerRendersAsTheAnswer) {
  const ParseResult parsed = parse_command_line({"vesk", "poll", "me"});
  ASSERT_TRUE(parsed) << parsed.error().rendered();
  cmdline::Failure failure(ErrorKind::VersionRequested, "poll protocol 3");
  render_failure(failure, *parsed->command);
  // The rendering is the message and a newline, without the `error:` prefix, the usage line or the
  // pointer to `--help` that an `InvalidValue` gets. The kind decides this, even though the same
  // record of a `poll` is passed in.
  EXPECT_EQ(failure.rendered(), "poll protocol 3\n");
  EXPECT_TRUE(failure.is_answer());
}

}  // namespace
}  // namespace vesk::cli
