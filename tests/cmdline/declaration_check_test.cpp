/*
 * Builds small command trees and compares what check_declarations says of them with the exact
 * message expected, or expects no mistake. A table sends one tree per row through a single loop,
 * each on a definition of its own. Other tests cover what the table leaves out: the same rules
 * evaluated at compile time, the program's own word, and nesting up to and far past the depth
 * limit. The last two go on to match words, to show that a declared type decides how they are
 * read.
 */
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

// A tree to declare and the verdict on it. The message is compared whole, so it fixes the command
// path, the rule's wording and the names quoted.
struct MistakeCase {
  std::string_view name;
  // Receives the root of a fresh definition named `tool`, which is why the expected messages begin
  // with that word.
  std::function<void(cmdline::Command&)> declare;
  std::string_view message;  // empty: the definition is sound
};

// These lists stand at namespace scope so that the lambdas can name them without a capture and
// they outlive the definitions built from them.
constexpr std::string_view unknown_conflict[] = {"nosuch"};
constexpr std::string_view known_conflict[] = {"a"};
// The first member exists and the second does not, so the message has to pick out the unknown one.
constexpr std::string_view unknown_member[] = {"a", "nosuch"};
// The members of the group in the sound case, where `version` is an ordinary argument.
constexpr std::string_view either[] = {"version", "count"};
constexpr std::string_view itself[] = {"a"};
constexpr std::string_view twice[] = {"a", "a"};

