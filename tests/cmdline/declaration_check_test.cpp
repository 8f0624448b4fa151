#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "vesk/cmdline/definition/declaration_check.hpp"
#include "vesk/cmdline/definition/declaration_rules.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace {

namespace cmdline = vesk::cmdline;

struct MistakeCase {
  std::string_view name;
  std::function<void(cmdline::Command&)> declare;
  std::string_view message;  // empty: the definition is sound
};

constexpr std::string_view unknown_conflict[] = {"nosuch"};
constexpr std::string_view known_conflict[] = {"a"};
constexpr std::string_view unknown_member[] = {"a", "nosuch"};
constexpr std::string_view either[] = {"version", "count"};
constexpr std::string_view itself[] = {"a"};
constexpr std::string_view twice[] = {"a", "a"};

TEST(DeclarationCheck, FindsEachMistakeAndPassesSoundDefinitions) {
  const MistakeCase cases[] = {
      {"sound",
       [](cmdline::Command& root) {
         auto& sub = root.version("1").subcommand("go").alias("run");
         sub.arg("a").long_name("a").kind(cmdline::ArgKind::Flag);
         sub.arg("b").long_name("b").kind(cmdline::ArgKind::Flag).conflicts_with(known_conflict);
         sub.arg("first").required();
         sub.arg("rest").kind(cmdline::ArgKind::TrailingList);
         auto& stop = root.subcommand("stop");
         stop.arg("version").long_name("version");  // no version there
         stop.arg("count").value_type(cmdline::types::unsigned32).default_value("3");
         stop.group("either", either).exclusive();
       },
       ""},
      {"unknown conflict",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").conflicts_with(unknown_conflict);
       },
       "in 'tool': the argument 'a' conflicts with 'nosuch', which is no argument of the command"},
      {"unknown group member",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a");
         root.group("g", unknown_member);
       },
       "in 'tool': the group 'g' names 'nosuch', which is no argument of the command"},
      {"same word",
       [](cmdline::Command& root) {
         root.subcommand("go");
         root.subcommand("go");
       },
       "in 'tool': two subcommands share the word or alias 'go'"},
      {"alias of a sibling",
       [](cmdline::Command& root) {
         root.subcommand("go");
         root.subcommand("run").alias("go");
       },
       "in 'tool': two subcommands share the word or alias 'go'"},
      {"word help", [](cmdline::Command& root) { root.subcommand("help"); },
       "in 'tool': the subcommand word 'help' is taken by the built-in help"},
      {"same long name, nested",
       [](cmdline::Command& root) {
         auto& sub = root.subcommand("go");
         sub.arg("a").long_name("all");
         sub.arg("b").long_name("all");
       },
       "in 'tool go': two options share the long name 'all'"},
      {"same short name",
       [](cmdline::Command& root) {
         root.arg("a").short_name('x');
         root.arg("b").short_name('x');
       },
       "in 'tool': two options share the short name 'x'"},
      {"same id",
       [](cmdline::Command& root) {
         root.arg("a");
         root.arg("a").long_name("other");
       },
       "in 'tool': two arguments share the id 'a'"},
      {"built-in help", [](cmdline::Command& root) { root.arg("h").short_name('h'); },
       "in 'tool': the argument 'h' takes a built-in option name"},
      {"built-in version where a version is set",
       [](cmdline::Command& root) { root.version("1").arg("v").long_name("version"); },
       "in 'tool': the argument 'v' takes a built-in option name"},
      {"required after optional",
       [](cmdline::Command& root) {
         root.arg("first");
         root.arg("second").required();
       },
       "in 'tool': the required positional 'second' follows an optional one"},
      {"list not last",
       [](cmdline::Command& root) {
         root.arg("rest").kind(cmdline::ArgKind::TrailingList);
         root.arg("after");
       },
       "in 'tool': the positional 'after' follows a trailing list"},
      {"default on a flag",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(cmdline::ArgKind::Flag).default_value("true");
       },
       "in 'tool': the flag 'a' has a default"},
      {"conflict with itself",
       [](cmdline::Command& root) { root.arg("a").long_name("a").conflicts_with(itself); },
       "in 'tool': the argument 'a' conflicts with itself"},
      {"member listed twice in an exclusive group",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a");
         root.group("g", twice).exclusive();
       },
       "in 'tool': the group 'g' lists 'a' twice"},
      {"short name dash", [](cmdline::Command& root) { root.arg("a").short_name('-'); },
       "in 'tool': the argument 'a' takes the short name '-', which would hide '--'"},
      {"long name with =", [](cmdline::Command& root) { root.arg("a").long_name("a=b"); },
       "in 'tool': the argument 'a' takes the long name 'a=b', which begins with '-' or holds '='"},
      {"long name starting with -", [](cmdline::Command& root) { root.arg("a").long_name("-a"); },
       "in 'tool': the argument 'a' takes the long name '-a', which begins with '-' or holds '='"},
      {"flag taking a value",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(cmdline::ArgKind::Flag).kind(cmdline::ArgKind::Single);
       },
       "in 'tool': the argument 'a' is declared both a flag and taking a value"},
      {"empty required group", [](cmdline::Command& root) { root.group("g").required(); },
       "in 'tool': the required group 'g' has no member"},
      {"default refused by its type",
       [](cmdline::Command& root) {
         root.arg("n").long_name("n").value_type(cmdline::types::unsigned32).default_value("x");
       },
       "in 'tool': the default 'x' of 'n' is refused by its own type"},
      {"absent positional not last",
       [](cmdline::Command& root) {
         root.arg("first").default_value("x");
         root.arg("rest").kind(cmdline::ArgKind::TrailingList);
       },
       "in 'tool': the positional 'first' may be left out but is not the last one, so a command "
       "line could not skip it"},
      {"line break in an about",
       [](cmdline::Command& root) { root.subcommand("go").about("Go\nnow"); },
       "in 'tool go': the about of 'go' holds a control character or line break"},
      {"control character in a help",
       [](cmdline::Command& root) { root.arg("a").long_name("a").help("\x1b[31mred"); },
       "in 'tool': the help of 'a' holds a control character or line break"},
      {"line break in a subcommand word", [](cmdline::Command& root) { root.subcommand("go\nrm"); },
       "in 'tool': the word 'go\nrm' holds a control character or line break"},
  };
  for (const MistakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    cmdline::Definition definition("tool");
    c.declare(definition.root());
    const auto error = cmdline::check_declarations(definition.root());
    if (c.message.empty()) {
      EXPECT_FALSE(error) << error->message;
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->message, c.message);
    }
  }
}

