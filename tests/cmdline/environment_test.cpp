// Values from environment variables named at the arguments, read through the lookup a caller
// hands the match, and only where an argument is not given.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "small_grammar.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

using namespace small_grammar;
using cmdline::ArgKind;

// notes [--color WHEN] [--token TOKEN] [--jobs N] [--plain] [--name TEXT]; help when given nothing.
void declare(cmdline::Command& root) {
  // Help on empty looks at the arguments alone: with no words typed, the outcome is the help even
  // where NOTES_TOKEN is set.
  root.help_on_empty();
  // Static storage keeps the array valid after this function returns, when the definition is
  // matched.
  static constexpr std::string_view plain_conflicts[] = {"color"};
  // This is the one argument with both a variable and a default, so it shows the precedence: the
  // typed word, then a non-empty variable, then "auto".
  root.arg("color")
      .long_name("color")
      .value_name("WHEN")
      .environment("NOTES_COLOR")
      .default_value("auto")
      .help("When to use colour");
  // A non-empty NOTES_TOKEN satisfies the requirement, while an unset or empty one leaves the
  // argument missing.
  root.arg("token").long_name("token").value_name("TOKEN").environment("NOTES_TOKEN").required();
  // The variable's text is held to the declared value type: "+3" gives 3 and "many" fails value
  // validation.
  root.arg("jobs")
      .long_name("jobs")
      .value_name("N")
      .value_type(cmdline::types::unsigned32)
      .environment("NOTES_JOBS");
  root.arg("plain").long_name("plain").kind(ArgKind::Flag).conflicts_with(plain_conflicts);
  // No value type is declared here, yet the variable's bytes must still be valid UTF-8: a lone
  // \xE9 byte is refused.
  root.arg("name").long_name("name").value_name("TEXT").environment("NOTES_NAME");
}

// An environment of the test's own, which counts what it is asked and hands out each value from
// a buffer that the next lookup overwrites, as a lookup that converts its values may.
using Variables = std::map<std::string, std::string>;

class Environment {
 public:
  explicit Environment(Variables variables) : variables_(std::move(variables)) {}
  // The options carry this object's address, and a copy would have a buffer and a count of its
  // own, so copying is ruled out.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  // Pairs the static reader with this object as its context. The options hold a bare pointer, so
  // the object must outlive the match that uses them.
  cmdline::MatchOptions options() const {
    return {.environment = {.read = &Environment::read, .context = this}};
  }
  int lookups() const { return lookups_; }

 private:
  // Static because the lookup is a plain function with an untyped context; the cast restores the
  // object that options() passed. The returned view points into the buffer and holds its text only
  // until the next call.
  static std::optional<std::string_view> read(const void* context, std::string_view variable) {
    const auto& self = *static_cast<const Environment*>(context);
    // Counted before the search, so asking for a variable that is not set counts too.
    ++self.lookups_;
    // Overwriting the whole buffer, even when nothing is found, makes a view kept from an earlier
    // lookup read '#' characters instead of a value that still looks right.
    self.buffer_.fill('#');
    const auto found = self.variables_.find(std::string(variable));
    if (found == self.variables_.end()) {
      return std::nullopt;
    }
    // Copies at most 64 characters and adds no terminator, so the view needs the returned size. An
    // empty variable yields an empty view, not nullopt, which leaves it to the match to treat it
    // as unset.
    const std::size_t size = found->second.copy(self.buffer_.data(), self.buffer_.size());
    return std::string_view(self.buffer_.data(), size);
  }

  Variables variables_;
  // Mutable, like the counter, because the reader receives the object through a pointer to const.
  mutable std::array<char, 64> buffer_{};
  mutable int lookups_ = 0;
};

