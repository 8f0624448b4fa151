// A positional list: every positional word from its first on, options and `--` still read as
// such among them (where a trailing list takes every word as it stands).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "small_grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

using namespace small_grammar;
using cmdline::ArgKind;

// `tool remove <NAME>... [--force]`, `tool copy <FROM> [TO]... [-n COUNT]`, `tool sum <N>...`.
void declare(cmdline::Command& root) {
  // Bound with auto& so that the arguments declared below go into the command that root holds.
  auto& remove = root.subcommand("remove").about("Remove notes");
  remove.arg("names")
      .value_name("NAME")
      .kind(ArgKind::PositionalList)
      .required()
      .help("The notes to remove");
  remove.arg("force").long_name("force").short_name('f').kind(ArgKind::Flag).help("Never ask");
  auto& copy = root.subcommand("copy");
  // "from" is required and "to" is not, so `copy a` matches with an empty list. The order matters
  // as well: a required positional after an optional one is a declaration mistake.
  copy.arg("from").value_name("FROM").required();
  copy.arg("to").value_name("TO").kind(ArgKind::PositionalList);
  copy.arg("count").long_name("count").short_name('n').value_type(cmdline::types::unsigned32);
  root.subcommand("sum")
      .arg("numbers")
      .value_name("N")
      .kind(ArgKind::PositionalList)
      .value_type(cmdline::types::unsigned32)
      .required();
}

