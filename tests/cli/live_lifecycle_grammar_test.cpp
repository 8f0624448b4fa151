/*
 * Pins down how `vesk live` command lines for starting, stopping, listing, reviving, signing off
 * and forking, along with `boot-spine` and `pick-spec`, are parsed. The tests are tables: an
 * accepted row pairs the words with the record they must yield, wrapped by `live`, and a rejected
 * row pairs them with the `ErrorKind` they must fail with. A whole table goes to one helper from
 * the support header, so a new case is just a new row. Rows share no state and may stand in any
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Accepted;
using support::live;
using support::Rejected;

using Start = LiveCommands::Start;
using Signoff = LiveCommands::Signoff;
using Fork = LiveCommands::Fork;

// Fields that a row leaves out of its expected record keep the initial value given by the record
// type, so changing such a value changes what these rows demand. Options may stand among the
// positional words: `fork waffle --period 5 myid` gives 5 to the option and still fills `src` with
// `waffle` and `new_id` with `myid`.
TEST(LiveLifecycleGrammar, AcceptsWithDefaultsApplied) {
  // `stop` is accepted with an id, with `--all`, with both and with neither, so the parser makes
  // no choice here and code that uses the record must expect each of these. `signoff` deals out
  // its bare words in order: in `-m done myid yes`, `done` goes to the message, then `myid` to
  // `id` and `yes` to `has_psyche`. A `--period=0` is a legal value that reaches the record.
  const std::vector<Accepted> cases = {
      {{"vesk", "live", "start", "waffle"}, live(Start{.id = "waffle"})},
      {{"vesk", "live", "start", "waffle", "--period", "600"},
       live(Start{.id = "waffle", .period = 600})},
      {{"vesk", "live", "start", "--period", "600", "waffle"},
       live(Start{.id = "waffle", .period = 600})},
      {{"vesk", "live", "start", "waffle", "--period=0"}, live(Start{.id = "waffle", .period = 0})},
      {{"vesk", "live", "stop", "myid"}, live(LiveCommands::Stop{.id = "myid"})},
      {{"vesk", "live", "stop", "--all"}, live(LiveCommands::Stop{.all = true})},
      {{"vesk", "live", "stop"}, live(LiveCommands::Stop{})},
      {{"vesk", "live", "stop", "myid", "--all"},
       live(LiveCommands::Stop{.id = "myid", .all = true})},
      {{"vesk", "live", "list"}, live(LiveCommands::List{})},
      {{"vesk", "live", "list", "--all", "--here"},
       live(LiveCommands::List{.all = true, .here = true})},
      {{"vesk", "live", "list", "--here", "--offline"},
       live(LiveCommands::List{.offline = true, .here = true})},
      {{"vesk", "live", "revive", "myid", "--period", "300"},
       live(LiveCommands::Revive{.id = "myid", .period = 300})},
      {{"vesk", "live", "revive", "myid"}, live(LiveCommands::Revive{.id = "myid"})},
      {{"vesk", "live", "boot-spine", "myid"}, live(LiveCommands::BootSpine{.id = "myid"})},
      {{"vesk", "live", "signoff", "myid"}, live(Signoff{.id = "myid"})},
      {{"vesk", "live", "signoff", "myid", "yes", "-m", "done"},
       live(Signoff{.id = "myid", .has_psyche = "yes", .message = "done"})},
      {{"vesk", "live", "signoff", "myid", "--message", "done"},
       live(Signoff{.id = "myid", .message = "done"})},
      {{"vesk", "live", "signoff", "-m", "done", "myid", "yes"},
       live(Signoff{.id = "myid", .has_psyche = "yes", .message = "done"})},
      {{"vesk", "live", "signoff", "myid", "-m", "-"}, live(Signoff{.id = "myid", .message = "-"})},
      {{"vesk", "live", "fork", "waffle", "myid"}, live(Fork{.src = "waffle", .new_id = "myid"})},
      {{"vesk", "live", "fork", "waffle", "--period", "5", "myid"},
       live(Fork{.src = "waffle", .new_id = "myid", .period = 5})},
      {{"vesk", "live", "pick-spec"}, live(LiveCommands::PickSpec{})},
      {{"vesk", "live", "pick-spec", "--resolve", "tovren"},
       live(LiveCommands::PickSpec{.resolve = "tovren"})},
  };
  support::expect_accepted(cases);
}

// Each row fixes which rule must answer when a line is wrong. The value of an option never fills a
// positional place, so `start --period 5` and `signoff -m done` still lack their id. The conflict
// of `--all` with `--offline` is tried in both orders, since a check made only on meeting one of
// the two would miss the other order.
TEST(LiveLifecycleGrammar, RejectsWithTheRightKind) {
  // Three failures around `--period` are easy to confuse. `abc` and `1.5` are taken as the value
  // and then fail as numbers; `-1` begins with a dash, so it is not taken at all and the value
  // counts as missing. 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit
  // integer holds, and must be refused rather than wrap to 0. A second `--period` is an error too,
  // so neither the first nor the last one silently wins.
  const std::vector<Rejected> cases = {
      {{"vesk", "live"}, ErrorKind::HelpOnMissingInput},
      {{"vesk", "live", "bogus"}, ErrorKind::InvalidSubcommand},
      // Top-level words do not reach into `live`.
      {{"vesk", "live", "send", "target"}, ErrorKind::InvalidSubcommand},
      {{"vesk", "live", "--all"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "start"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "start", "--period", "5"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "revive"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "boot-spine"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "signoff"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "signoff", "-m", "done"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "fork"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "fork", "waffle"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "list", "--offline", "--all"}, ErrorKind::ArgumentConflict},
      {{"vesk", "live", "list", "--all", "--offline"}, ErrorKind::ArgumentConflict},
      {{"vesk", "live", "start", "waffle", "--period", "abc"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "start", "waffle", "--period", "1.5"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "start", "waffle", "--period", ""}, ErrorKind::ValueValidation},
      {{"vesk", "live", "revive", "myid", "--period", "18446744073709551616"},
       ErrorKind::ValueValidation},
      {{"vesk", "live", "fork", "a", "b", "--period", "x"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "start", "waffle", "--period", "-1"}, ErrorKind::MissingValue},
      {{"vesk", "live", "start", "waffle", "--period"}, ErrorKind::MissingValue},
      {{"vesk", "live", "signoff", "myid", "-m"}, ErrorKind::MissingValue},
      {{"vesk", "live", "signoff", "myid", "--message"}, ErrorKind::MissingValue},
      {{"vesk", "live", "signoff", "myid", "--message", "-m"}, ErrorKind::MissingValue},
      {{"vesk", "live", "pick-spec", "--resolve"}, ErrorKind::MissingValue},
      {{"vesk", "live", "stop", "--all=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "live", "list", "--offline=no"}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "live", "fork", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "list", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "boot-spine", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "start", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "signoff", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "pick-spec", "tovren"}, ErrorKind::UnknownArgument},
      // `-m` belongs to `live signoff` alone.
      {{"vesk", "live", "start", "waffle", "-m", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "stop", "--period", "5"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "start", "a", "--period", "1", "--period", "2"},
       ErrorKind::RepeatedArgument},
      // The short and the long name are one argument.
      {{"vesk", "live", "signoff", "a", "-m", "x", "--message", "y"}, ErrorKind::RepeatedArgument},
      {{"vesk", "live", "list", "--here", "--here"}, ErrorKind::RepeatedArgument},
  };
  support::expect_rejected(cases);
}

}  // namespace
}  // namespace vesk::cli
