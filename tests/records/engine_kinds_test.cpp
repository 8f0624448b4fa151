// Fields of the kinds of argument the engine has beyond one value or a flag: a repeated option,
// a counted flag, an option with a bare value, a global option, a value from the environment,
// a positional list beside the trailing list, and a command's footer. Each is parsed and turned
// back into words that parse to the same record.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/records/command_line.hpp"
#include "vesk/records/parse_records.hpp"

namespace {

namespace records = vesk::records;
namespace cmdline = vesk::cmdline;
using namespace records::declare;

// The first enumerator is called automatic because auto is a keyword; when_words maps it to the
// word auto that users type.
enum class When { automatic, always, never };
constexpr records::ChoiceWord<When> when_words[] = {
    {"auto", When::automatic}, {"always", When::always}, {"never", When::never}};

enum class Sort { priority, progress, name };
// The order of this table is the order in which the help lists the possible values, which the last
// test compares.
constexpr records::ChoiceWord<Sort> sort_words[] = {
    {"priority", Sort::priority}, {"progress", Sort::progress}, {"name", Sort::name}};

}  // namespace

// The unnamed namespace is closed before this point because a specialisation has to be declared in
// a namespace that encloses its template. It also has to come before Commands and Notes, whose
// fields use the type.
template <>
struct vesk::records::ValueDescriptor<When> : vesk::records::ChoiceOf<When, when_words> {
  static constexpr std::string_view name = "when";
};
template <>
struct vesk::records::ValueDescriptor<Sort> : vesk::records::ChoiceOf<Sort, sort_words> {
  static constexpr std::string_view name = "sort";
};