// The rules are constant expressions over a table: the same table gets the same answer where it
// is written as from check_declarations, whether a version is set being part of the input.
constexpr cmdline::Arg version_option[] = {{.id = "v", .long_name = "version"}};
static_assert(!cmdline::rules::check_command(version_option, {}, false));
static_assert(cmdline::rules::check_command(version_option, {}, true)->rule ==
              cmdline::rules::Rule::built_in_name);

TEST(DeclarationCheck, VersionOptionIsRefusedOnlyBesideAVersion) {
  for (const bool with_version : {false, true}) {
    SCOPED_TRACE(with_version);
    cmdline::Definition definition("tool");
    definition.root().args(version_option);
    if (with_version) {
      definition.root().version("1");
    }
    EXPECT_EQ(cmdline::check_declarations(definition.root()).has_value(), with_version);
  }
}

TEST(DeclarationCheck, RefusesALineBreakInTheProgramWord) {
  cmdline::Definition definition("tool\nrm -rf x");
  const auto error = cmdline::check_declarations(definition.root());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message,
            "in 'tool\nrm -rf x': the word 'tool\nrm -rf x' holds a control character or line "
            "break");
}

// Past the documented depth a definition is refused, and walking it neither checks nor describes
// it by recursion: a deep one must not overflow the stack.
TEST(DeclarationCheck, RefusesNestingPastTheDepthLimit) {
  cmdline::Definition definition("tool");
  cmdline::Command* command = &definition.root();
  for (int level = 0; level < 100'000; ++level) {
    command = &command->subcommand("a");
  }
  const auto error = cmdline::check_declarations(definition.root());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "in 'tool': subcommands are nested deeper than " +
                                std::to_string(cmdline::max_command_depth) + " levels");
  EXPECT_FALSE(cmdline::render_help(*command).empty());

  cmdline::Definition at_limit("tool");
  command = &at_limit.root();
  for (std::size_t level = 1; level < cmdline::max_command_depth; ++level) {
    command = &command->subcommand("a");
  }
  EXPECT_FALSE(cmdline::check_declarations(at_limit.root()));
}

// A flag's type alone makes a flag, which takes no word, as its kind alone does.
TEST(DeclarationCheck, FlagTypeAloneMakesAFlag) {
  cmdline::Definition definition("tool");
  definition.root().arg("quiet").long_name("quiet").value_type(cmdline::types::flag);
  constexpr std::string_view words[] = {"tool", "--quiet", "word"};
  auto matched = cmdline::match(definition.root(), std::span<const std::string_view>(words),
                                definition.arena());
  ASSERT_FALSE(matched);
  EXPECT_EQ(matched.error().kind(), cmdline::ErrorKind::UnknownArgument);  // not its value
}

// Every word of a trailing list passes its type's check, whatever the type.
TEST(DeclarationCheck, TrailingListOfNumbersChecksEveryWord) {
  cmdline::Definition definition("tool");
  definition.root()
      .arg("counts")
      .kind(cmdline::ArgKind::TrailingList)
      .value_type(cmdline::types::unsigned32);
  constexpr std::string_view words[] = {"tool", "1", "2", "x3"};
  auto matched = cmdline::match(definition.root(), std::span<const std::string_view>(words),
                                definition.arena());
  ASSERT_FALSE(matched);
  EXPECT_EQ(matched.error().kind(), cmdline::ErrorKind::ValueValidation);
  EXPECT_EQ(matched.error().message(),
            "invalid value 'x3' for '[counts]...': expected a whole number (digits, with at "
            "most one leading '+')");
}

}  // namespace