// An option is picked out wherever it stands and the names around it keep their order: `a --force
// b` gives a and b with the flag set. The first `--` is dropped and ends the reading of options,
// so `a -- --force` gives two names and leaves the flag unset. A lone `-` and an empty word count
// as names.
TEST(PositionalList, TakesPositionalWordsWhileOptionsAndDoubleDashAreRead) {
  struct Case {
    Words args;
    std::vector<std::string> names;
    bool force;
  };
  const Case cases[] = {
      {{"remove", "a", "b", "--force"}, {"a", "b"}, true},
      {{"remove", "a", "--force", "b"}, {"a", "b"}, true},
      {{"remove", "-f", "a"}, {"a"}, true},
      {{"remove", "a", "--", "--force"}, {"a", "--force"}, false},
      // After `--` every word is a name, a second `--` too.
      {{"remove", "--", "-a", "--", "b"}, {"-a", "--", "b"}, false},
      {{"remove", "-", ""}, {"-", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    // ASSERT leaves the whole test at the first command line that does not match, before its
    // matches are read. The failure is rendered only in that case.
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    cmdline::Matches& remove = matched.leaf();
    EXPECT_EQ(texts_of(remove.take_all_values("names", cmdline::types::text)), c.names);
    EXPECT_EQ(remove.take_flag("force"), c.force);
  }
}

// The first positional word goes to "from" and the rest to the list, wherever the option stands.
// In `copy a b -n 2 c` the option takes the 2, which leaves b and c for the list.
TEST(PositionalList, FollowsAPositionalOfOneWordAndMayBeEmptyWhereNotRequired) {
  struct Case {
    Words args;
    std::vector<std::string> to;
    std::optional<std::uint32_t> count;
  };
  const Case cases[] = {
      {{"copy", "a"}, {}, std::nullopt},
      {{"copy", "a", "b", "-n", "2", "c"}, {"b", "c"}, 2},
      {{"copy", "-n2", "a", "b"}, {"b"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    cmdline::Matches& copy = matched.leaf();
    EXPECT_EQ(copy.take_text("from"), "a");
    const auto to = copy.take_all_values("to", cmdline::types::text);
    // For `copy a` the list is present but holds nothing. That differs from having no list at all,
    // which is what a second take returns below.
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(to->size(), c.to.size());
    EXPECT_EQ(texts_of(to), c.to);
    EXPECT_EQ(copy.take_unsigned32("count"), c.count);
    // Handed out once.
    EXPECT_FALSE(copy.take_all_values("to", cmdline::types::text).has_value());
  }
}

// A flag or a bare `--` adds no name, so a required list is still missing after either. Being a
// list does not make the options beside it repeatable: a second `--force` fails even with a name
// between the two.
TEST(PositionalList, FailsAsAnyArgumentWould) {
  struct Case {
    Words args;
    std::string outcome;
  };
  // `sum 1 2 x` fails on its third value, so the type is checked for each word of the list and not
  // just for the first.
  const Case cases[] = {
      {{"remove"}, "missing required argument"},
      {{"remove", "--force"}, "missing required argument"},
      {{"remove", "--"}, "missing required argument"},
      {{"remove", "a", "-x"}, "unknown argument"},
      {{"remove", "a", "--force", "b", "--force"}, "repeated argument"},
      {{"remove", "a", "b\xFF"}, "invalid UTF-8"},
      {{"sum", "x"}, "value validation"},
      {{"sum", "1", "2", "x"}, "value validation"},
      {{"sum", "1", "2", "3"}, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    EXPECT_EQ(Matched(declare, c.args).outcome(), c.outcome);
  }
}

// Words are numbered with "sum" as 1, so 7 is word 2. The `--` is word 3 and gives no value but
// keeps its number, which puts +8 at 4 and 9 at 5. The sign is accepted and +8 converts to 8.
TEST(PositionalList, EachValueKeepsItsNumberAndTheWordItCameFrom) {
  Matched matched(declare, {"sum", "7", "--", "+8", "9"});
  ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
  const auto numbers = matched.leaf().take_all_values("numbers", cmdline::types::unsigned32);
  ASSERT_TRUE(numbers.has_value());
  std::vector<std::uint64_t> converted;
  std::vector<std::uint32_t> words;
  for (const cmdline::Value value : *numbers) {
    converted.push_back(value.converted);
    // The source is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(value.source.has_value());
    words.push_back(value.source->word);
  }
  EXPECT_EQ(converted, (std::vector<std::uint64_t>{7, 8, 9}));
  EXPECT_EQ(words, (std::vector<std::uint32_t>{2, 4, 5}));
}

// The message shows the value name with dots, `<NAME>...`, and not "names", the key the argument
// was declared under. The `-f` is there to show that an option does not stand in for a name.
TEST(PositionalList, MissingOneIsNamedAsAList) {
  const Matched matched(declare, {"remove", "-f"});
  ASSERT_FALSE(matched.ok());
  EXPECT_EQ(matched.failure().message(),
            "the following required arguments were not provided:\n  <NAME>...");
}

// Help texts line up across both sections: the widest entry, `-f, --force`, has 11 characters, so
// with an indent of 2 and a gap of 2 each text starts after 15. The 9 characters of `<NAME>...`
// are therefore followed by 4 spaces.
TEST(PositionalList, HelpAndManualPageShowItAsAList) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  // Only the subcommand is rendered, yet its usage line begins with `tool`, the name given to the
  // definition.
  const cmdline::Command& remove = *definition.root().find_subcommand("remove");
  EXPECT_EQ(cmdline::render_help(remove),
            "Remove notes\n"
            "\n"
            "Usage: tool remove [OPTIONS] <NAME>...\n"
            "\n"
            "Arguments:\n"
            "  <NAME>...    The notes to remove\n"
            "\n"
            "Options:\n"
            "  -f, --force  Never ask\n"
            "  -h, --help   Print help\n");
  const std::string page = cmdline::render_manual_page(remove, {});
  // Just this passage is compared, so other parts of the page can change without failing the test.
  // The `.br` is the roff request for a line break.
  EXPECT_NE(page.find("The notes to remove\n.br\nRequired. Takes every remaining word that is not "
                      "an option.\n"),
            std::string::npos)
      << page;
}

// The index passed is that of the last word, the one being completed. An empty word after "a"
// still asks for a NAME, because the list can take more, while `--f` narrows the answer to the one
// option that fits.
TEST(PositionalList, CompletionOffersAValueOrTheOptionsAfterItsFirstWord) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  const std::vector<std::string_view> value_next = {"tool", "remove", "a", ""};
  const cmdline::CompletionAnswer value = cmdline::complete(
      definition.root(), std::span<const std::string_view>(value_next), value_next.size() - 1);
  EXPECT_EQ(value.value, cmdline::ValueCompletion::FreeText);
  EXPECT_EQ(value.value_name, "NAME");
  const std::vector<std::string_view> option_next = {"tool", "remove", "a", "--f"};
  const cmdline::CompletionAnswer option = cmdline::complete(
      definition.root(), std::span<const std::string_view>(option_next), option_next.size() - 1);
  // ASSERT rather than EXPECT, because words[0] is read next.
  ASSERT_EQ(option.words.size(), 1U);
  EXPECT_EQ(option.words[0].text, "--force");
}

// Each message names the argument that breaks the rule, which for a wrong order is the later of
// the two. An argument is optional unless required() is called.
TEST(PositionalList, IsTheLastPositionalAndHasNoOptionName) {
  struct Case {
    std::string_view name;
    Declare declare;
    std::string message;
  };
  const Case cases[] = {
      {"positional after it",
       [](cmdline::Command& root) {
         // Neither argument is required, so the order alone is the mistake.
         root.arg("names").kind(ArgKind::PositionalList);
         root.arg("last");
       },
       "in 'tool': a positional follows a positional list: 'last'"},
      {"after an optional positional",
       [](cmdline::Command& root) {
         // The list may stand last, but "first" is optional, so a required list after it is
         // refused.
         root.arg("first");
         root.arg("names").kind(ArgKind::PositionalList).required();
       },
       "in 'tool': a required positional follows an optional one: 'names'"},
      {"with an option name",
       [](cmdline::Command& root) {
         root.arg("names").long_name("name").kind(ArgKind::PositionalList);
       },
       "in 'tool': a positional list has an option name: 'names'"},
      {"after a trailing list",
       [](cmdline::Command& root) {
         root.arg("rest").kind(ArgKind::TrailingList);
         root.arg("names").kind(ArgKind::PositionalList);
       },
       "in 'tool': a positional follows a trailing list: 'names'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaration_mistake(c.declare), c.message);
  }
}

}  // namespace
