/*
 * Checks the top-level commands through which sessions are set up, polled, messaged, listed and
 * stopped. Two tables match command lines with the record or the `ErrorKind` they must give. Two
 * further tests compare results with each other or look into the message: an alias must yield the
 * same record as the word it stands for, and an option conflict must name both options. The
 * aliases are `deliver` for `send` and `ask` for `ring`, so their rows expect `Send` and `Ring`
 * records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Accepted;
using support::Rejected;
using support::Words;

using Poll = Commands::Poll;
using Send = Commands::Send;
using Ring = Commands::Ring;

// Some defaults come from the grammar and not from the record type, and the rows spell those out:
// `poll myid` must give mode `listen` and timeout 500. The row with `--timeout 0` leaves the field
// out of its expected `Poll`, because the record's own initial timeout is 0. Code that builds a
// `Poll` without parsing therefore does not get 500 by itself.
TEST(MessagingGrammar, AcceptsWithDefaultsApplied) {
  // Positional words are filled in order around the options: in `--timeout 9 myid --once wait`, 9
  // belongs to `--timeout`, `myid` becomes the id and `wait` the mode. An option's value may
  // follow as the next word or after `=`, with the same result. After a bare `--` the words are
  // positional whatever they look like, which is how `--reply-to` can become a target.
  const std::vector<Accepted> cases = {
      {{"vesk", "setup", "testid"}, {Commands::Setup{.id = "testid", .mode = "listen"}}},
      {{"vesk", "setup", "testid", "wait"}, {Commands::Setup{.id = "testid", .mode = "wait"}}},
      {{"vesk", "poll", "myid"}, {Poll{.id = "myid", .mode = "listen", .timeout = 500}}},
      {{"vesk", "poll", "myid", "listen", "--setup", "--live", "--psyche"},
       {Poll{.id = "myid",
             .mode = "listen",
             .setup = true,
             .live = true,
             .psyche = true,
             .timeout = 500}}},
      {{"vesk", "poll", "myid", "--session-id", "abc-123-uuid"},
       {Poll{.id = "myid", .mode = "listen", .timeout = 500, .session_id = "abc-123-uuid"}}},
      {{"vesk", "poll", "myid", "--timeout", "0"}, {Poll{.id = "myid", .mode = "listen"}}},
      {{"vesk", "poll", "myid", "--pulse-interval", "30", "--once"},
       {Poll{.id = "myid", .mode = "listen", .timeout = 500, .pulse_interval = 30, .once = true}}},
      // Options may stand before, between and after the positional words.
      {{"vesk", "poll", "--timeout", "9", "myid", "--once", "wait"},
       {Poll{.id = "myid", .mode = "wait", .timeout = 9, .once = true}}},
      // The subcommand words `setup` and `live` are plain values in the place of `mode`.
      {{"vesk", "poll", "myid", "live"}, {Poll{.id = "myid", .mode = "live", .timeout = 500}}},
      {{"vesk", "send", "target", "from"}, {Send{.target = "target", .from = "from"}}},
      {{"vesk", "send", "target"}, {Send{.target = "target"}}},
      {{"vesk", "send", "target", "from", "--deferred"},
       {Send{.target = "target", .from = "from", .deferred = true}}},
      {{"vesk", "send", "--deferred", "target", "from"},
       {Send{.target = "target", .from = "from", .deferred = true}}},
      {{"vesk", "send", "target", "--reply-to", "myid"},
       {Send{.target = "target", .reply_to = "myid"}}},
      {{"vesk", "send", "target", "--reply-to=myid"},
       {Send{.target = "target", .reply_to = "myid"}}},
      // A lone `-` is a value, never an option.
      {{"vesk", "send", "target", "--reply-to", "-"}, {Send{.target = "target", .reply_to = "-"}}},
      {{"vesk", "send", "-"}, {Send{.target = "-"}}},
      {{"vesk", "send", "--", "--reply-to"}, {Send{.target = "--reply-to"}}},
      {{"vesk", "send", ""}, {Send{.target = ""}}},
      {{"vesk", "deliver", "target", "from"}, {Send{.target = "target", .from = "from"}}},
      {{"vesk", "ring", "target", "from"}, {Ring{.target = "target", .from = "from"}}},
      {{"vesk", "ring", "target"}, {Ring{.target = "target"}}},
      {{"vesk", "ask", "target", "from"}, {Ring{.target = "target", .from = "from"}}},
      {{"vesk", "list"}, {Commands::List{}}},
      {{"vesk", "list", "--offline", "--here"}, {Commands::List{.offline = true, .here = true}}},
      {{"vesk", "list", "--here", "--all"}, {Commands::List{.all = true, .here = true}}},
      {{"vesk", "whoami"}, {Commands::Whoami{}}},
      {{"vesk", "stop"}, {Commands::Stop{}}},
      {{"vesk", "stop", "myid"}, {Commands::Stop{.id = "myid"}}},
      {{"vesk", "stop", "--all"}, {Commands::Stop{.all = true}}},
      {{"vesk", "stop", "myid", "--all"}, {Commands::Stop{.id = "myid", .all = true}}},
      {{"vesk", "reply", "sender", "myid"}, {Commands::Reply{.sender = "sender", .my_id = "myid"}}},
      {{"vesk", "reply", "sender"}, {Commands::Reply{.sender = "sender"}}},
  };
  support::expect_accepted(cases);
}

// The options belong to single commands, so a name known elsewhere is still unknown here: `ring`
// refuses `--deferred` though `send` takes it, and `stop` refuses `--offline` though `list` takes
// it. A surplus positional word is reported with the same kind as an unknown option, as in `send a
// b c`, where the places end after two words.
TEST(MessagingGrammar, RejectsWithTheRightKind) {
  // With `--timeout=` a value has been given, though nothing stands in it, so it fails validation;
  // with `--timeout` as the last word there is no value to validate and the kind is
  // `MissingValue`. A flag may not carry `=` at all: `--here=` is refused like `--deferred=yes`.
  // Repetition is judged by option and not by spelling, so `--reply-to a --reply-to=b` counts as
  // twice the same.
  const std::vector<Rejected> cases = {
      {{"vesk", "setup"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "poll"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "poll", "--setup"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "send"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "send", "--deferred"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "deliver"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "ring"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "ask"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "reply"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "list", "--all", "--offline"}, ErrorKind::ArgumentConflict},
      {{"vesk", "list", "--offline", "--all"}, ErrorKind::ArgumentConflict},
      {{"vesk", "list", "--offline", "--here", "--all"}, ErrorKind::ArgumentConflict},
      {{"vesk", "poll", "myid", "--timeout", "abc"}, ErrorKind::ValueValidation},
      {{"vesk", "poll", "myid", "--timeout", "1.5"}, ErrorKind::ValueValidation},
      {{"vesk", "poll", "myid", "--timeout", ""}, ErrorKind::ValueValidation},
      {{"vesk", "poll", "myid", "--timeout="}, ErrorKind::ValueValidation},
      {{"vesk", "poll", "myid", "--pulse-interval", "soon"}, ErrorKind::ValueValidation},
      {{"vesk", "poll", "myid", "--pulse-interval", "18446744073709551616"},
       ErrorKind::ValueValidation},
      // A word that begins with `-` is not taken as a value.
      {{"vesk", "poll", "myid", "--timeout", "-1"}, ErrorKind::MissingValue},
      {{"vesk", "send", "target", "--reply-to", "--deferred"}, ErrorKind::MissingValue},
      {{"vesk", "poll", "myid", "--timeout"}, ErrorKind::MissingValue},
      {{"vesk", "poll", "myid", "--session-id"}, ErrorKind::MissingValue},
      {{"vesk", "poll", "myid", "--pulse-interval"}, ErrorKind::MissingValue},
      {{"vesk", "send", "target", "--reply-to"}, ErrorKind::MissingValue},
      {{"vesk", "send", "target", "--deferred=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "list", "--here="}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "setup", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "poll", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "send", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "ring", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "ask", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "reply", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "list", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "whoami", "extra"}, ErrorKind::UnknownArgument},
      {{"vesk", "stop", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "send", "target", "--bogus"}, ErrorKind::UnknownArgument},
      {{"vesk", "ring", "target", "--deferred"}, ErrorKind::UnknownArgument},
      {{"vesk", "stop", "--offline"}, ErrorKind::UnknownArgument},
      {{"vesk", "whoami", "--all"}, ErrorKind::UnknownArgument},
      {{"vesk", "poll", "myid", "--timeout", "1", "--timeout", "2"}, ErrorKind::RepeatedArgument},
      {{"vesk", "send", "t", "--reply-to", "a", "--reply-to=b"}, ErrorKind::RepeatedArgument},
      {{"vesk", "stop", "--all", "--all"}, ErrorKind::RepeatedArgument},
      {{"vesk", "send", "t", "f", "--deferred", "--deferred"}, ErrorKind::RepeatedArgument},
  };
  support::expect_rejected(cases);
}

// Extraction sees the command word, never the alias, so whatever follows must come out alike.
TEST(MessagingGrammar, AliasYieldsTheRecordOfItsWord) {
  // The first element of a pair uses the alias and the second the command word, and what follows
  // is identical. The longer rows set the optional fields too, so a record that lost one of them
  // under the alias would not compare equal.
  const std::vector<std::pair<Words, Words>> pairs = {
      {{"vesk", "deliver", "t", "f", "--deferred", "--reply-to", "r"},
       {"vesk", "send", "t", "f", "--deferred", "--reply-to", "r"}},
      {{"vesk", "deliver", "t"}, {"vesk", "send", "t"}},
      {{"vesk", "ask", "t", "f"}, {"vesk", "ring", "t", "f"}},
      {{"vesk", "ask", "t"}, {"vesk", "ring", "t"}},
  };
  for (const auto& [alias, word] : pairs) {
    // Names the command line in the output of a failed check, since the checks below have the same
    // source line for each pair.
    SCOPED_TRACE(support::shown(alias));
    const ParseResult by_alias = support::parse(alias);
    const ParseResult by_word = support::parse(word);
    // Both results must hold a record before `value()` is read. As a fatal assertion it leaves the
    // whole test, so the pairs after a failing one are not tried.
    ASSERT_TRUE(by_alias && by_word);
    EXPECT_EQ(by_alias.value(), by_word.value());
  }
}

// The kind alone would not tell a user which two options clash. Both orders are run for `list` and
// for `live list`, because a message built from just the option met last would name `--all` in one
// order and `--offline` in the other.
TEST(MessagingGrammar, ConflictNamesBothOptionsWhicheverComesFirst) {
  for (const Words& words :
       {Words{"vesk", "list", "--all", "--offline"}, Words{"vesk", "list", "--offline", "--all"},
        Words{"vesk", "live", "list", "--all", "--offline"},
        Words{"vesk", "live", "list", "--offline", "--all"}}) {
    SCOPED_TRACE(support::shown(words));
    const ParseResult result = support::parse(words);
    ASSERT_FALSE(result);
    // The quotes are part of the searched text, so the message must name the option as a quoted
    // word; other wording around it may change freely.
    EXPECT_NE(result.error().message().find("'--all'"), std::string_view::npos);
    EXPECT_NE(result.error().message().find("'--offline'"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace vesk::cli
