// A command's footer: the text at the end of its help, and the NOTES of its manual page.
#include <gtest/gtest.h>

#include <string>

#include "small_grammar.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

using namespace small_grammar;

// The text holds an indented line, a blank line and a line longer than 40 columns, so one footer
// exercises indentation, paragraph breaks and wrapping.
constexpr std::string_view footer =
    "Examples:\n"
    "  notes add 'buy milk'\n"
    "\n"
    "Notes are kept in the directory named by --store, which is made when missing.";

void declare(cmdline::Command& root) {
  auto& add = root.subcommand("add").about("Add a note").footer(footer);
  add.arg("text").value_name("TEXT").required();
}

TEST(Footer, EndsTheHelpOfItsCommandAlone) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  // The pointer is dereferenced unchecked, which relies on declare having added the subcommand
  // just before.
  const cmdline::Command& add = *definition.root().find_subcommand("add");
  EXPECT_EQ(cmdline::render_help(add),
            "Add a note\n"
            "\n"
            "Usage: notes add <TEXT>\n"
            "\n"
            "Arguments:\n"
            "  <TEXT>\n"
            "\n"
            "Options:\n"
            "  -h, --help  Print help\n"
            "\n"
            "Examples:\n"
            "  notes add 'buy milk'\n"
            "\n"
            "Notes are kept in the directory named by --store, which is made when missing.\n");
  // Fitted to a terminal, each line wraps under its own start.
  const std::string narrow = cmdline::render_help(add, {.width = 40});
  // "Notes are kept in the directory named by" is exactly 40 characters, so it fills the width and
  // "--store," starts the next line. The leading line breaks also require a blank line before the
  // footer.
  EXPECT_TRUE(
      narrow.ends_with("\n\nExamples:\n"
                       "  notes add 'buy milk'\n"
                       "\n"
                       "Notes are kept in the directory named by\n"
                       "--store, which is made when missing.\n"))
      << narrow;
  // The root has no footer of its own and must not show that of its subcommand.
  const std::string top = cmdline::render_help(definition.root());
  EXPECT_EQ(top.find("Examples"), std::string::npos) << top;
}

TEST(Footer, IsTheNotesOfTheManualPageBeforeSeeAlso) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  const std::string page =
      cmdline::render_manual_page(*definition.root().find_subcommand("add"), {});
  const std::size_t notes = page.find(".SH NOTES\n");
  ASSERT_NE(notes, std::string::npos) << page;
  // Compares the text from the NOTES heading up to SEE ALSO. A single line break becomes .br and a
  // blank line .PP; the indentation is dropped, and quotes and dashes are escaped for roff.
  EXPECT_EQ(page.substr(notes, page.find(".SH SEE ALSO") - notes),
            ".SH NOTES\n"
            "Examples:\n"
            ".br\n"
            "notes add \\(aqbuy milk\\(aq\n"
            ".PP\n"
            "Notes are kept in the directory named by \\-\\-store, which is made when missing.\n");
  const std::string top = cmdline::render_manual_page(definition.root(), {});
  EXPECT_EQ(top.find(".SH NOTES"), std::string::npos) << top;
}

// Blank lines before or between the paragraphs, however many, part them once: no empty paragraph,
// and no empty line, which roff would print as one.
TEST(Footer, BlankLinesMakeNoEmptyParagraphOfTheManualPage) {
  struct Case {
    std::string_view footer;
    std::string_view notes;
  };
  // In the last row a line of two spaces counts as blank, and the blank lines at the end add no
  // .PP.
  const Case cases[] = {
      {"\n\nfirst", ".SH NOTES\nfirst\n"},
      {"first\n\n\n\nsecond", ".SH NOTES\nfirst\n.PP\nsecond\n"},
      {"first\n\n  \n\nsecond\n\n", ".SH NOTES\nfirst\n.PP\nsecond\n"},
  };
  for (const Case& c : cases) {
    cmdline::Definition definition("notes");
    definition.root().subcommand("add").footer(c.footer);
    const std::string page =
        cmdline::render_manual_page(*definition.root().find_subcommand("add"), {});
    const std::size_t notes = page.find(".SH NOTES\n");
    ASSERT_NE(notes, std::string::npos) << page;
    // Were SEE ALSO absent or placed earlier, the slice would run on to the end of the page and
    // the comparison would fail.
    EXPECT_EQ(page.substr(notes, page.find(".SH SEE ALSO") - notes), c.notes)
        << testing::PrintToString(c.footer);
  }
}

TEST(Footer, MayHoldLineBreaksButNoOtherControlCharacter) {
  // The footer declared above spans several lines, so an empty message here shows that line breaks
  // are accepted.
  EXPECT_EQ(declaration_mistake(declare), "");
  // A tab is refused although it is whitespace, and the message names the command that holds the
  // footer.
  EXPECT_EQ(declaration_mistake([](cmdline::Command& root) { root.footer("a\tb"); }),
            "in 'tool': a command's footer holds a control character other than a line break: "
            "'tool'");
}

}  // namespace
