#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "vesk/cmdline/declaration_check.hpp"
#include "vesk/cmdline/match.hpp"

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

TEST(DeclarationCheck, FindsEachMistakeAndPassesSoundDefinitions) {
  const MistakeCase cases[] = {
      {"sound",
       [](cmdline::Command& root) {
         auto& sub = root.version("1").subcommand("go").alias("run");
         sub.arg("a").long_name("a").kind(cmdline::ArgKind::Flag);
         sub.arg("b").long_name("b").kind(cmdline::ArgKind::Flag).conflicts_with(known_conflict);
         sub.arg("first").required();
         sub.arg("second").default_value("x");
         sub.arg("rest").kind(cmdline::ArgKind::TrailingList);
         root.subcommand("stop").arg("version").long_name("version");  // no version there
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