TEST(DeclarationCheck, FindsEachMistakeAndPassesSoundDefinitions) {
  // Apart from the first row, each tree breaks a rule. An argument given neither a long nor a
  // short name is a positional, which the rows on order rely on.
  const MistakeCase cases[] = {
      {"sound",
       [](cmdline::Command& root) {
         // The sound tree comes close to several mistakes below without making them, so a rule
         // drawn too wide would fail here.
         auto& sub = root.version("1").subcommand("go").alias("run");
         sub.arg("a").long_name("a").kind(cmdline::ArgKind::Flag);
         // The conflict names `a`, declared on the same command, which is where such ids are
         // looked up.
         sub.arg("b").long_name("b").kind(cmdline::ArgKind::Flag).conflicts_with(known_conflict);
         // The required positional stands before the list. Were it optional, the row `absent
         // positional not last` shows that it would be refused.
         sub.arg("first").required();
         sub.arg("rest").kind(cmdline::ArgKind::TrailingList);
         auto& stop = root.subcommand("stop");
         stop.arg("version").long_name("version");  // no version there
         // A positional with a default may be left out, which is allowed here because it is the
         // last one. Its default `3` also passes the type's check.
         stop.arg("count").value_type(cmdline::types::unsigned32).default_value("3");
         stop.group("either", either).exclusive();
       },
       ""},
      {"unknown conflict",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").conflicts_with(unknown_conflict);
       },
       "in 'tool': an argument conflicts with an id that is no argument of its command: 'a', "
       "'nosuch'"},
      {"unknown group member",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a");
         root.group("g", unknown_member);
       },
       "in 'tool': a group names an id that is no argument of its command: 'g', 'nosuch'"},
      {"same word",
       [](cmdline::Command& root) {
         // Declaring a word twice makes two subcommands instead of returning the first, so the
         // clash is left for the check to find.
         root.subcommand("go");
         root.subcommand("go");
       },
       "in 'tool': two subcommands share a word or alias: 'go'"},
      {"alias of a sibling",
       [](cmdline::Command& root) {
         root.subcommand("go");
         // Words and aliases share one set of names among siblings: an alias clashes with a plain
         // word as a second word would.
         root.subcommand("run").alias("go");
       },
       "in 'tool': two subcommands share a word or alias: 'go'"},
      {"word help", [](cmdline::Command& root) { root.subcommand("help"); },
       "in 'tool': a subcommand takes the word 'help', which is the built-in help's"},
      {"same long name, nested",
       [](cmdline::Command& root) {
         // The clash sits one level down, so the message must give the path `tool go` and not just
         // the root.
         auto& sub = root.subcommand("go");
         sub.arg("a").long_name("all");
         sub.arg("b").long_name("all");
       },
       "in 'tool go': an argument takes the long name of an earlier option: 'b', 'all'"},
      {"same short name",
       [](cmdline::Command& root) {
         root.arg("a").short_name('x');
         // The later argument is the one reported, together with the name it shares.
         root.arg("b").short_name('x');
       },
       "in 'tool': an argument takes the short name of an earlier option: 'b', 'x'"},
      {"same id",
       [](cmdline::Command& root) {
         root.arg("a");
         // One is a positional and the other an option, yet ids share a single space within a
         // command.
         root.arg("a").long_name("other");
       },
       "in 'tool': two arguments share an id: 'a'"},
      {"built-in help", [](cmdline::Command& root) { root.arg("h").short_name('h'); },
       "in 'tool': an argument takes a built-in option's name (--help, -h, --version, -V): 'h'"},
      {"built-in version where a version is set",
       [](cmdline::Command& root) { root.version("1").arg("v").long_name("version"); },
       "in 'tool': an argument takes a built-in option's name (--help, -h, --version, -V): 'v'"},
      {"required after optional",
       [](cmdline::Command& root) {
         // `first` could also be refused as an optional positional that is not the last one. The
         // message expected is the one about `second`, so the rule on required positionals has to
         // be reported ahead of that.
         root.arg("first");
         root.arg("second").required();
       },
       "in 'tool': a required positional follows an optional one: 'second'"},
      {"list not last",
       [](cmdline::Command& root) {
         // The list takes each word from its first one on, so no word could ever reach `after`.
         root.arg("rest").kind(cmdline::ArgKind::TrailingList);
         root.arg("after");
       },
       "in 'tool': a positional follows a trailing list: 'after'"},
      {"default on a flag",
       [](cmdline::Command& root) {
         root.arg("a").long_name("a").kind(cmdline::ArgKind::Flag).default_value("true");
       },
       "in 'tool': a flag has a default: 'a'"},
      {"conflict with itself",
       [](cmdline::Command& root) { root.arg("a").long_name("a").conflicts_with(itself); },
       "in 'tool': an argument conflicts with itself: 'a'"},
      {"member listed twice in an exclusive group",
       [](cmdline::Command& root) {
         // In an exclusive group a repeated member would stand beside itself as one of two that
         // exclude each other.
         root.arg("a").long_name("a");
         root.group("g", twice).exclusive();
       },
       "in 'tool': a group lists a member twice: 'g', 'a'"},
      {"short name dash", [](cmdline::Command& root) { root.arg("a").short_name('-'); },
       "in 'tool': an argument takes the short name '-', which would hide '--': 'a'"},
      {"short name a control character",
       [](cmdline::Command& root) { root.arg("a").short_name('\x01'); },
       "in 'tool': an argument's short name is a space, a control character or a byte outside "
       "ASCII: 'a'"},
      {"short name a space", [](cmdline::Command& root) { root.arg("a").short_name(' '); },
       "in 'tool': an argument's short name is a space, a control character or a byte outside "
       "ASCII: 'a'"},
      {"short name outside ASCII", [](cmdline::Command& root) { root.arg("a").short_name('\xe9'); },
       "in 'tool': an argument's short name is a space, a control character or a byte outside "
       "ASCII: 'a'"},
      {"long name with =", [](cmdline::Command& root) { root.arg("a").long_name("a=b"); },
       "in 'tool': an argument's long name begins with '-' or holds '=': 'a', 'a=b'"},
      {"long name starting with -", [](cmdline::Command& root) { root.arg("a").long_name("-a"); },
       "in 'tool': an argument's long name begins with '-' or holds '=': 'a', '-a'"},
      {"flag taking a value",
       [](cmdline::Command& root) {
         // The second call does not simply replace the first: having asked for both kinds is
         // itself the mistake.
         root.arg("a").long_name("a").kind(cmdline::ArgKind::Flag).kind(cmdline::ArgKind::Single);
       },
       "in 'tool': an argument is declared both a flag and taking a value: 'a'"},
      {"empty required group", [](cmdline::Command& root) { root.group("g").required(); },
       "in 'tool': a required group has no member: 'g'"},
      {"default refused by its type",
       [](cmdline::Command& root) {
         // A default has to pass the same type as a typed value, and `x` is no number.
         root.arg("n").long_name("n").value_type(cmdline::types::unsigned32).default_value("x");
       },
       "in 'tool': an argument's default is refused by its type or its check: 'n', 'x'"},
      {"absent positional not last",
       [](cmdline::Command& root) {
         // The default makes `first` optional, but a command line cannot leave it out and still
         // fill `rest`: the first free word always goes to `first`.
         root.arg("first").default_value("x");
         root.arg("rest").kind(cmdline::ArgKind::TrailingList);
       },
       "in 'tool': a positional may be left out but is not the last one, so a command line "
       "could not skip it: 'first'"},
      {"line break in an about",
       [](cmdline::Command& root) { root.subcommand("go").about("Go\nnow"); },
       "in 'tool go': a command's about holds a control character or line break: 'go'"},
      {"control character in a help",
       [](cmdline::Command& root) { root.arg("a").long_name("a").help("\x1b[31mred"); },
       "in 'tool': an argument's help holds a control character or line break: 'a'"},
      {"line break in a subcommand word", [](cmdline::Command& root) { root.subcommand("go\nrm"); },
       "in 'tool': a command word or alias holds a control character or line break: 'go\nrm'"},
  };
  for (const MistakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new definition for each row keeps one row's declarations out of the next.
    cmdline::Definition definition("tool");
    c.declare(definition.root());
    const auto error = cmdline::check_declarations(definition.root());
    // An empty message marks a sound tree. The text streamed below is evaluated only if the
    // expectation fails, and in that case there is an error to read it from.
    if (c.message.empty()) {
      EXPECT_FALSE(error) << error->message;
    } else {
      // Stops the test before the next line would read the message of an error that is not there.
      ASSERT_TRUE(error);
      EXPECT_EQ(error->message, c.message);
    }
  }
}