namespace {

struct Commands {
  struct List {
    std::vector<std::uint32_t> ids;
    // The initialiser and the default_value declared below name the same word, so a List built in
    // code and one parsed without --sort agree.
    Sort sort = Sort::name;
    bool operator==(const List&) const = default;
    static constexpr auto declaration() {
      return command({.word = "list",
                      .name = "List",
                      .about = "List notes",
                      .footer = "Ids not given list every note."},
                     positional<"ids">(&List::ids),
                     option<"sort">(&List::sort, {.default_value = "name"}));
    }
  };
  // The words field is bound without trailing = false, so from its first word on it takes what
  // follows, dashes included. Compare names in Tag, which turns that off.
  struct Add {
    std::string title;
    records::TextList words;
    bool operator==(const Add&) const = default;
    static constexpr auto declaration() {
      return command({"add", "Add", "Add a note"}, positional<"title">(&Add::title),
                     positional<"words">(&Add::words));
    }
  };
  // Differs from List in required = true: a line without ids is refused here, while List accepts
  // one and holds an empty list.
  struct Drop {
    std::vector<std::uint32_t> ids;
    bool operator==(const Drop&) const = default;
    static constexpr auto declaration() {
      return command({"drop", "Drop", "Drop notes"},
                     positional<"ids">(&Drop::ids, {.value_name = "ID", .required = true}));
    }
  };
  struct Tag {
    std::vector<std::string> names;
    bool force = false;
    bool operator==(const Tag&) const = default;
    static constexpr auto declaration() {
      return command({"tag", "Tag", "Tag notes"},
                     positional<"names">(&Tag::names, {.trailing = false}),
                     option<"force">(&Tag::force));
    }
  };
  using Variant = std::variant<Add, List, Drop, Tag>;
  // A default-constructed value holds the first alternative, Add, which has no default member
  // initialisers. Comparison looks at the alternative held before it looks at the fields.
  Variant value;
  bool operator==(const Commands&) const = default;
};

struct Notes {
  records::Count verbose;
  // Optional, so that an option not given (None) stays distinct from an explicit auto. Paging has
  // no such state, which is why --paging=auto appears in the words given back even when nobody
  // typed it.
  std::optional<When> color;
  When paging = When::automatic;
  std::vector<std::string> tag;
  // The range check is applied to the single values, not to the list: 5 and 1 pass, and a 9 after
  // an accepted 2 refuses the line.
  std::vector<std::uint32_t> level;
  std::optional<Commands> command;
  bool operator==(const Notes&) const = default;
  static constexpr auto declaration() {
    // The options marked global, verbose and color, may also follow the subcommand; they are still
    // stored here, and are given back before the subcommand's word.
    return program(
        {.word = "notes", .name = "Notes", .about = "Keeps notes", .footer = "See also: todo(1)."},
        option<"verbose">(&Notes::verbose, {.short_name = 'v', .global = true}),
        option<"color">(&Notes::color,
                        {.bare_value = "always", .environment = "NOTES_COLOR", .global = true}),
        option<"paging">(&Notes::paging, {.default_value = "auto", .bare_value = "always"}),
        option<"tag">(&Notes::tag, {.short_name = 't'}),
        option<"level">(&Notes::level, {.check = records::range<1, 5>}),
        subcommands<"command">(&Notes::command));
  }
};

using Words = std::vector<std::string_view>;
using Variables = std::map<std::string, std::string, std::less<>>;

// Parses a whole line, the program's word included. With null variables the options keep their
// default environment, which has no lookup.
cmdline::Result<Notes> parse(const Words& words, const Variables* variables = nullptr) {
  cmdline::MatchOptions options;
  if (variables != nullptr) {
    // The reader captures nothing, so the map travels beside it as an untyped pointer. The map has
    // to outlive the parse, and the cast inside must name the type stored in context.
    options.environment = {
        .read = [](const void* context, std::string_view name) -> std::optional<std::string_view> {
          const auto& all = *static_cast<const Variables*>(context);
          // The transparent comparator std::less<> lets find take a string_view without building a
          // string for it.
          const auto found = all.find(name);
          // The view handed back points into the map's own string. Naming the optional type in one
          // arm gives the conditional a common type with nullopt.
          return found == all.end() ? std::nullopt : std::optional<std::string_view>(found->second);
        },
        .context = variables};
  }
  return records::parse_records<Notes>(cmdline::WordList(std::span<const std::string_view>(words)),
                                       options);
}

std::vector<std::string> words_of(const Notes& notes) {
  return records::to_command_line(notes).value();
}

// The two word lists differ on purpose: words is what a user types, words_again the regular form,
// with long names, defaults spelled out and options ahead of positionals.
struct Case {
  Words words;
  std::string_view text_form;
  std::vector<std::string> words_again;
};

// Parses each case, compares its text form and the words it is given back as, and parses those
// words to the same record.
void expect_round_trips(const Case& c, const Variables* variables = nullptr) {
  // Adds the expected text form to failure messages, which tells the cases of a loop apart.
  SCOPED_TRACE(c.text_form);
  const auto parsed = parse(c.words, variables);
  // A failed ASSERT returns from this helper alone, so the loop in the calling test goes on to its
  // next case.
  ASSERT_TRUE(parsed) << parsed.error().rendered();
  EXPECT_EQ(records::to_text_form(parsed.value()), c.text_form);
  const std::vector<std::string> words = words_of(parsed.value());
  EXPECT_EQ(words, c.words_again);
  // These views point into words, which therefore has to stay alive and unchanged until the second
  // parse is done.
  const Words views(words.begin(), words.end());
  // The second parse gets no variables, even when the first had them: a value that came from the
  // environment must be carried by the words themselves, as --color=never is.
  const auto again = parse(views);
  ASSERT_TRUE(again) << again.error().rendered();
  EXPECT_EQ(again.value(), parsed.value());
}

TEST(EngineKinds, RepeatedOptionKeepsEveryValueInOrder) {
  // The word --tag= gives an empty text, which counts as a third value and is not dropped. The
  // short -t comes back under its long name, in its old place between the others.
  const Case cases[] = {
      {{"notes", "--tag", "b", "-t", "a", "--tag=", "list"},
       "Notes { verbose: 0, color: None, paging: auto, tag: [\"b\", \"a\", \"\"], level: [], "
       "command: Some(List { ids: [], sort: name }) }",
       {"notes", "--paging=auto", "--tag=b", "--tag=a", "--tag=", "list", "--sort=name"}},
      {{"notes", "--level", "5", "--level=1", "list"},
       "Notes { verbose: 0, color: None, paging: auto, tag: [], level: [5, 1], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--paging=auto", "--level=5", "--level=1", "list", "--sort=name"}},
  };
  for (const Case& c : cases) {
    expect_round_trips(c);
  }
  // Each value is checked as its field says.
  const auto refused = parse({"notes", "--level", "2", "--level", "9", "list"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind(), cmdline::ErrorKind::ValueValidation);
}

TEST(EngineKinds, CountedFlagCountsEveryTimeAtAnyLevel) {
  // In the second case -vv counts two, and --verbose and -v after the subcommand add two more. The
  // sum of 4 comes back as four long flags at the program's level.
  const Case cases[] = {
      {{"notes", "list"},
       "Notes { verbose: 0, color: None, paging: auto, tag: [], level: [], command: Some(List { "
       "ids: [], sort: name }) }",
       {"notes", "--paging=auto", "list", "--sort=name"}},
      {{"notes", "-vv", "list", "--verbose", "-v"},
       "Notes { verbose: 4, color: None, paging: auto, tag: [], level: [], command: Some(List { "
       "ids: [], sort: name }) }",
       {"notes", "--verbose", "--verbose", "--verbose", "--verbose", "--paging=auto", "list",
        "--sort=name"}},
  };
  for (const Case& c : cases) {
    expect_round_trips(c);
  }
}

TEST(EngineKinds, BareValueIsGivenBackBareAndAnyOtherInTheSameWord) {
  // A value equal to the bare one is given back without it: --color for always. Others need the
  // equals sign, since in --color never the second word would be read separately.
  const Case cases[] = {
      {{"notes", "--color", "list"},
       "Notes { verbose: 0, color: Some(always), paging: auto, tag: [], level: [], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--color", "--paging=auto", "list", "--sort=name"}},
      {{"notes", "--color=never", "--paging", "list"},
       "Notes { verbose: 0, color: Some(never), paging: always, tag: [], level: [], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--color=never", "--paging", "list", "--sort=name"}},
      // Global: given after the subcommand, kept at the program's level.
      {{"notes", "list", "--color=auto"},
       "Notes { verbose: 0, color: Some(auto), paging: auto, tag: [], level: [], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--color=auto", "--paging=auto", "list", "--sort=name"}},
  };
  for (const Case& c : cases) {
    expect_round_trips(c);
  }
  // Given bare, the option takes no value from the next word.
  const auto bare = parse({"notes", "--paging", "never"});
  ASSERT_FALSE(bare);
  // The word after the bare --paging is thus looked up as a subcommand, and Commands has none
  // called never.
  EXPECT_EQ(bare.error().kind(), cmdline::ErrorKind::InvalidSubcommand);
}

