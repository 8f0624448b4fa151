// The two kinds of option that may be given more than once: a repeated option, whose values are
// kept in order, and a counted flag.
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

// `tool [-v]... [-t TAG]... [--label TEXT]... [--limit N]... [-o FILE] [-q] [WORD]`
void declare(cmdline::Command& root) {
  // The string passed to arg() is the key by which the tests take the value. The names typed on
  // the command line are set separately.
  root.arg("verbose")
      .long_name("verbose")
      .short_name('v')
      .kind(ArgKind::Counted)
      .help("Say more, once more each time");
  root.arg("tag")
      .long_name("tag")
      .short_name('t')
      .value_name("TAG")
      .kind(ArgKind::Repeated)
      .help("File under a tag");
  // "label" has no short name. It is a second repeated option beside "tag", so that a test can
  // check that their values do not mix.
  root.arg("label").long_name("label").value_name("TEXT").kind(ArgKind::Repeated);
  root.arg("limit")
      .long_name("limit")
      .value_name("N")
      .kind(ArgKind::Repeated)
      .value_type(cmdline::types::unsigned32);
  // "out" and "quiet" are an ordinary option and an ordinary flag, for contrast: giving either
  // twice is an error.
  root.arg("out").long_name("out").short_name('o').value_name("FILE");
  root.arg("quiet").long_name("quiet").short_name('q').kind(ArgKind::Flag);
  root.arg("word").value_name("WORD");
}

// All spellings of one option feed the same list in the order given. In `--tag=a -tb -t=c -qt d`
// the `=` is not part of the value, and `-qt` sets the flag q before t takes the next word, so the
// tags are a, b, c and d. An empty value is kept, whether it comes as its own word or after
// `--tag=`.
TEST(RepeatedOption, KeepsEveryValueInOrderInEveryForm) {
  struct Case {
    Words args;
    std::vector<std::string> tags;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{"--tag", "a"}, {"a"}, {}},
      {{"--tag", "a", "--tag", "b"}, {"a", "b"}, {}},
      {{"-t", "a", "-t", "b"}, {"a", "b"}, {}},
      {{"--tag=a", "-tb", "-t=c", "-qt", "d"}, {"a", "b", "c", "d"}, {}},
      // Two repeated options given in turns keep their values apart.
      {{"--tag", "a", "--label", "x", "w", "--tag", "b", "--label=y", "--tag=c"},
       {"a", "b", "c"},
       {"x", "y"}},
      {{"--tag", "", "--tag="}, {"", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    EXPECT_EQ(texts_of(matched.top().take_all_values("tag", cmdline::types::text)), c.tags);
    EXPECT_EQ(texts_of(matched.top().take_all_values("label", cmdline::types::text)), c.labels);
  }
}

// A source is a word number and an offset into that word. With the first `--limit` as word 1, the
// 3 is word 2 at offset 0. The 4 comes from word 4, `--limit=+4`, at offset 8, just past the 8
// characters of `--limit=`.
TEST(RepeatedOption, EachValueIsCheckedAndKeepsWhereItCameFrom) {
  Matched matched(declare, {"--limit", "3", "-q", "--limit=+4"});
  ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
  const auto limits = matched.top().take_all_values("limit", cmdline::types::unsigned32);
  ASSERT_TRUE(limits.has_value());
  std::vector<std::uint64_t> numbers;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sources;
  for (const cmdline::Value value : *limits) {
    numbers.push_back(value.converted);
    ASSERT_TRUE(value.source.has_value());
    sources.emplace_back(value.source->word, value.source->offset);
  }
  EXPECT_EQ(numbers, (std::vector<std::uint64_t>{3, 4}));
  EXPECT_EQ(sources, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 0}, {4, 8}}));
  // The values are handed out once, so a second take finds none.
  EXPECT_FALSE(matched.top().take_all_values("limit", cmdline::types::unsigned32).has_value());
}

