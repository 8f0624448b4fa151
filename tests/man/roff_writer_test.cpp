#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "page_checks.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace cmdline = vesk::cmdline;

namespace {

// Texts full of what roff treats specially, a hidden command and a hidden alias, nested
// subcommands, a default, a conflict declared on one side and a trailing list.
void build_grammar(cmdline::Definition& def) {
  auto& root = def.root().about("Keep short notes \\ and send them on").version("0.3.1");
  root.arg("quiet")
      .long_name("quiet")
      .short_name('q')
      .kind(cmdline::ArgKind::Flag)
      .help("Print nothing but errors");

  auto& send = root.subcommand("send")
                   .about(".send a note: 'single' and \"double\" quotes \u2014 not a request")
                   .alias("deliver");
  send.arg("target").value_name("TARGET").required().help(
      "Who gets it; see -x or --dry-run, not a well-known word");
  send.arg("path")
      .long_name("path")
      .value_name("PATH")
      .default_value("C:\\notes\\today")
      .help("Where the note is kept, as ~/notes or ^start");
  static constexpr std::string_view inline_conflicts[] = {"path"};
  send.arg("inline")
      .long_name("inline")
      .kind(cmdline::ArgKind::Flag)
      .conflicts_with(inline_conflicts)
      .help("'Send the text itself\n.and keep this line apart");
  send.arg("words").value_name("WORDS").kind(cmdline::ArgKind::TrailingList);

  root.subcommand("purge").about("Remove every note").hidden();
  auto& remote =
      root.subcommand("remote").about("Manage remotes \u2192 elsewhere").subcommand_required();
  remote.subcommand("add").about("Add a remote").arg("name").value_name("NAME").required();
  remote.subcommand("secret").about("Show what is kept secret").hidden().alias("peek");
}

constexpr cmdline::ExitStatus exit_statuses[] = {{"0", "Done."}, {"2", "A bad `command' line."}};

const cmdline::ManualSettings settings{.date = "2024-02-29",
                                       .source = "notes",
                                       .version = "0.3.1",
                                       .manual = "Notes Manual",
                                       .exit_statuses = exit_statuses};

std::vector<cmdline::ManualPage> pages() {
  cmdline::Definition def("notes");
  build_grammar(def);
  return cmdline::render_manual_pages(def.root(), settings);
}

struct EscapeCase {
  std::string_view text;
  std::string_view roff;
};

TEST(RoffEscape, WritesEachSpecialCharacterSoThatItShowsAsItself) {
  const EscapeCase cases[] = {
      {".starts a request", "\\&.starts a request"},
      {"'starts a request", "\\(aqstarts a request"},
      {"a.b. and a . inside", "a.b. and a . inside"},
      {"C:\\dir\\fB", "C:\\edir\\efB"},
      {"--all, -x and (--here) but well-known", "\\-\\-all, \\-x and (\\-\\-here) but well-known"},
      {"`send --reply-to` and \"-m\"", "\\(gasend \\-\\-reply\\-to\\(ga and \\(dq\\-m\\(dq"},
      {"~ and ^", "\\(ti and \\(ha"},
      {"a \u2014 b \u2192 c \u00e9 \U0001F600", "a \\(em b \\(-> c \\[u00E9] \\[u1F600]"},
      {"bad \xFF byte, cut \xE2\x80", "bad \\[uFFFD] byte, cut \\[uFFFD]\\[uFFFD]"},
      // A bad byte is one byte of the line: the option after it is still seen as typed.
      {"bad\xFF -x", "bad\\[uFFFD] \\-x"},
      {"bell\a tab\tend", "bell\\[uFFFD] tab end"},
      // A control character shows as the replacement character, ASCII or not; another character
      // that is not printable keeps its code point.
      {"next\u0085line zero\u200Bwidth no\u00A0break",
       "next\\[uFFFD]line zero\\[u200B]width no\\[u00A0]break"},
      {"last\u009Fcontrol", "last\\[uFFFD]control"},
      {"rub\x7Fout", "rub\\[uFFFD]out"},
      {"first\n.second\n\n  third  ", "first\n.br\n\\&.second\n.br\nthird"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(cmdline::roff_escape(c.text), c.roff) << c.text;
  }
}

// Source lines are broken after 80 characters, at a space: a line of 80 stays whole, and so does a
// longer one with no space to break at; one whose first space comes after column 80 is broken
// there, and one whose only space is its second character at that space. An option lists every
// option it cannot be used with, by its own conflicts, by theirs and by an exclusive group, but
// never itself.
TEST(ManualPage, BreaksLongLinesAndListsEveryConflict) {
  const std::string eighty = std::string(39, 'a') + ' ' + std::string(40, 'b');
  const std::string unbroken(85, 'c');
  const std::string long_word(85, 'd');
  const std::string long_word_then_more = long_word + " then more";
  const std::string short_word_then_long = "a " + std::string(85, 'e');
  cmdline::Definition def("tool");
  cmdline::Command& root = def.root().about("Does things");
  static constexpr std::string_view conflicts[] = {"first", "second"};
  root.arg("both")
      .long_name("both")
      .kind(cmdline::ArgKind::Flag)
      .conflicts_with(conflicts)
      .help(eighty);
  root.arg("first").long_name("first").kind(cmdline::ArgKind::Flag).help(unbroken);
  root.arg("second").long_name("second").kind(cmdline::ArgKind::Flag).help(long_word_then_more);
  root.arg("third").long_name("third").kind(cmdline::ArgKind::Flag).help(short_word_then_long);
  static constexpr std::string_view either[] = {"first", "second"};
  root.group("either", either).exclusive();
  const std::string page = cmdline::render_manual_page(root, settings);
  EXPECT_NE(page.find('\n' + eighty + '\n'), std::string::npos) << page;
  EXPECT_NE(page.find('\n' + unbroken + "\n."), std::string::npos) << page;
  EXPECT_NE(page.find('\n' + long_word + "\nthen more\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\na\n" + std::string(85, 'e') + '\n'), std::string::npos) << page;
  for (const std::string_view listed :
       {"Cannot be used with \\fB\\-\\-first\\fR, \\fB\\-\\-second\\fR.",
        "Cannot be used with \\fB\\-\\-both\\fR, \\fB\\-\\-second\\fR.",
        "Cannot be used with \\fB\\-\\-both\\fR, \\fB\\-\\-first\\fR."}) {
    EXPECT_NE(page.find(listed), std::string::npos) << listed << '\n' << page;
  }
}

// A program that declares no exit statuses has no section for them.
TEST(ManualPage, HasNoExitStatusSectionWithoutStatuses) {
  cmdline::Definition def("tool");
  def.root().about("Does things");
  cmdline::ManualSettings without_statuses = settings;
  without_statuses.exit_statuses = {};
  const std::string page = cmdline::render_manual_page(def.root(), without_statuses);
  EXPECT_EQ(page.find("EXIT STATUS"), std::string::npos) << page;
  EXPECT_NE(cmdline::render_manual_page(def.root(), settings).find(".SH EXIT STATUS\n"),
            std::string::npos);
}

TEST(ManualPagesOfASmallGrammar, AreAsRecorded) {
  std::vector<std::string> names;
  for (const cmdline::ManualPage& page : pages()) {
    names.push_back(page.name);
    vesk::test::expect_matches_golden(std::filesystem::path(ROFF_GOLDEN_DIR) / (page.name + ".1"),
                                      page.text);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"notes", "notes-send", "notes-remote", "notes-remote-add"}));
}