TEST(EngineKinds, EnvironmentStandsInOnlyWhereTheOptionIsNotGiven) {
  // The variable fills color in the first case, where the line has no --color. In the second the
  // bare --color wins with always, although the variable says otherwise.
  const Variables variables{{"NOTES_COLOR", "never"}};
  const Case cases[] = {
      {{"notes", "list"},
       "Notes { verbose: 0, color: Some(never), paging: auto, tag: [], level: [], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--color=never", "--paging=auto", "list", "--sort=name"}},
      {{"notes", "list", "--color"},
       "Notes { verbose: 0, color: Some(always), paging: auto, tag: [], level: [], command: "
       "Some(List { ids: [], sort: name }) }",
       {"notes", "--color", "--paging=auto", "list", "--sort=name"}},
  };
  for (const Case& c : cases) {
    expect_round_trips(c, &variables);
  }
  // Without a lookup, as parse_records is called by default, the environment is not read.
  const auto unread = parse({"notes", "list"});
  ASSERT_TRUE(unread);
  EXPECT_FALSE(unread.value().color.has_value());
  // Empty options are the defaults, whichever overload they could name; render options alone
  // still reach the render overload.
  const std::string_view list_words[] = {"notes", "list"};
  const cmdline::WordList list_line{std::span<const std::string_view>(list_words)};
  EXPECT_EQ(records::parse_records<Notes>(list_line, {}).value(), unread.value());
  EXPECT_EQ(records::parse_records<Notes>(list_line, {.width = 80}).value(), unread.value());
  // A value from the environment passes through the same table of words as one that was typed, so
  // a misspelt one fails the parse and gets the same kind of tip.
  const Variables refused{{"NOTES_COLOR", "nevr"}};
  const auto failed = parse({"notes", "list"}, &refused);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().tip(), "a similar value exists: 'never'");
}

