/*
 * Pins down which command lines of the hook, list-working and wrapper commands parse, and to what
 * record, and which are refused, and with what ErrorKind. Each test is a table whose rows hold a
 * list of words beside the expected outcome, handed whole to a shared helper in support. Many rows
 * sit at the borders of the grammar: number limits, missing or surplus words, and flags placed
 * among the positionals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Accepted;
using support::Rejected;

using PsycheWrapper = Commands::PsycheWrapper;
using EchoCommune = Commands::EchoCommune;

// Flags may come before, between or after the positional words of _echo-commune without changing
// which field each word fills. Designated initializers must follow the order in which the record
// declares its fields, so forward_to_self stands ahead of the positionals here even where it is
// typed last.
TEST(HookAndWrapperGrammar, AcceptsAlthoughHidden) {
  // Numbers are accepted up to 18446744073709551615, which is 2^64 - 1, for period and 4294967295,
  // which is 2^32 - 1, for gen. A leading plus and leading zeros are allowed: +600 gives 600 and
  // 007 gives 7. Fields not named in a row keep their defaults, so list-working without a further
  // word expects the default self_id.
  const std::vector<Accepted> cases = {
      {{"vesk", "hook-subagent-start"}, {Commands::HookSubagentStart{}}},
      {{"vesk", "hook-subagent-stop"}, {Commands::HookSubagentStop{}}},
      {{"vesk", "hook-check"}, {Commands::HookCheck{}}},
      {{"vesk", "hook-idle"}, {Commands::HookIdle{}}},
      {{"vesk", "hook-prompt"}, {Commands::HookPrompt{}}},
      {{"vesk", "list-working"}, {Commands::ListWorking{}}},
      {{"vesk", "list-working", "myid"}, {Commands::ListWorking{.self_id = "myid"}}},
      {{"vesk", "_psyche-wrapper", "selfid", "600", "3", "main"},
       {PsycheWrapper{.self_id = "selfid", .period = 600, .gen = 3, .session_name = "main"}}},
      {{"vesk", "_psyche-wrapper", "selfid", "18446744073709551615", "4294967295", "main"},
       {PsycheWrapper{.self_id = "selfid",
                      .period = 18446744073709551615u,
                      .gen = 4294967295u,
                      .session_name = "main"}}},
      {{"vesk", "_psyche-wrapper", "selfid", "+600", "007", "main"},
       {PsycheWrapper{.self_id = "selfid", .period = 600, .gen = 7, .session_name = "main"}}},
      {{"vesk", "_spine-wrapper", "spine1", "touch1"},
       {Commands::SpineWrapper{.spine_id = "spine1", .touch_id = "touch1"}}},
      {{"vesk", "_touch-wrapper", "spine1", "touch1"},
       {Commands::TouchWrapper{.spine_id = "spine1", .touch_id = "touch1"}}},
      {{"vesk", "_echo-commune", "uuid1", "selfid", "psyche1"},
       {EchoCommune{.session_uuid = "uuid1", .self_id = "selfid", .psyche_id = "psyche1"}}},
      {{"vesk", "_echo-commune", "--force", "uuid1", "selfid", "psyche1", "--forward-to-self"},
       {EchoCommune{.force = true,
                    .forward_to_self = true,
                    .session_uuid = "uuid1",
                    .self_id = "selfid",
                    .psyche_id = "psyche1"}}},
      {{"vesk", "_echo-commune", "uuid1", "--forward-to-self", "selfid", "psyche1"},
       {EchoCommune{.forward_to_self = true,
                    .session_uuid = "uuid1",
                    .self_id = "selfid",
                    .psyche_id = "psyche1"}}},
  };
  support::expect_accepted(cases);
}

TEST(HookAndWrapperGrammar, RejectsWithTheRightKind) {
  // Period and gen are refused one past their limits, at 2^64 and 2^32, and 3.0 is refused
  // although its value is whole. Too few words give MissingRequiredArgument and a surplus one
  // gives UnknownArgument. A flag does not stand in for a positional, so --force alone still lacks
  // its arguments, and a second --force counts as a repeat even with a word in between.
  const std::vector<Rejected> cases = {
      {{"vesk", "hook-subagent-start", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "hook-subagent-stop", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "hook-check", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "hook-idle", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "hook-prompt", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "hook-check", "--force"}, ErrorKind::UnknownArgument},
      {{"vesk", "list-working", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "_psyche-wrapper"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_psyche-wrapper", "selfid", "600", "3"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_psyche-wrapper", "selfid", "soon", "3", "main"}, ErrorKind::ValueValidation},
      {{"vesk", "_psyche-wrapper", "selfid", "600", "4294967296", "main"},
       ErrorKind::ValueValidation},
      {{"vesk", "_psyche-wrapper", "selfid", "18446744073709551616", "3", "main"},
       ErrorKind::ValueValidation},
      {{"vesk", "_psyche-wrapper", "selfid", "600", "3.0", "main"}, ErrorKind::ValueValidation},
      // A word that begins with `-` is not a positional value.
      {{"vesk", "_psyche-wrapper", "selfid", "600", "-1", "main"}, ErrorKind::UnknownArgument},
      {{"vesk", "_psyche-wrapper", "selfid", "600", "3", "main", "extra"},
       ErrorKind::UnknownArgument},
      {{"vesk", "_spine-wrapper", "spine1"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_touch-wrapper"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_spine-wrapper", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "_touch-wrapper", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "_echo-commune", "uuid1", "selfid"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_echo-commune", "--force"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "_echo-commune", "a", "b", "c", "d"}, ErrorKind::UnknownArgument},
      {{"vesk", "_echo-commune", "--no-session-persistence", "a", "b", "c"},
       ErrorKind::UnknownArgument},
      {{"vesk", "_echo-commune", "--force=yes", "a", "b", "c"}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "_echo-commune", "--force", "a", "--force", "b", "c"}, ErrorKind::RepeatedArgument},
  };
  support::expect_rejected(cases);
}

}  // namespace
}  // namespace vesk::cli
