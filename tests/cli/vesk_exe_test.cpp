/*
 * Runs the built vesk executable as a separate program and compares its exit code, standard output
 * and standard error with what each command line should give. Tests list their cases as rows for a
 * shared loop, which runs the program once per row. Longer help and error texts come from golden
 * files, while records and the version are spelled out in the rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using Outcome = vesk::test::ProgramRun;

// VESK_LAUNCHER (such as an emulator) goes in front of the executable as it is.
Outcome run_vesk(const Args& args) {
  return vesk::test::run_program(VESK_LAUNCHER, VESK_EXECUTABLE, args);
}

std::string golden(std::string_view file) {
  return vesk::test::read_golden(fs::path(VESK_GOLDEN_DIR) / file);
}

// Joins the words with single spaces and no quoting, so the result suits a failure trace but
// cannot show where a word containing a space begins or ends.
std::string shown(const Args& args) {
  std::string line = "vesk";
  for (const std::string& arg : args) {
    line += ' ' + arg;
  }
  return line;
}

struct Expected {
  Args args;
  int exit_code;
  std::string out;
  std::string err;
};

// The checks are EXPECT, not ASSERT, so a mismatch in one row still lets the later rows run; the
// trace tells which command line failed.
void expect_runs(const std::vector<Expected>& cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Outcome run = run_vesk(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// In the last row the first word after the subcommand, "tovren", becomes self_id, and the
// remaining two are gathered in message.
TEST(VeskExecutable, PrintsTheRecordOfASuccessfulParse) {
  expect_runs({
      {{"ring", "target", "from"}, 0, "Ring { target: \"target\", from: Some(\"from\") }\n", ""},
      {{"live", "list-psyches"}, 0, "Live { command: ListPsyches }\n", ""},
      {{"live", "amend-signoff", "tovren", "extra", "work"},
       0,
       "Live { command: AmendSignoff { self_id: \"tovren\", message: [\"extra\", \"work\"] } }\n",
       ""},
  });
}

// The version is written out in two rows, so a version change must update both.
TEST(VeskExecutable, AnswersHelpAndVersionOnStandardOutput) {
  const std::string top = golden("help/vesk.txt");
  const std::string live = golden("help/live.txt");
  expect_runs({
      {{"-h"}, 0, top, ""},
      {{"--help"}, 0, top, ""},
      {{"help"}, 0, top, ""},
      {{"help", "live"}, 0, live, ""},
      {{"live", "--help"}, 0, live, ""},
      {{"help", "live", "start"}, 0, golden("help/live-start.txt"), ""},
      {{"-V"}, 0, "vesk 1.10.16\n", ""},
      {{"--version"}, 0, "vesk 1.10.16\n", ""},
  });
}

// Unlike requested help, which exits with 0, help shown for lack of a subcommand exits with 2 and
// leaves standard output empty.
TEST(VeskExecutable, ShowsHelpOnStandardErrorWhenNothingIsGiven) {
  expect_runs({
      {{}, 2, "", golden("missing-input/vesk.txt")},
      {{"live"}, 2, "", golden("missing-input/live.txt")},
  });
}

TEST(VeskExecutable, ReportsOtherFailuresOnStandardError) {
  expect_runs({
      {{"foobar"}, 2, "", golden("errors/unknown-subcommand.txt")},
      {{"live", "bogus"}, 2, "", golden("errors/unknown-live-subcommand.txt")},
  });
  // For these lines only the "error:" prefix is pinned, so the rest of the message may change
  // without failing here.
  for (const Args& args : {Args{"list", "--all", "--offline"}, Args{"send"}, Args{"send", "-V"},
                           Args{"live", "pulse-wait", "soon"}}) {
    SCOPED_TRACE(shown(args));
    const Outcome run = run_vesk(args);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("error:")) << run.err;
  }
}

}  // namespace
