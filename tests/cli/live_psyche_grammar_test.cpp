/*
 * Covers the `vesk live` subcommands that deal with a psyche, plus `pulse-wait`, again as tables
 * of words against the record or the `ErrorKind` they must give. What sets them apart is that
 * their input is nearly all positional, and that `context-save` and `amend-signoff` end in an open
 * list of words. The rows therefore concentrate on where a word beginning with a dash is still an
 * option and where it has become plain text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Accepted;
using support::live;
using support::Rejected;

using ContextSave = LiveCommands::ContextSave;
using AmendSignoff = LiveCommands::AmendSignoff;

// An id is optional for `commune`, `psyche-download` and `clear-psyche`, and leaving it out yields
// a record with the field at its initial value. The trailing lists may be empty as well, so
// `context-save selfid` parses and the code that uses the record has to cope with no summary
// words.
TEST(LivePsycheGrammar, AcceptsWithDefaultsApplied) {
  // The open list keeps the words as they were split on the command line, without joining or
  // splitting them again: `a b` given as one argument stays one element. Once `done` has opened
  // the list, `--all` is stored as its second element. For `pulse-wait`, 18446744073709551615 is
  // the largest unsigned 64-bit value and must arrive exactly.
  const std::vector<Accepted> cases = {
      {{"vesk", "live", "commune", "selfid"}, live(LiveCommands::Commune{.self_id = "selfid"})},
      {{"vesk", "live", "commune"}, live(LiveCommands::Commune{})},
      {{"vesk", "live", "pulse-wait", "120"}, live(LiveCommands::PulseWait{.seconds = 120})},
      {{"vesk", "live", "pulse-wait", "0"}, live(LiveCommands::PulseWait{.seconds = 0})},
      {{"vesk", "live", "pulse-wait", "18446744073709551615"},
       live(LiveCommands::PulseWait{.seconds = 18446744073709551615u})},
      {{"vesk", "live", "list-psyches"}, live(LiveCommands::ListPsyches{})},
      {{"vesk", "live", "context-save", "selfid", "summary", "text"},
       live(ContextSave{.self_id = "selfid", .summary = {"summary", "text"}})},
      {{"vesk", "live", "context-save", "selfid"}, live(ContextSave{.self_id = "selfid"})},
      {{"vesk", "live", "context-save", "selfid", "done", "--all"},
       live(ContextSave{.self_id = "selfid", .summary = {"done", "--all"}})},
      {{"vesk", "live", "psyche-download", "selfid"},
       live(LiveCommands::PsycheDownload{.self_id = "selfid"})},
      {{"vesk", "live", "psyche-download"}, live(LiveCommands::PsycheDownload{})},
      {{"vesk", "live", "clear-psyche", "selfid"},
       live(LiveCommands::ClearPsyche{.self_id = "selfid"})},
      {{"vesk", "live", "clear-psyche"}, live(LiveCommands::ClearPsyche{})},
      {{"vesk", "live", "suppress-drift", "selfid", "waffle"},
       live(LiveCommands::SuppressDrift{.self_id = "selfid", .project = "waffle"})},
      {{"vesk", "live", "amend-signoff", "tovren", "extra", "work", "done"},
       live(AmendSignoff{.self_id = "tovren", .message = {"extra", "work", "done"}})},
      {{"vesk", "live", "amend-signoff", "tovren"}, live(AmendSignoff{.self_id = "tovren"})},
      {{"vesk", "live", "amend-signoff", "tovren", "done", "--all"},
       live(AmendSignoff{.self_id = "tovren", .message = {"done", "--all"}})},
      // After the first word of the list, the help option is a word like any other.
      {{"vesk", "live", "amend-signoff", "tovren", "done", "--help", "-h"},
       live(AmendSignoff{.self_id = "tovren", .message = {"done", "--help", "-h"}})},
      {{"vesk", "live", "amend-signoff", "tovren", "a b", "", "c"},
       live(AmendSignoff{.self_id = "tovren", .message = {"a b", "", "c"}})},
  };
  support::expect_accepted(cases);
}

// The counterpart of the open list: in `context-save selfid --all` no list word has come yet, so
// `--all` is still read as an option, and an unknown one. Adding a word such as `done` before it
// turns the same line into an accepted one.
TEST(LivePsycheGrammar, RejectsWithTheRightKind) {
  // `pulse-wait -1` is an unknown argument, because in a positional place a word with a leading
  // dash is read as an option. The same `-1` after an option that wants a value is reported as a
  // missing value instead. One past the largest 64-bit number fails as a value. `suppress-drift`
  // takes its project by position, so the spelling `--project waffle` is refused.
  const std::vector<Rejected> cases = {
      {{"vesk", "live", "pulse-wait"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "pulse-wait", "abc"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "pulse-wait", "1.5"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "pulse-wait", "18446744073709551616"}, ErrorKind::ValueValidation},
      {{"vesk", "live", "pulse-wait", ""}, ErrorKind::ValueValidation},
      {{"vesk", "live", "pulse-wait", "-1"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "pulse-wait", "1", "2"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "list-psyches", "waffle"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "commune", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "commune", "--all"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "psyche-download", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "clear-psyche", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "suppress-drift"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "suppress-drift", "selfid"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "suppress-drift", "selfid", "--project", "waffle"},
       ErrorKind::UnknownArgument},
      {{"vesk", "live", "suppress-drift", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "context-save"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "context-save", "selfid", "--all"}, ErrorKind::UnknownArgument},
      {{"vesk", "live", "amend-signoff"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "live", "amend-signoff", "tovren", "--all"}, ErrorKind::UnknownArgument},
  };
  support::expect_rejected(cases);
}

}  // namespace
}  // namespace vesk::cli