TEST(ManualPagesOfASmallGrammar, NameNoHiddenCommandOrAlias) {
  for (const cmdline::ManualPage& page : pages()) {
    for (const std::string_view hidden : {"purge", "secret", "peek", "deliver"}) {
      EXPECT_EQ(page.text.find(hidden), std::string::npos) << page.name << " names " << hidden;
    }
  }
}

TEST(ManualPagesOfASmallGrammar, PassLintAndRenderWithMan) {
  std::string directory = (std::filesystem::temp_directory_path() / "roff_writer_XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  for (const cmdline::ManualPage& page : pages()) {
    const std::filesystem::path path = std::filesystem::path(directory) / (page.name + ".1");
    std::ofstream(path, std::ios::binary) << page.text;
    SCOPED_TRACE(page.name);
    man_test::expect_lint_clean(path);
    man_test::expect_rendered(path);
  }
  std::filesystem::remove_all(directory);
}

// Every section a page may have beyond those above: global options below, environment
// variables, a footer of paragraphs, and arguments that repeat or take a bare value.
std::vector<cmdline::ManualPage> pages_of_every_section() {
  cmdline::Definition def("notes");
  auto& root = def.root().about("Keep notes");
  root.arg("verbose")
      .long_name("verbose")
      .short_name('v')
      .kind(cmdline::ArgKind::Counted)
      .global()
      .help("Say more");
  root.arg("color")
      .long_name("color")
      .value_name("WHEN")
      .bare_value("always")
      .environment("NOTES_COLOR")
      .global()
      .help("When to use colour");
  auto& remove =
      root.subcommand("remove")
          .about("Remove notes")
          .footer("Examples:\n  notes remove a b --force\n\n.Removed notes are kept for a day.");
  remove.arg("names").value_name("NAME").kind(cmdline::ArgKind::PositionalList).required();
  remove.arg("tag").long_name("tag").value_name("TAG").kind(cmdline::ArgKind::Repeated);
  return cmdline::render_manual_pages(def.root(), settings);
}

TEST(ManualPagesOfEverySection, PassLintAndRenderWithMan) {
  std::string directory =
      (std::filesystem::temp_directory_path() / "roff_sections_XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  for (const cmdline::ManualPage& page : pages_of_every_section()) {
    const std::filesystem::path path = std::filesystem::path(directory) / (page.name + ".1");
    std::ofstream(path, std::ios::binary) << page.text;
    SCOPED_TRACE(page.name);
    man_test::expect_lint_clean(path);
    const std::string rendered = man_test::expect_rendered(path);
    if (page.name == "notes-remove") {
      for (const std::string_view heading : {"GLOBAL OPTIONS", "ENVIRONMENT", "NOTES"}) {
        EXPECT_NE(rendered.find(heading), std::string::npos) << heading << " in\n" << rendered;
      }
    }
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
