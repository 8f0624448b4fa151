/*
 * Checks the text the parser renders for help, version and failed command lines against files
 * under VESK_GOLDEN_DIR. The help cases are derived by walking the command definition, the others
 * are listed by hand, and both feed the same Golden test. Another test compares the help directory
 * with the derived list in both directions, and HelpFlag reruns the derived cases with -h. Each
 * case expects a result without a command, since help and version are reported as errors too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "golden.hpp"
#include "parse_test_support.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::cli {
namespace {

using support::Words;

// A text the user sees, kept in `golden/<file>`.
struct GoldenCase {
  // Relative to VESK_GOLDEN_DIR. It also becomes the test's name through file_label, so it has to
  // be unique within a suite.
  std::string file;
  Words words;
  ErrorKind kind;
};

// The help of every command of the definition the parser matches, hidden ones included: `vesk`
// itself, the top-level ones and those below them, each kept in `help/<path>.txt`, the path's
// words after `vesk` joined by '-' (`help/live-start.txt`). Test names and failures show the
// file a case is kept in.
void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << c.file;
}

// Visits the subcommands of command depth first, adding one case for each and then descending with
// the longer path. A command without subcommands ends the recursion. The path has to start with
// two words, vesk and help, because the file name is built from the third word on.
void add_help_cases(const cmdline::Command& command, const Words& path,
                    std::vector<GoldenCase>& cases) {
  for (const cmdline::Command* sub = command.first_subcommand(); sub != nullptr;
       sub = sub->next_sibling()) {
    // A fresh copy for each sibling, so that one command's word does not stay in the path of the
    // next.
    Words words = path;
    // The grammar's words are constants of the records' declarations: they outlive the
    // definition they are read from.
    words.emplace_back(sub->word());
    std::string file = "help/";
    // Indexes 0 and 1 hold vesk and help. For vesk help live start, i = 2 appends live without a
    // dash and i = 3 appends -start.
    for (std::size_t i = 2; i < words.size(); ++i) {
      file += i > 2 ? "-" : "";
      file += words[i];
    }
    cases.push_back({file + ".txt", words, ErrorKind::HelpRequested});
    add_help_cases(*sub, words, cases);
  }
}

std::vector<GoldenCase> command_help_cases() {
  cmdline::Definition definition(program_word);
  declare_top_level(definition.root());
  // The walk yields only subcommands, so the root's own help is put in by hand.
  std::vector<GoldenCase> cases = {
      {"help/vesk.txt", {"vesk", "--help"}, ErrorKind::HelpRequested},
  };
  add_help_cases(definition.root(), {"vesk", "help"}, cases);
  return cases;
}

std::vector<GoldenCase> other_cases() {
  // The oversized numbers sit one past a limit: 18446744073709551616 is 2^64 and 4294967296 is
  // 2^32. The conflict of --all and --offline under list is given in both orders, each with its
  // own file. The words -x and -1 after an option give a missing value, because a separate word
  // that begins with a dash is not taken as that option's value.
  return {
      {"help/help.txt", {"vesk", "help", "help"}, ErrorKind::HelpRequested},
      {"version.txt", {"vesk", "--version"}, ErrorKind::VersionRequested},
      {"missing-input/vesk.txt", {"vesk"}, ErrorKind::HelpOnMissingInput},
      {"missing-input/live.txt", {"vesk", "live"}, ErrorKind::HelpOnMissingInput},
      {"errors/unknown-subcommand.txt", {"vesk", "foobar"}, ErrorKind::InvalidSubcommand},
      {"errors/unknown-subcommand-with-invisible-character.txt",
       {"vesk", "se\xE2\x80\x8Bnd", "t"},
       ErrorKind::InvalidSubcommand},
      {"errors/unknown-subcommand-with-tip.txt",
       {"vesk", "sned", "target"},
       ErrorKind::InvalidSubcommand},
      {"errors/unknown-live-subcommand.txt",
       {"vesk", "live", "bogus"},
       ErrorKind::InvalidSubcommand},
      {"errors/unknown-live-subcommand-with-tip.txt",
       {"vesk", "live", "strat", "waffle"},
       ErrorKind::InvalidSubcommand},
      {"errors/unknown-help-subject.txt",
       {"vesk", "help", "live", "bogus"},
       ErrorKind::InvalidSubcommand},
      {"errors/unknown-option-with-tip.txt",
       {"vesk", "send", "target", "--reply-too", "x"},
       ErrorKind::UnknownArgument},
      {"errors/unexpected-word.txt", {"vesk", "whoami", "extra"}, ErrorKind::UnknownArgument},
      {"errors/option-of-another-command.txt",
       {"vesk", "live", "start", "waffle", "-m", "x"},
       ErrorKind::UnknownArgument},
      {"errors/missing-required-arguments.txt",
       {"vesk", "_psyche-wrapper", "selfid"},
       ErrorKind::MissingRequiredArgument},
      {"errors/missing-required-argument.txt",
       {"vesk", "live", "fork", "waffle"},
       ErrorKind::MissingRequiredArgument},
      {"errors/conflict-all-then-offline.txt",
       {"vesk", "list", "--all", "--offline"},
       ErrorKind::ArgumentConflict},
      {"errors/conflict-offline-then-all.txt",
       {"vesk", "list", "--offline", "--all"},
       ErrorKind::ArgumentConflict},
      {"errors/live-conflict-offline-then-all.txt",
       {"vesk", "live", "list", "--offline", "--all"},
       ErrorKind::ArgumentConflict},
      {"errors/not-a-number.txt",
       {"vesk", "live", "start", "waffle", "--period", "1.5"},
       ErrorKind::ValueValidation},
      {"errors/number-too-large.txt",
       {"vesk", "poll", "myid", "--timeout", "18446744073709551616"},
       ErrorKind::ValueValidation},
      {"errors/number-out-of-range.txt",
       {"vesk", "_psyche-wrapper", "selfid", "600", "4294967296", "main"},
       ErrorKind::ValueValidation},
      {"errors/missing-value-with-tip.txt",
       {"vesk", "send", "target", "--reply-to", "-x"},
       ErrorKind::MissingValue},
      {"errors/missing-value-negative-number.txt",
       {"vesk", "live", "start", "waffle", "--period", "-1"},
       ErrorKind::MissingValue},
      {"errors/option-before-its-subcommand.txt",
       {"vesk", "live", "--period", "5", "start", "waffle"},
       ErrorKind::UnknownArgument},
      {"errors/missing-value-at-end.txt",
       {"vesk", "send", "target", "--reply-to"},
       ErrorKind::MissingValue},
      {"errors/empty-path.txt",
       {"vesk", "new-alarm", "--message-file=", "me", "10m"},
       ErrorKind::InvalidValue},
      {"errors/flag-with-value.txt",
       {"vesk", "doctor", "--fix=yes"},
       ErrorKind::UnexpectedFlagValue},
      {"errors/invalid-utf8.txt", {"vesk", "send", "caf\xE9", "from"}, ErrorKind::InvalidUtf8},
      {"errors/invalid-utf8-in-list.txt",
       {"vesk", "live", "amend-signoff", "tovren", "ok", "\xFF\x1b"},
       ErrorKind::InvalidUtf8},
      {"errors/repeated-argument.txt",
       {"vesk", "live", "signoff", "myid", "-m", "a", "--message", "b"},
       ErrorKind::RepeatedArgument},
      {"errors/repeated-flag.txt", {"vesk", "stop", "--all", "--all"}, ErrorKind::RepeatedArgument},
  };
}

// GoogleTest allows only letters, digits and underscores in these names and needs them to be
// distinct. The extension is cut at the last dot and each character outside letters and digits
// becomes an underscore: help/live-start.txt turns into help_live_start. Two files that differ
// only in punctuation would therefore collide.
std::string file_label(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string label;
  for (const char c : info.param.file.substr(0, info.param.file.rfind('.'))) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    label += keep ? c : '_';
  }
  return label;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, RenderedTextIsAsRecorded) {
  const GoldenCase& c = GetParam();
  const ParseResult result = support::parse(c.words);
  // A line that parses has no error to render, so the case stops here and shows the record it
  // produced.
  ASSERT_FALSE(result) << "parsed as " << to_text_form(*result->command);
  ASSERT_EQ(result.error().kind(), c.kind) << result.error().rendered();
  test::expect_matches_golden(std::filesystem::path(VESK_GOLDEN_DIR) / c.file,
                              result.error().rendered());
}

INSTANTIATE_TEST_SUITE_P(Help, Golden, ::testing::ValuesIn(command_help_cases()), file_label);

// A command added without its golden help, or a golden help left from a command that is gone,
// shows here by name.
TEST(GoldenHelpFiles, AreExactlyThoseOfTheCommandsAndOfHelpItself) {
  // The help page of help itself comes from other_cases, not from the walk, so it is added here.
  std::set<std::string> expected = {"help/help.txt"};
  for (const GoldenCase& c : command_help_cases()) {
    expected.insert(c.file);
  }
  // Sets keep both lists sorted, which std::set_difference requires; the directory iterator gives
  // its entries in no fixed order.
  std::set<std::string> present;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(VESK_GOLDEN_DIR) / "help")) {
    present.insert("help/" + entry.path().filename().string());
  }
  std::vector<std::string> missing;
  std::set_difference(expected.begin(), expected.end(), present.begin(), present.end(),
                      std::back_inserter(missing));
  std::vector<std::string> of_no_command;
  std::set_difference(present.begin(), present.end(), expected.begin(), expected.end(),
                      std::back_inserter(of_no_command));
  // EXPECT rather than ASSERT lets one run report both lists.
  EXPECT_TRUE(missing.empty()) << "commands without a golden help: "
                               << testing::PrintToString(missing);
  EXPECT_TRUE(of_no_command.empty())
      << "golden help of no command: " << testing::PrintToString(of_no_command);
}
INSTANTIATE_TEST_SUITE_P(Answers, Golden, ::testing::ValuesIn(other_cases()), file_label);

// `vesk <words> -h` must show the same text as `vesk help <words>` (and `vesk -h` as `vesk
// --help`).
class HelpFlag : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(HelpFlag, ShowsTheSameTextAsTheHelpSubcommand) {
  const GoldenCase& c = GetParam();
  Words with_flag = {"vesk"};
  // The root's case is vesk --help, not a vesk help line, so it has no subject words to carry over
  // and becomes vesk -h.
  const bool top_level = c.words.size() == 2 && c.words[1] == "--help";
  if (!top_level) {
    // Dropping the first two words turns vesk help live start into vesk live start, to which -h is
    // then added.
    with_flag.insert(with_flag.end(), c.words.begin() + 2, c.words.end());
  }
  with_flag.push_back("-h");
  const ParseResult by_subcommand = support::parse(c.words);
  const ParseResult by_flag = support::parse(with_flag);
  // Neither line may parse, as error() is read from both results below.
  ASSERT_FALSE(by_subcommand || by_flag);
  EXPECT_EQ(by_flag.error().kind(), ErrorKind::HelpRequested);
  EXPECT_EQ(by_flag.error().rendered(), by_subcommand.error().rendered());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, HelpFlag, ::testing::ValuesIn(command_help_cases()),
                         file_label);

}  // namespace
}  // namespace vesk::cli
