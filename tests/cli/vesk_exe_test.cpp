#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "shell_quoted.hpp"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using vesk::test::read_file;
using vesk::test::shell_quoted;

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs vesk through the shell, which on every platform can send the two output streams to
// separate files. VESK_LAUNCHER (such as an emulator) goes in front of the executable as it is.
Outcome run_vesk(const Args& args) {
  const fs::path dir =
      fs::temp_directory_path() / ("vesk_exe_test_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  std::string command = VESK_LAUNCHER;
  command += ' ' + shell_quoted(VESK_EXECUTABLE);
  for (const std::string& arg : args) {
    command += ' ' + shell_quoted(arg);
  }
  command +=
      " >" + shell_quoted((dir / "out").string()) + " 2>" + shell_quoted((dir / "err").string());
#ifdef _WIN32
  // cmd.exe drops the outermost pair of quotes of the whole line.
  command = '"' + command + '"';
#endif
  const int status = std::system(command.c_str());
  Outcome run;
#ifdef _WIN32
  run.exit_code = status;
#else
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  run.out = read_file(dir / "out");
  run.err = read_file(dir / "err");
  fs::remove_all(dir);
  return run;
}

std::string golden(std::string_view file) {
  return vesk::test::read_golden(fs::path(VESK_GOLDEN_DIR) / file);
}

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

void expect_runs(const std::vector<Expected>& cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Outcome run = run_vesk(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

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
