// An option whose value is optional: given bare it takes the value declared for that, and a
// value is given only in the same word, after `=`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "small_grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

using namespace small_grammar;
using cmdline::ArgKind;

// `tool [-c[=WHEN]] [--jobs[=N]] [--log[=FILE]] [-v] [WORD]`
void declare(cmdline::Command& root) {
  // No value type is set, so the value is read as text and may be empty. The bare value and the
  // default differ on purpose: leaving the option out gives `auto`, typing it bare gives `always`,
  // and a mix-up of the two would show.
  root.arg("color")
      .long_name("color")
      .short_name('c')
      .value_name("WHEN")
      .bare_value("always")
      .default_value("auto")
      .help("When to use colour");
  // The bare value is declared as text and goes through the type like a typed word, so a bare
  // `--jobs` comes out as the number 0.
  root.arg("jobs")
      .long_name("jobs")
      .value_name("N")
      .value_type(cmdline::types::unsigned32)
      .bare_value("0");
  // The path type refuses an empty value, so `--log=` fails where `--color=` gives an empty text.
  root.arg("log")
      .long_name("log")
      .value_name("FILE")
      .value_type(cmdline::types::path)
      .bare_value("notes.log");
  // With a short name alone it can share a cluster with `c`, on either side of it.
  root.arg("verbose").short_name('v').kind(ArgKind::Flag);
  // The one positional takes the word after a bare option. A second such word has no place left
  // and is refused.
  root.arg("word").value_name("WORD");
}