// Every v counts, inside a cluster or alone: `-vqv --verbose w -v` gives 2 + 1 + 1 = 4. In `-vt x
// -v` the x is the value of t, so the count is 2.
TEST(CountedFlag, CountsEveryTimeInEveryForm) {
  struct Case {
    Words args;
    std::uint32_t count;
  };
  const Case cases[] = {
      {{}, 0},
      {{"-v"}, 1},
      {{"-vvv"}, 3},
      {{"-v", "-v"}, 2},
      {{"--verbose", "-v"}, 2},
      {{"-vqv", "--verbose", "w", "-v"}, 4},
      {{"-vt", "x", "-v"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    EXPECT_EQ(matched.top().take_count("verbose"), c.count);
    // A flag that was not given counts as 0, so nullopt can only mean here that the count was
    // already taken.
    EXPECT_EQ(matched.top().take_count("verbose"), std::nullopt);
  }
}

// The second q in the cluster `-qvq` is refused although the v between them could repeat. A
// repeated option needs a value each time, and `-v` after `--tag` is not taken as one. A counted
// flag accepts no number, so `-v=2` fails.
TEST(RepeatingOptions, OnlyTheseTwoKindsMayBeGivenAgain) {
  struct Case {
    Words args;
    std::string outcome;
  };
  const Case cases[] = {
      {{"-o", "a", "-o", "b"}, "repeated argument"},
      {{"-qvq"}, "repeated argument"},
      {{"--tag"}, "missing value"},
      {{"--tag", "a", "--tag"}, "missing value"},
      {{"--tag", "a", "--tag", "-v"}, "missing value"},
      {{"--verbose=2"}, "unexpected value for a flag"},
      {{"-v", "-v=2"}, "unexpected value for a flag"},
      {{"--limit", "1", "--limit", "x"}, "value validation"},
      {{"--label", "ok", "--label", "\xFF"}, "invalid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    EXPECT_EQ(Matched(declare, c.args).outcome(), c.outcome);
  }
}

// Help puts dots after the counted flag but leaves `--tag <TAG>` unmarked, so only the manual page
// says that a repeated option may be given again. Both help texts start after 22 characters: 2 +
// 16 + 4 for `-v, --verbose...` and 2 + 15 + 5 for `-t, --tag <TAG>`.
TEST(RepeatingOptions, HelpMarksTheCountedFlagAndTheManualPageSaysBothRepeat) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  const std::string help = cmdline::render_help(definition.root());
  EXPECT_NE(help.find("  -v, --verbose...    Say more, once more each time\n"), std::string::npos)
      << help;
  EXPECT_NE(help.find("  -t, --tag <TAG>     File under a tag\n"), std::string::npos) << help;
  const std::string page = cmdline::render_manual_page(definition.root(), {});
  EXPECT_NE(page.find("File under a tag\n.br\nMay be given more than once; each value is kept.\n"),
            std::string::npos)
      << page;
  // In roff `\fB` starts bold, `\fR` returns to roman and `\-` is a minus sign. The dots come
  // after `\fR` and so are not bold.
  EXPECT_NE(page.find("\\fB\\-v\\fR, \\fB\\-\\-verbose\\fR...\nSay more, once more each time\n.br\n"
                      "May be given more than once; each time is counted.\n"),
            std::string::npos)
      << page;
}

// The word being completed is the lone `-`. Having been given, `-o` removes both of its names from
// the offer, while `-v` and `--tag` stay. The expected order is that of the declarations, short
// name before long, with help at the end.
TEST(RepeatingOptions, CompletionOffersThemAgainButNotAnOptionAlreadyGiven) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  const std::vector<std::string_view> words = {"tool", "-v", "--tag", "a", "-o", "f", "-"};
  const cmdline::CompletionAnswer answer = cmdline::complete(
      definition.root(), std::span<const std::string_view>(words), words.size() - 1);
  std::vector<std::string> offered;
  for (const cmdline::CompletionWord& word : answer.words) {
    offered.push_back(word.text);
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"-v", "--verbose", "-t", "--tag", "--label",
                                               "--limit", "-q", "--quiet", "-h", "--help"}));
}

// An empty message means that the declaration is accepted. A counted argument follows the rules of
// a flag: no default and no type that takes a value, though naming the flag type outright is
// allowed. A repeated option may have a default.
TEST(RepeatingOptions, AreOptionsWithoutADefaultForTheCount) {
  struct Case {
    std::string_view name;
    Declare declare;
    std::string message;
  };
  const Case cases[] = {
      {"repeated positional",
       [](cmdline::Command& root) { root.arg("tags").kind(ArgKind::Repeated); },
       "in 'tool': an argument is repeated or counted, as only an option can be, but has no "
       "option name: 'tags'"},
      {"counted positional",
       [](cmdline::Command& root) { root.arg("level").kind(ArgKind::Counted); },
       "in 'tool': an argument is repeated or counted, as only an option can be, but has no "
       "option name: 'level'"},
      {"counted with a default",
       [](cmdline::Command& root) {
         root.arg("v").short_name('v').kind(ArgKind::Counted).default_value("2");
       },
       "in 'tool': a flag has a default: 'v'"},
      {"counted of a type that takes a value",
       [](cmdline::Command& root) {
         root.arg("v").short_name('v').kind(ArgKind::Counted).value_type(cmdline::types::text);
       },
       "in 'tool': an argument is declared both a flag and taking a value: 'v'"},
      {"counted, then the flag type",
       [](cmdline::Command& root) {
         root.arg("v").short_name('v').kind(ArgKind::Counted).value_type(cmdline::types::flag);
       },
       ""},
      {"repeated with a default",
       [](cmdline::Command& root) {
         root.arg("tag").long_name("tag").kind(ArgKind::Repeated).default_value("none");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaration_mistake(c.declare), c.message);
  }
}

// A repeated option's default is its one value where it is not given.
TEST(RepeatedOption, DefaultIsItsOnlyValueWhereNotGiven) {
  const Declare with_default = [](cmdline::Command& root) {
    root.arg("tag").long_name("tag").kind(ArgKind::Repeated).default_value("none");
  };
  // The default is used only when the option is absent. With two tags given the result is a and b,
  // without "none" in front.
  for (const auto& [args, tags] : std::vector<std::pair<Words, std::vector<std::string>>>{
           {{}, {"none"}}, {{"--tag", "a", "--tag", "b"}, {"a", "b"}}}) {
    SCOPED_TRACE(shown(args));
    Matched matched(with_default, args);
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    const auto values = matched.top().take_all_values("tag", cmdline::types::text);
    EXPECT_EQ(texts_of(values), tags);
    // A value from the command line has a source and a default has none, so a source is expected
    // exactly when there are arguments. Comparing begin() with end() first keeps an empty list
    // from being dereferenced.
    EXPECT_EQ(values->begin() != values->end() && (*values->begin()).source.has_value(),
              !args.empty());
  }
}

}  // namespace