TEST(EngineKinds, PositionalListReadsOptionsAmongItsWordsWhileTheTrailingListTakesThem) {
  // The ids 3 and 1 are gathered from both sides of --sort. In the add case the second -- is
  // itself a word of the list, and the words given back put a -- of their own before the title so
  // that -v stays a word. In the tag case the -- typed is a separator and is left out of names,
  // while --c after it is kept.
  const Case cases[] = {
      {{"notes", "list", "3", "--sort", "priority", "1", "-v"},
       "Notes { verbose: 1, color: None, paging: auto, tag: [], level: [], command: Some(List { "
       "ids: [3, 1], sort: priority }) }",
       {"notes", "--verbose", "--paging=auto", "list", "--sort=priority", "3", "1"}},
      // From its first word on, every word is the trailing list's.
      {{"notes", "add", "groceries", "milk", "-v", "--", "eggs"},
       "Notes { verbose: 0, color: None, paging: auto, tag: [], level: [], command: Some(Add { "
       "title: \"groceries\", words: [\"milk\", \"-v\", \"--\", \"eggs\"] }) }",
       {"notes", "--paging=auto", "add", "--", "groceries", "milk", "-v", "--", "eggs"}},
      // A list of texts declared not trailing reads options among its words, and `--` ends them.
      {{"notes", "tag", "a", "-v", "b", "--force", "--", "--c"},
       "Notes { verbose: 1, color: None, paging: auto, tag: [], level: [], command: Some(Tag { "
       "names: [\"a\", \"b\", \"--c\"], force: true }) }",
       {"notes", "--verbose", "--paging=auto", "tag", "--force", "--", "a", "b", "--c"}},
  };
  for (const Case& c : cases) {
    expect_round_trips(c);
  }
}

TEST(EngineKinds, RequiredPositionalListNeedsAWordAndShowsItsValueName) {
  expect_round_trips(
      {{"notes", "drop", "2", "-v", "1"},
       "Notes { verbose: 1, color: None, paging: auto, tag: [], level: [], command: Some(Drop { "
       "ids: [2, 1] }) }",
       {"notes", "--verbose", "--paging=auto", "drop", "2", "1"}});
  // The -v is read as the global flag and does not count as a word of the list, so ids is still
  // empty.
  const auto missing = parse({"notes", "drop", "-v"});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), cmdline::ErrorKind::MissingRequiredArgument);
  // The name shown is the declared value_name, not one made from the id ids. The angle brackets
  // show that a value is required.
  EXPECT_NE(missing.error().rendered().find("\n  <ID>...\n"), std::string::npos)
      << missing.error().rendered();
}

TEST(EngineKinds, HelpShowsTheFooterAndTheWordsOfAChoice) {
  // A request for help comes back as a failure whose rendered text is the help itself, so there is
  // no record to look at.
  const auto help = parse({"notes", "list", "--help"});
  ASSERT_FALSE(help);
  const std::string& shown = help.error().rendered();
  EXPECT_NE(shown.find("[possible values: priority, progress, name] [default: name]\n"),
            std::string::npos)
      << shown;
  // Comparing the end of the text shows that the footer is the last thing printed, after the
  // options.
  EXPECT_TRUE(shown.ends_with("\nIds not given list every note.\n")) << shown;
  const auto top = parse({"notes", "--help"});
  ASSERT_FALSE(top);
  EXPECT_TRUE(top.error().rendered().ends_with("\nSee also: todo(1).\n")) << top.error().rendered();
}

}  // namespace
