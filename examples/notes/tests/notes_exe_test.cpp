// notes run as a user runs it: what each line prints, where, and with which exit status; its
// help and a few of its errors against golden files (rewritten with UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "program_run.hpp"

namespace {

using Args = std::vector<std::string>;

// NOTES_COLOR as the case sets it, and unset otherwise whatever the test's own environment
// holds; a value of "" is set and empty.
constexpr std::string_view unset = "\x01";

vesk::test::ProgramRun run_notes(const Args& args, std::string_view color = unset) {
  std::string prefix = "env -u NOTES_COLOR";
  if (color != unset) {
    prefix += " NOTES_COLOR=" + vesk::test::shell_quoted(color);
  }
  return vesk::test::run_program(prefix, NOTES_EXECUTABLE, args);
}

std::string shown(const Args& args, std::string_view color) {
  std::string line = color == unset ? "" : "NOTES_COLOR='" + std::string(color) + "' ";
  line += "notes";
  for (const std::string& arg : args) {
    line += ' ' + arg;
  }
  return line;
}

std::string record(std::string_view command, std::string_view top = "verbose: 0, color: auto") {
  return "Notes { " + std::string(top) + ", dir: None, command: " + std::string(command) + " }\n";
}

struct Case {
  Args args;
  std::string out;  // the record's text form; empty for a refusal
  std::string_view color = unset;
  std::string_view error_part = {};  // what a refusal's message holds
};

TEST(NotesExecutable, PrintsTheRecordOrRefusesTheLine) {
  const std::string add_x = R"(Add { title: "x", tag: [], priority: 3 })";
  const Case cases[] = {
      // Counted and global: every -v at every level.
      {{"-v", "add", "x", "-v"}, record(add_x, "verbose: 2, color: auto")},
      {{"-vv", "add", "x", "--verbose"}, record(add_x, "verbose: 3, color: auto")},
      // A bare --color is `always`; a value of its own only after `=`.
      {{"--color", "add", "x"}, record(add_x, "verbose: 0, color: always")},
      {{"--color=never", "add", "x"}, record(add_x, "verbose: 0, color: never")},
      {{"add", "x", "--color=never"}, record(add_x, "verbose: 0, color: never")},
      {{"--color", "never", "add", "x"},
       "",
       unset,
       "unrecognized subcommand 'never'\n\n  tip: to give '--color' the value 'never', use "
       "'--color=never'\n"},
      // The environment stands in where --color is not given; empty counts as unset.
      {{"add", "x"}, record(add_x, "verbose: 0, color: never"), "never"},
      {{"add", "x", "--color"}, record(add_x, "verbose: 0, color: always"), "never"},
      {{"add", "x"}, record(add_x), ""},
      {{"add", "x"}, "", "nevr", "from the environment variable NOTES_COLOR"},
      // Tags in the order given, each spelling of the option.
      {{"add", "x", "-t", "b", "--tag", "a", "--tag=c", "-tb"},
       record(R"(Add { title: "x", tag: ["b", "a", "c", "b"], priority: 3 })")},
      {{"add", "x", "-p", "5"}, record(R"(Add { title: "x", tag: [], priority: 5 })")},
      {{"add", "x", "-p", "0"}, "", unset, "the value must be between 1 and 5"},
      {{"list", "--sort", "title", "--reverse", "--limit", "1"},
       record("List { tag: [], limit: Some(1), sort: title, reverse: true }")},
      {{"list", "--limit", "0"}, "", unset, "the value must be at least 1"},
      {{"list", "--sort", "prio"}, "", unset, "a similar value exists: 'priority'"},
      // Options anywhere among the numbers; after `--` a word is a number or refused as none.
      {{"remove", "1", "--force", "2"},
       record("Remove { id: [1, 2], force: true, dry_run: false }")},
      {{"remove", "1", "--", "2"}, record("Remove { id: [1, 2], force: false, dry_run: false }")},
      {{"remove", "1", "--", "--force"}, "", unset, "invalid value '--force' for '<ID>...'"},
      {{"remove", "18446744073709551615"},
       record("Remove { id: [18446744073709551615], force: false, dry_run: false }")},
      {{"remove", "18446744073709551616"}, "", unset, "invalid value '18446744073709551616'"},
      {{"remove"}, "", unset, "the following required arguments were not provided"},
      {{"rm", "3", "--dry-run"}, record("Remove { id: [3], force: false, dry_run: true }")},
      {{"config", "set", "editor", "vi"},
       record(R"(Config { command: Set { key: "editor", value: "vi" } })")},
      // Every word after the first taken as it is.
      {{"exec", "grep", "-v", "x"}, record(R"(Exec { command: ["grep", "-v", "x"] })")},
      {{"exec", "ls", "--", "-C", "--help"},
       record(R"(Exec { command: ["ls", "--", "-C", "--help"] })")},
      {{"exec"}, "", unset, "the following required arguments were not provided"},
      // -C at the top level only.
      {{"-C", "/tmp", "list"},
       "Notes { verbose: 0, color: auto, dir: Some(\"/tmp\"), command: List { tag: [], limit: "
       "None, sort: created, reverse: false } }\n"},
      {{"list", "-C", "/tmp"}, "", unset, "tip: '-C' is an option of 'notes'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args, c.color));
    const auto run = run_notes(c.args, c.color);
    if (c.out.empty()) {
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_TRUE(run.err.starts_with("error: ")) << run.err;
      EXPECT_NE(run.err.find(c.error_part), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.exit_code, 0);
      EXPECT_EQ(run.out, c.out);
      EXPECT_EQ(run.err, "");
    }
  }
}

const std::filesystem::path golden_dir = NOTES_GOLDEN_DIR;

// Each command's help, on standard output with status 0; asked with `help` the same text.
TEST(NotesExecutable, HelpOfEachCommandIsAsRecorded) {
  const struct {
    Args command;
    std::string_view file;
  } helps[] = {{{}, "notes"},
               {{"add"}, "add"},
               {{"list"}, "list"},
               {{"remove"}, "remove"},
               {{"config"}, "config"},
               {{"config", "get"}, "config-get"},
               {{"config", "set"}, "config-set"},
               {{"exec"}, "exec"}};
  for (const auto& help : helps) {
    Args args = help.command;
    args.emplace_back("--help");
    SCOPED_TRACE(shown(args, unset));
    const auto run = run_notes(args);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    vesk::test::expect_matches_golden(golden_dir / "help" / (std::string(help.file) + ".txt"),
                                      run.out);
    Args asked{"help"};
    asked.insert(asked.end(), help.command.begin(), help.command.end());
    EXPECT_EQ(run_notes(asked).out, run.out) << shown(asked, unset);
  }
  const auto top = run_notes({"--help"});
  EXPECT_TRUE(
      top.out.ends_with("\nNotes live in the current directory unless -C names another.\n"));
  // The alias works (above) but is shown nowhere.
  EXPECT_EQ(top.out.find("rm"), std::string::npos);
  EXPECT_EQ(run_notes({"remove", "--help"}).out.find("rm"), std::string::npos);
  EXPECT_EQ(run_notes({"--version"}).out, "notes 0.1.0\n");
}

// Given no subcommand, notes and notes config show their help on standard error and end with 2,
// as vesk does; a global option alone is no request for help but a missing subcommand.
TEST(NotesExecutable, ShowsHelpWhenNothingIsGivenAndWantsASubcommandOtherwise) {
  for (const auto& [args, file] : {std::pair<Args, std::string_view>{{}, "notes"},
                                   std::pair<Args, std::string_view>{{"config"}, "config"}}) {
    SCOPED_TRACE(shown(args, unset));
    const auto run = run_notes(args);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, vesk::test::read_golden(golden_dir / "help" / (std::string(file) + ".txt")));
  }
  // NOTES_COLOR given is no argument given: the help is still shown.
  EXPECT_EQ(run_notes({}, "never").err, run_notes({}).err);
}

TEST(NotesExecutable, ErrorsAreAsRecorded) {
  const struct {
    Args args;
    std::string_view color;
    std::string_view file;
  } errors[] = {{{"add", "x", "--priority", "9"}, unset, "priority-out-of-range"},
                {{"list", "--sort", "prio"}, unset, "sort-near-miss"},
                {{"list"}, "nevr", "color-from-environment"},
                {{"remove", "1", "--force", "--dry-run"}, unset, "force-with-dry-run"},
                {{"-v"}, unset, "missing-subcommand"}};
  for (const auto& error : errors) {
    SCOPED_TRACE(shown(error.args, error.color));
    const auto run = run_notes(error.args, error.color);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    vesk::test::expect_matches_golden(golden_dir / "errors" / (std::string(error.file) + ".txt"),
                                      run.err);
  }
}

}  // namespace