TEST(Environment, StandsInOnlyWhereTheArgumentIsNotGiven) {
  struct Case {
    Variables variables;
    Words args;
    std::string color;
    // True only where the word came from the arguments; a variable and a default both leave it
    // false.
    bool color_typed;
    std::string token;
    std::optional<std::uint32_t> jobs;
  };
  const Case cases[] = {
      {{{"NOTES_TOKEN", "t"}}, {"--plain"}, "auto", false, "t", std::nullopt},
      {{{"NOTES_TOKEN", "t"}, {"NOTES_COLOR", "never"}}, {"--jobs", "2"}, "never", false, "t", 2},
      {{{"NOTES_COLOR", "never"}, {"NOTES_JOBS", "+3"}},
       {"--color", "always", "--token", "u"},
       "always",
       true,
       "u",
       3},
      // An empty variable counts as unset.
      {{{"NOTES_TOKEN", "t"}, {"NOTES_COLOR", ""}, {"NOTES_JOBS", ""}},
       {"--plain"},
       "auto",
       false,
       "t",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    // A fresh environment for each case, declared before the match so that it is destroyed after
    // it.
    const Environment environment(c.variables);
    Matched matched(declare, c.args, environment.options());
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    const auto color = matched.top().take_value("color", cmdline::types::text);
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(color->word, c.color);
    // A source is recorded only for a typed word: "never" from NOTES_COLOR has none, just as the
    // default "auto" has none.
    EXPECT_EQ(color->source.has_value(), c.color_typed);
    // Each value is the match's own copy: the lookup's buffer has since been overwritten.
    EXPECT_EQ(matched.top().take_text("token"), c.token);
    EXPECT_EQ(matched.top().take_unsigned32("jobs"), c.jobs);
  }
}

TEST(Environment, NeitherConflictsNorCountsAsGivenWhereNothingGivenShowsHelp) {
  struct Case {
    Variables variables;
    Words args;
    std::string outcome;
  };
  // The second and third rows differ in where the color comes from: beside --plain, "never" from
  // NOTES_COLOR is accepted, while a typed --color never is a conflict.
  const Case cases[] = {
      {{{"NOTES_TOKEN", "t"}, {"NOTES_COLOR", "never"}}, {}, "help shown for missing input"},
      {{{"NOTES_TOKEN", "t"}, {"NOTES_COLOR", "never"}}, {"--plain"}, "ok"},
      {{{"NOTES_TOKEN", "t"}}, {"--plain", "--color", "never"}, "argument conflict"},
      {{}, {"--plain"}, "missing required argument"},
      {{{"NOTES_TOKEN", ""}}, {"--plain"}, "missing required argument"},
      {{{"NOTES_TOKEN", "t"}, {"NOTES_JOBS", "many"}}, {"--plain"}, "value validation"},
      // Where the argument is given, its variable is not read, let alone judged.
      {{{"NOTES_TOKEN", "t"}, {"NOTES_JOBS", "many"}}, {"--jobs", "1"}, "ok"},
      {{{"NOTES_TOKEN", "t"}, {"NOTES_NAME", "caf\xE9"}}, {"--plain"}, "invalid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Environment environment(c.variables);
    EXPECT_EQ(Matched(declare, c.args, environment.options()).outcome(), c.outcome);
  }
}

TEST(Environment, RefusedValueNamesTheVariable) {
  struct Case {
    Variables variables;
    std::string message;
  };
  // The bad value is quoted in the message with the byte that is not UTF-8 spelled out as the four
  // characters \xE9, so the message itself stays printable.
  const Case cases[] = {
      {{{"NOTES_JOBS", "many"}},
       "invalid value 'many' for '--jobs <N>' from the environment variable NOTES_JOBS: expected "
       "a whole number (digits, with at most one leading '+')"},
      {{{"NOTES_NAME", "caf\xE9"}},
       "invalid UTF-8 in 'caf\\xE9' for '--name <TEXT>' from the environment variable "
       "NOTES_NAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Environment environment(c.variables);
    // The required token is typed, so the refused variable is the only thing that can fail the
    // match.
    const Matched matched(declare, {"--token", "t"}, environment.options());
    ASSERT_FALSE(matched.ok());
    EXPECT_EQ(matched.failure().message(), c.message);
  }
}

TEST(Environment, IsNeverReadWithoutALookup) {
  const Environment environment(Variables{{"NOTES_TOKEN", "t"}});
  // No options are passed, so the token stays missing; the same words succeed below once the
  // lookup is handed over.
  EXPECT_EQ(Matched(declare, {"--plain"}).outcome(), "missing required argument");
  EXPECT_EQ(environment.lookups(), 0);
  EXPECT_EQ(Matched(declare, {"--plain"}, environment.options()).outcome(), "ok");
  // Only the variables of the arguments not given: color, token, name (jobs is given).
  const Environment counted(Variables{{"NOTES_TOKEN", "t"}});
  EXPECT_EQ(Matched(declare, {"--jobs", "1"}, counted.options()).outcome(), "ok");
  // Four arguments name a variable and one of them is typed, which leaves three lookups, although
  // only NOTES_TOKEN is set.
  EXPECT_EQ(counted.lookups(), 3);
}

TEST(Environment, HelpNamesTheVariableAndTheManualPageListsThem) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  const std::string help = cmdline::render_help(definition.root());
  // The variable is named before the default, and the text is matched to the end of the line, so
  // nothing may follow them.
  EXPECT_NE(help.find("      --color <WHEN>   When to use colour [env: NOTES_COLOR] [default: "
                      "auto]\n"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("      --token <TOKEN>  [env: NOTES_TOKEN]\n"), std::string::npos) << help;
  const std::string page = cmdline::render_manual_page(definition.root(), {});
  EXPECT_NE(page.find("When to use colour\n.br\nEnvironment: \\fBNOTES_COLOR\\fR. Default: "
                      "\\fBauto\\fR."),
            std::string::npos)
      << page;
  const std::size_t section = page.find(".SH ENVIRONMENT\n");
  ASSERT_NE(section, std::string::npos) << page;
  // The search for the next heading starts one character on, or it would find this section's own
  // ".SH". Entries follow the order of declaration, and --plain, which names no variable, has
  // none.
  EXPECT_EQ(
      page.substr(section, page.find(".SH", section + 1) - section),
      ".SH ENVIRONMENT\n"
      ".TP\n\\fBNOTES_COLOR\\fR\nStands in for \\fB\\-\\-color\\fR <\\fIWHEN\\fR> where it is "
      "not given.\n"
      ".TP\n\\fBNOTES_TOKEN\\fR\nStands in for \\fB\\-\\-token\\fR <\\fITOKEN\\fR> where it "
      "is not given.\n"
      ".TP\n\\fBNOTES_JOBS\\fR\nStands in for \\fB\\-\\-jobs\\fR <\\fIN\\fR> where it is not "
      "given.\n"
      ".TP\n\\fBNOTES_NAME\\fR\nStands in for \\fB\\-\\-name\\fR <\\fITEXT\\fR> where it is "
      "not given.\n");
}

TEST(Environment, IsNamedOnlyByArgumentsOfAValue) {
  struct Case {
    std::string_view name;
    Declare declare;
    std::string message;
  };
  // An empty message means the declaration is accepted, as for the last row: a positional takes a
  // value, so it may name a variable without having a long name.
  const Case cases[] = {
      {"flag",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(ArgKind::Flag).environment("A");
       },
       "in 'tool': a flag or a trailing list names an environment variable, which it cannot take "
       "its value from: 'a'"},
      {"counted",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(ArgKind::Counted).environment("A");
       },
       "in 'tool': a flag or a trailing list names an environment variable, which it cannot take "
       "its value from: 'a'"},
      {"trailing list",
       [](cmdline::Command& root) { root.arg("a").kind(ArgKind::TrailingList).environment("A"); },
       "in 'tool': a flag or a trailing list names an environment variable, which it cannot take "
       "its value from: 'a'"},
      {"name with =",
       [](cmdline::Command& root) { root.arg("a").long_name("a").environment("A=B"); },
       "in 'tool': an argument's environment variable holds '=' or a control character: 'a', "
       "'A=B'"},
      {"positional", [](cmdline::Command& root) { root.arg("a").environment("A"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaration_mistake(c.declare), c.message);
  }
}

}  // namespace