TEST(BareValue, TakenBareAndAValueOnlyAfterEquals) {
  // One row gives the words typed and what each of the three arguments read must hold afterwards.
  struct Case {
    Words args;
    std::string color;
    bool typed;  // the value has a source: it was typed
    std::optional<std::string> word;
    bool verbose;
  };
  const Case cases[] = {
      {{}, "auto", false, std::nullopt, false},
      {{"--color"}, "always", false, std::nullopt, false},
      {{"--color=never"}, "never", true, std::nullopt, false},
      {{"--color="}, "", true, std::nullopt, false},
      // The next word is a word of its own, never the value.
      {{"--color", "never"}, "always", false, "never", false},
      {{"-c"}, "always", false, std::nullopt, false},
      {{"-c=never"}, "never", true, std::nullopt, false},
      {{"-vc=never"}, "never", true, std::nullopt, true},
      // Bare in a cluster: the letters after it are options of their own.
      {{"-cv", "x"}, "always", false, "x", true},
      {{"-vc", "x"}, "always", false, "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    // A failed match has no values to read, so the test stops here and shows the rendered failure.
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    // `take_value` hands out the value together with its source, which a plain text read would not
    // show.
    const auto color = matched.top().take_value("color", cmdline::types::text);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(color->word, c.color);
    // A bare value counts as untyped, just as a default does: `--color` yields `always` and no
    // source, while `--color=` yields an empty text that has one.
    EXPECT_EQ(color->source.has_value(), c.typed);
    EXPECT_EQ(matched.top().take_text("word"), c.word);
    EXPECT_EQ(matched.top().take_flag("verbose"), c.verbose);
  }
}

TEST(BareValue, IsCheckedByItsTypeAndGivenOnce) {
  struct Case {
    Words args;
    std::string outcome;
  };
  // The outcome is `ok` or the name of the error kind. In the last row `a` becomes WORD, so `b` is
  // the unknown argument; in the rows with two colour options the bare use counts as a use,
  // whichever form the other takes.
  const Case cases[] = {
      {{"--jobs"}, "ok"},
      {{"--jobs=4"}, "ok"},
      {{"--jobs=x"}, "value validation"},
      {{"--jobs", "x"}, "ok"},  // x is the word
      {{"--log="}, "invalid value"},
      {{"--color", "--color"}, "repeated argument"},
      {{"-c", "--color=never"}, "repeated argument"},
      {{"--color", "a", "b"}, "unknown argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    EXPECT_EQ(Matched(declare, c.args).outcome(), c.outcome);
  }
  // The table only shows that a bare `--jobs` matches. This reads the number that its bare value
  // was turned into.
  Matched bare(declare, {"--jobs"});
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(bare.top().take_unsigned32("jobs"), 0U);
}

TEST(BareValue, AWordRefusedRightAfterTheBareOptionIsTippedAsItsValue) {
  struct Case {
    Words args;
    std::string tip;
  };
  // The leading `x` fills the only positional, so the next free word has to be refused. `4` is a
  // number that `--jobs` would take, which earns a tip; `y` is not. In the last two rows `-v`
  // stands between the option and the word, or the option already has its value.
  const Case cases[] = {
      {{"x", "--jobs", "4"}, "to give '--jobs' the value '4', use '--jobs=4'"},
      // The word as typed, the option by its name.
      {{"x", "-vc", "never"}, "to give '--color' the value 'never', use '-vc=never'"},
      // Only a word the option would take, and only right after it.
      {{"x", "--jobs", "y"}, ""},
      {{"x", "--color", "-v", "y"}, ""},
      {{"x", "--color=auto", "y"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Matched matched(declare, c.args);
    ASSERT_FALSE(matched.ok());
    // The tip does not change the kind of failure: the word stays an unknown argument whether or
    // not a tip comes with it.
    EXPECT_EQ(matched.failure().kind(), cmdline::ErrorKind::UnknownArgument);
    EXPECT_EQ(matched.failure().tip(), c.tip);
  }
  // An option with a short name alone is named by it.
  const Matched short_only(
      [](cmdline::Command& root) {
        // Without a long name, the tip has to use `-l` both to name the option and to show the
        // form to type.
        root.arg("level").short_name('l').value_type(cmdline::types::unsigned32).bare_value("1");
        root.arg("word");
      },
      {"x", "-l", "4"});
  ASSERT_FALSE(short_only.ok());
  EXPECT_EQ(short_only.failure().tip(), "to give '-l' the value '4', use '-l=4'");
}

TEST(BareValue, HelpAndManualPageShowTheValueAsOptional) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  // The whole text is compared, so a change in layout shows here too. The brackets enclose the
  // equals sign as well as the value name, and only the default is listed, not the bare value.
  EXPECT_EQ(cmdline::render_help(definition.root()),
            "Usage: tool [OPTIONS] [WORD]\n"
            "\n"
            "Arguments:\n"
            "  [WORD]\n"
            "\n"
            "Options:\n"
            "  -c, --color[=WHEN]  When to use colour [default: auto]\n"
            "      --jobs[=N]\n"
            "      --log[=FILE]\n"
            "  -v\n"
            "  -h, --help          Print help\n");
  const std::string page = cmdline::render_manual_page(definition.root(), {});
  // Unlike the help, the manual page states the bare value beside the default. Only this entry is
  // searched for, so the rest of the page may change freely.
  EXPECT_NE(page.find(".TP\n\\fB\\-c\\fR, \\fB\\-\\-color\\fR[=\\fIWHEN\\fR]\nWhen to use colour\n"
                      ".br\nDefault: \\fBauto\\fR. Given bare: \\fBalways\\fR.\n"),
            std::string::npos)
      << page;
}

TEST(BareValue, CompletionOffersTheValueAfterEqualsAndWhatFollowsTheBareOption) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  struct Case {
    std::vector<std::string_view> words;  // the last is being typed
    cmdline::ValueCompletion value;
    std::string_view value_name;
    // Where the value begins within the word being typed: 8 for `--color=`, and still 8 once `ne`
    // follows, but 6 for `--log=`. It is 0 where the whole word is the value.
    std::size_t offset;
  };
  // In the last row `x` has already filled WORD, so nothing is left to offer.
  const Case cases[] = {
      {{"tool", "--color="}, cmdline::ValueCompletion::FreeText, "WHEN", 8},
      {{"tool", "--color=ne"}, cmdline::ValueCompletion::FreeText, "WHEN", 8},
      {{"tool", "--log="}, cmdline::ValueCompletion::FileNames, "FILE", 6},
      // After the bare option: the positional, not a value of the option.
      {{"tool", "--color", ""}, cmdline::ValueCompletion::FreeText, "WORD", 0},
      {{"tool", "-c", ""}, cmdline::ValueCompletion::FreeText, "WORD", 0},
      {{"tool", "--color", "x", ""}, cmdline::ValueCompletion::None, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words.back()));
    // The last argument is the index of the word being typed, here the final one, which may be
    // empty.
    const cmdline::CompletionAnswer answer = cmdline::complete(
        definition.root(), std::span<const std::string_view>(c.words), c.words.size() - 1);
    EXPECT_EQ(answer.value, c.value);
    EXPECT_EQ(answer.value_name, c.value_name);
    EXPECT_EQ(answer.value_offset, c.offset);
  }
}

// These mistakes lie in the declaration itself, so they are found without matching a command line.
TEST(BareValue, BelongsToAnOptionOfOneValueThatItsTypeTakes) {
  struct Case {
    std::string_view name;
    Declare declare;
    std::string message;
  };
  const Case cases[] = {
      {"positional", [](cmdline::Command& root) { root.arg("word").bare_value("x"); },
       "in 'tool': an argument has a bare value, which only an option of one value can have: "
       "'word'"},
      {"flag",
       [](cmdline::Command& root) {
         // Even an empty bare value counts as declared, so the flag is refused all the same.
         root.arg("a").long_name("a").kind(ArgKind::Flag).bare_value("");
       },
       "in 'tool': an argument has a bare value, which only an option of one value can have: 'a'"},
      {"repeated",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(ArgKind::Repeated).bare_value("x");
       },
       "in 'tool': an argument has a bare value, which only an option of one value can have: 'a'"},
      {"refused by its type",
       [](cmdline::Command& root) {
         // `many` is no number. The declaration is refused for it, before a user could type a bare
         // `--n`.
         root.arg("n").long_name("n").value_type(cmdline::types::unsigned32).bare_value("many");
       },
       "in 'tool': an argument's bare value is refused by its own type: 'n', 'many'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaration_mistake(c.declare), c.message);
  }
}

}  // namespace