// The rules are constant expressions over a table: the same table gets the same answer where it
// is written as from check_declarations, whether a version is set being part of the input.
constexpr cmdline::Arg version_option[] = {{.id = "v", .long_name = "version"}};
// The last argument tells whether the command has a version. Without one, `--version` is free for
// an argument to take; with one, the same table breaks the built-in name rule.
static_assert(!cmdline::rules::check_command(version_option, {}, false));
static_assert(cmdline::rules::check_command(version_option, {}, true)->rule ==
              cmdline::rules::Rule::built_in_name);

// Runs the table of the assertions above through check_declarations, with the version now declared
// on the command itself.
TEST(DeclarationCheck, VersionOptionIsRefusedOnlyBesideAVersion) {
  for (const bool with_version : {false, true}) {
    SCOPED_TRACE(with_version);
    cmdline::Definition definition("tool");
    definition.root().args(version_option);
    if (with_version) {
      definition.root().version("1");
    }
    // One line covers both rounds: a mistake is expected exactly when a version was set.
    EXPECT_EQ(cmdline::check_declarations(definition.root()).has_value(), with_version);
  }
}

TEST(DeclarationCheck, RefusesALineBreakInTheProgramWord) {
  // The program word is the root's own command word, so it falls under the same rule as the word
  // of a subcommand.
  cmdline::Definition definition("tool\nrm -rf x");
  const auto error = cmdline::check_declarations(definition.root());
  ASSERT_TRUE(error);
  // The word is quoted twice, as the path and as the culprit, and its line break stands in the
  // message as it is.
  EXPECT_EQ(error->message,
            "in 'tool\nrm -rf x': a command word or alias holds a control character or line "
            "break: 'tool\nrm -rf x'");
}

// Past the documented depth a definition is refused, and walking it neither checks nor describes
// it by recursion: a deep one must not overflow the stack.
TEST(DeclarationCheck, RefusesNestingPastTheDepthLimit) {
  // A single chain of 100,000 subcommands, each the only child of the one above.
  cmdline::Definition definition("tool");
  cmdline::Command* command = &definition.root();
  for (int level = 0; level < 100'000; ++level) {
    // The call returns the new child, so the pointer moves down a level each time and ends at the
    // deepest command.
    command = &command->subcommand("a");
  }
  const auto error = cmdline::check_declarations(definition.root());
  ASSERT_TRUE(error);
  // The message names only the root, not the path down to where the limit was passed.
  EXPECT_EQ(error->message, "in 'tool': subcommands are nested deeper than " +
                                std::to_string(cmdline::max_command_depth) + " levels");
  // Help is asked of the deepest command, which has the whole chain above it.
  EXPECT_FALSE(cmdline::render_help(*command).empty());

  cmdline::Definition at_limit("tool");
  command = &at_limit.root();
  // Counting from 1 makes the root the first level: for a limit of 4, say, the loop would add 3
  // subcommands, giving 4 commands in the chain. A tree exactly at the limit is still sound.
  for (std::size_t level = 1; level < cmdline::max_command_depth; ++level) {
    command = &command->subcommand("a");
  }
  EXPECT_FALSE(cmdline::check_declarations(at_limit.root()));
}

// A flag's type alone makes a flag, which takes no word, as its kind alone does.
TEST(DeclarationCheck, FlagTypeAloneMakesAFlag) {
  cmdline::Definition definition("tool");
  // Only the value type says that this is a flag; no kind is declared.
  definition.root().arg("quiet").long_name("quiet").value_type(cmdline::types::flag);
  // Were `--quiet` to take a value, `word` would be that value and the line would match. As a flag
  // it leaves `word` over, and the command has no positional for it.
  constexpr std::string_view words[] = {"tool", "--quiet", "word"};
  // The result may point into the definition and the words, so both have to outlive it.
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
  // The first two words are numbers and only the third is not, so a check that stopped after the
  // first word of the list would let this line pass.
  constexpr std::string_view words[] = {"tool", "1", "2", "x3"};
  auto matched = cmdline::match(definition.root(), std::span<const std::string_view>(words),
                                definition.arena());
  ASSERT_FALSE(matched);
  EXPECT_EQ(matched.error().kind(), cmdline::ErrorKind::ValueValidation);
  // The argument is shown in its usage form: brackets because it may be left out, dots because it
  // takes several words, and its id because no value name is declared.
  EXPECT_EQ(matched.error().message(),
            "invalid value 'x3' for '[counts]...': expected a whole number (digits, with at "
            "most one leading '+')");
}

}  // namespace
