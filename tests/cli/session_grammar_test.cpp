/*
 * Pins down which command lines the session commands accept and which they refuse. One table pairs
 * lines with the whole record they must become, the other pairs lines with the kind of error they
 * must give, and the shared helpers parse and compare each entry. Much of both tables concerns
 * `new-alarm`, whose trailing message makes the place of an option matter. To cover a new rule,
 * add a line to the table it belongs to, and where possible its nearest opposite to the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Accepted;
using support::Rejected;

using NewAlarm = Commands::NewAlarm;

TEST(SessionGrammar, AcceptsWithDefaultsApplied) {
  // Shared by the cases that give `body.txt`, whether the option stands before or between the
  // positional words and whether its value follows as a word or after `=`.
  const std::filesystem::path body("body.txt");
  // Fields not named in an expected record keep their defaults, and the comparison takes in the
  // whole record, so `reboot` alone must also leave `id` at its default. An empty word still
  // counts as a word: `new-alarm me 10m ""` gives a message of one empty string, not an empty
  // list. A lone `-` is an ordinary value for `--message-file` and is kept as a path.
  const std::vector<Accepted> cases = {
      {{"vesk", "cleanup-session"}, {Commands::CleanupSession{}}},
      {{"vesk", "cleanup-session", "sess123"}, {Commands::CleanupSession{.session_id = "sess123"}}},
      {{"vesk", "qor-setup"}, {Commands::QorSetup{}}},
      {{"vesk", "reboot"}, {Commands::Reboot{}}},
      {{"vesk", "reboot", "myid"}, {Commands::Reboot{.id = "myid"}}},
      {{"vesk", "signoff", "myid"}, {Commands::Signoff{.id = "myid"}}},
      {{"vesk", "signoff", "myid", "yes"}, {Commands::Signoff{.id = "myid", .has_psyche = "yes"}}},
      {{"vesk", "stash", "myid"}, {Commands::Stash{.id = "myid"}}},
      {{"vesk", "stash", "myid", "has_psyche"},
       {Commands::Stash{.id = "myid", .has_psyche = "has_psyche"}}},
      {{"vesk", "session-resume"}, {Commands::SessionResume{}}},
      {{"vesk", "plugin-session-start"}, {Commands::PluginSessionStart{}}},
      {{"vesk", "new-alarm", "me", "10m"}, {NewAlarm{.self_id = "me", .time_spec = "10m"}}},
      {{"vesk", "new-alarm", "me", "10m", "wake", "up", "now"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message = {"wake", "up", "now"}}}},
      {{"vesk", "new-alarm", "--message-file", "body.txt", "me", "10m"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message_file = body}}},
      {{"vesk", "new-alarm", "me", "--message-file=body.txt", "10m", "wake"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message_file = body, .message = {"wake"}}}},
      // Once the list has begun, option names and `--` are words of the message.
      {{"vesk", "new-alarm", "me", "10m", "wake", "--message-file", "body.txt"},
       {NewAlarm{.self_id = "me",
                 .time_spec = "10m",
                 .message = {"wake", "--message-file", "body.txt"}}}},
      {{"vesk", "new-alarm", "me", "10m", "wake", "--", "-h", "--help"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message = {"wake", "--", "-h", "--help"}}}},
      // Before the list, `--` ends the options so the first word may begin with `-`.
      {{"vesk", "new-alarm", "me", "10m", "--", "-5", "min"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message = {"-5", "min"}}}},
      {{"vesk", "new-alarm", "me", "10m", ""},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message = {""}}}},
      {{"vesk", "new-alarm", "--message-file", "-", "me", "10m"},
       {NewAlarm{.self_id = "me", .time_spec = "10m", .message_file = std::filesystem::path("-")}}},
      {{"vesk", "version-remind", "1.10.9"}, {Commands::VersionRemind{.old = "1.10.9"}}},
      {{"vesk", "doctor"}, {Commands::Doctor{}}},
      {{"vesk", "doctor", "--fix"}, {Commands::Doctor{.fix = true}}},
  };
  support::expect_accepted(cases);
}

// Only the kind of error is compared, so the wording of a message can change without touching this
// table; the rendered error is printed when the kind differs.
TEST(SessionGrammar, RejectsWithTheRightKind) {
  // An option's value does not fill a positional place: in `--message-file body.txt me` only `me`
  // counts, so the time is still missing. An empty path is `InvalidValue`, typed apart or after
  // `=`, while `--` or the end of the line where the path belongs is `MissingValue`. With no
  // message begun, `--message-file` after `10m` is still read as an option, which is why it lacks
  // a value there. One word more than a command takes is `UnknownArgument`, as with the third word
  // after `signoff`.
  const std::vector<Rejected> cases = {
      {{"vesk", "signoff"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "stash"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "new-alarm"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "new-alarm", "me"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "new-alarm", "--message-file", "body.txt", "me"},
       ErrorKind::MissingRequiredArgument},
      {{"vesk", "version-remind"}, ErrorKind::MissingRequiredArgument},
      {{"vesk", "new-alarm", "--message-file", "", "me", "10m"}, ErrorKind::InvalidValue},
      {{"vesk", "new-alarm", "--message-file=", "me", "10m"}, ErrorKind::InvalidValue},
      {{"vesk", "new-alarm", "me", "10m", "--message-file"}, ErrorKind::MissingValue},
      {{"vesk", "new-alarm", "--message-file", "--", "me", "10m"}, ErrorKind::MissingValue},
      {{"vesk", "new-alarm", "--message-file", "a", "--message-file", "b", "me", "10m"},
       ErrorKind::RepeatedArgument},
      // The first word of the list must not look like an option.
      {{"vesk", "new-alarm", "me", "10m", "-x"}, ErrorKind::UnknownArgument},
      {{"vesk", "cleanup-session", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "reboot", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "signoff", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "stash", "a", "b", "c"}, ErrorKind::UnknownArgument},
      {{"vesk", "version-remind", "a", "b"}, ErrorKind::UnknownArgument},
      {{"vesk", "qor-setup", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "session-resume", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "plugin-session-start", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "doctor", "x"}, ErrorKind::UnknownArgument},
      {{"vesk", "doctor", "--all"}, ErrorKind::UnknownArgument},
      {{"vesk", "signoff", "myid", "-m", "done"}, ErrorKind::UnknownArgument},
      {{"vesk", "doctor", "--fix=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"vesk", "doctor", "--fix", "--fix"}, ErrorKind::RepeatedArgument},
  };
  // A line that parses after all is reported with the text of its record, and the remaining cases
  // still run.
  support::expect_rejected(cases);
}

}  // namespace
}  // namespace vesk::cli
