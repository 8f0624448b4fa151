#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace cmdline = vesk::cmdline;

namespace {

using cmdline::ArgKind;
using cmdline::ErrorKind;
using Words = std::vector<std::string>;
// Subcommand words leading from the root to a command.
using Path = std::vector<std::string_view>;

// One of each thing the engine treats differently: aliases, a hidden command, nested
// subcommands, every value type, defaults, a conflict, both kinds of restricting group and a
// trailing list.
void build_grammar(cmdline::Definition& def) {
  auto& root = def.root()
                   .about("Keep short notes and send them on")
                   .version("1.2.3")
                   .help_on_empty()
                   .subcommand_required();
  root.arg("quiet")
      .long_name("quiet")
      .short_name('q')
      .kind(ArgKind::Flag)
      .value_type(cmdline::types::flag)
      .help("Print nothing but errors");

  auto& send = root.subcommand("send").about("Send a note to someone").alias("deliver");
  static constexpr std::string_view send_members[] = {"target", "from"};
  send.group("Send", send_members);
  send.arg("target").value_name("TARGET").required().help("Who receives the note");
  send.arg("from").value_name("FROM").help("Who the note is from");
  send.arg("timeout")
      .long_name("timeout")
      .short_name('t')
      .value_name("TIMEOUT")
      .value_type(cmdline::types::unsigned64)
      .default_value("500")
      .help("Milliseconds to wait for delivery");
  send.arg("retries")
      .long_name("retries")
      .value_name("COUNT")
      .value_type(cmdline::types::unsigned32)
      .help("How often to try again");
  send.arg("subject").long_name("subject").short_name('m').value_name("TEXT").help(
      "The subject line");
  send.arg("out")
      .long_name("out")
      .short_name('o')
      .value_name("FILE")
      .value_type(cmdline::types::path)
      .help("Write a receipt to this file");
  send.arg("urgent")
      .long_name("urgent")
      .short_name('u')
      .kind(ArgKind::Flag)
      .help("Mark the note as urgent");
  // Declared on one side only: the engine must treat the conflict as symmetric.
  static constexpr std::string_view now_conflicts[] = {"timeout"};
  send.arg("now")
      .long_name("now")
      .kind(ArgKind::Flag)
      .conflicts_with(now_conflicts)
      .help("Send at once instead of waiting");

  auto& list = root.subcommand("list").about("List stored notes");
  const auto flag = [&list](std::string_view id, char letter, std::string_view help) {
    list.arg(id).long_name(id).short_name(letter).kind(ArgKind::Flag).help(help);
  };
  flag("all", 'a', "Include archived notes");
  flag("mine", 0, "Only notes you wrote");
  flag("long", 'l', "One note per line, with details");
  flag("brief", 'b', "Titles only");
  static constexpr std::string_view scope_members[] = {"all", "mine"};
  static constexpr std::string_view format_members[] = {"long", "brief"};
  list.group("scope", scope_members).exclusive();
  list.group("format", format_members).required();

  auto& notes = root.subcommand("notes").about("Work with stored notes").help_on_empty();
  auto& add = notes.subcommand("add").about("Add a note");
  add.arg("title").value_name("TITLE").required().help("First line of the note");
  add.arg("body")
      .value_name("WORDS")
      .kind(ArgKind::TrailingList)
      .help("The rest of the note, word by word");
  add.arg("tag").long_name("tag").short_name('g').value_name("TAG").help(
      "File the note under a tag");
  add.arg("priority")
      .long_name("priority")
      .value_name("LEVEL")
      .value_type(cmdline::types::unsigned32)
      .default_value("3")
      .help("How high the note sits in lists");
  add.arg("pin")
      .long_name("pin")
      .kind(ArgKind::Flag)
      .value_type(cmdline::types::flag)
      .help("Keep the note at the top");
  auto& drop = notes.subcommand("drop").about("Delete a note").alias("rm");
  drop.arg("id")
      .value_name("ID")
      .value_type(cmdline::types::unsigned64)
      .required()
      .help("Number of the note");
  drop.arg("reason").long_name("reason").value_name("TEXT").required().help("Why the note goes");

  auto& dump = root.subcommand("dump").about("Write the raw store to a file").hidden();
  dump.arg("dest")
      .value_name("DEST")
      .value_type(cmdline::types::path)
      .default_value("store.dump")
      .help("Where to write");
  dump.arg("raw")
      .long_name("raw")
      .kind(ArgKind::Flag)
      .value_type(cmdline::types::flag)
      .help("Leave out the header");
}

// A fresh grammar matched against `tool` followed by the given words. The result points into
// both the definition and the words, so all three live together.
class Parse {
 public:
  explicit Parse(const Words& args) {
    build_grammar(def_);
    words_.emplace_back("tool");
    words_.insert(words_.end(), args.begin(), args.end());
    // The word list is a temporary on purpose: that is how callers hand words over.
    result_.emplace(
        cmdline::match(def_.root(), std::span<const std::string>(words_), def_.arena()));
  }
  Parse(const Parse&) = delete;
  Parse& operator=(const Parse&) = delete;

  bool ok() const { return result_->has_value(); }
  const cmdline::Failure& failure() const { return result_->error(); }
  cmdline::Matches& top() { return *result_->value(); }
  // The deepest matched level; hands out every level on the way down.
  cmdline::Matches& leaf() {
    cmdline::Matches* level = &top();
    while (cmdline::Matches* sub = level->take_subcommand()) {
      level = sub;
    }
    return *level;
  }
  const cmdline::Command& command(const Path& path) const {
    const cmdline::Command* at = &def_.root();
    for (const std::string_view word : path) {
      at = at->find_subcommand(word);
    }
    return *at;
  }

 private:
  cmdline::Definition def_{"tool"};
  Words words_;
  std::optional<cmdline::Result<cmdline::Matches*>> result_;
};

std::string shown(const Words& args) {
  std::string out = "tool";
  for (const std::string& word : args) {
    out += " [" + word + "]";
  }
  return out;
}

::testing::AssertionResult matched(const Parse& parse) {
  if (parse.ok()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "failed with " << cmdline::error_kind_name(parse.failure().kind()) << ":\n"
         << parse.failure().rendered();
}

::testing::AssertionResult fails_with(const Parse& parse, ErrorKind kind) {
  if (parse.ok()) {
    return ::testing::AssertionFailure() << "matched; expected " << cmdline::error_kind_name(kind);
  }
  if (parse.failure().kind() != kind) {
    return ::testing::AssertionFailure()
           << "failed with " << cmdline::error_kind_name(parse.failure().kind()) << ", expected "
           << cmdline::error_kind_name(kind) << ":\n"
           << parse.failure().rendered();
  }
  return ::testing::AssertionSuccess();
}

struct OutcomeCase {
  Words args;
  std::optional<ErrorKind> kind;  // nothing: the words match
};

void expect_outcomes(const std::vector<OutcomeCase>& cases) {
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    EXPECT_TRUE(c.kind ? fails_with(parse, *c.kind) : matched(parse));
  }
}

// The tip line of a rendered failure, or nothing when it has none.
std::string tip_of(std::string_view rendered) {
  constexpr std::string_view marker = "\n  tip: ";
  const std::size_t at = rendered.find(marker);
  if (at == std::string_view::npos) {
    return {};
  }
  const std::size_t begin = at + marker.size();
  return std::string(rendered.substr(begin, rendered.find('\n', begin) - begin));
}

// The first table is kept as it is; a later table or a single declaration copies what came
// before into the arena, where the rest is added in order.
TEST(Declaring, LaterTablesAndSingleDeclarationsFollowTheFirstTable) {
  static constexpr cmdline::Arg first_args[] = {{.id = "a"}, {.id = "b"}};
  static constexpr cmdline::Arg more_args[] = {{.id = "d"}, {.id = "e"}, {.id = "f"}};
  static constexpr cmdline::Group first_groups[] = {{.name = "one"}};
  static constexpr cmdline::Group more_groups[] = {{.name = "three"}};
  cmdline::Definition definition("tool");
  cmdline::Command& root = definition.root();
  root.args(first_args).groups(first_groups);
  EXPECT_EQ(root.args().data(), first_args);
  root.arg("c");
  root.group("two");
  root.args(more_args).groups(more_groups);
  std::vector<std::string_view> ids;
  for (const cmdline::Arg& arg : root.args()) {
    ids.push_back(arg.id);
  }
  EXPECT_EQ(ids, (std::vector<std::string_view>{"a", "b", "c", "d", "e", "f"}));
  std::vector<std::string_view> names;
  for (const cmdline::Group& group : root.groups()) {
    names.push_back(group.name);
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{"one", "two", "three"}));
}

TEST(Options, StandAnywhereAfterTheirCommandInEveryForm) {
  struct Case {
    Words args;
    std::string target;
    std::optional<std::string> from;
    std::uint64_t timeout;
  };
  const std::vector<Case> cases = {
      {{"send", "--timeout", "7", "bob"}, "bob", std::nullopt, 7},
      {{"send", "bob", "--timeout", "7", "ann"}, "bob", "ann", 7},
      {{"send", "bob", "ann", "--timeout=7"}, "bob", "ann", 7},
      {{"send", "-t", "7", "bob"}, "bob", std::nullopt, 7},
      {{"send", "bob", "-t7", "ann"}, "bob", "ann", 7},
      {{"send", "bob", "ann", "-t=7"}, "bob", "ann", 7},
      {{"send", "-ut7", "bob"}, "bob", std::nullopt, 7},
      {{"send", "-ut", "7", "bob"}, "bob", std::nullopt, 7},
      {{"send", "bob"}, "bob", std::nullopt, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    cmdline::Matches& send = parse.leaf();
    EXPECT_EQ(send.take_text("target"), c.target);
    EXPECT_EQ(send.take_text("from"), c.from);
    EXPECT_EQ(send.take_unsigned64("timeout"), c.timeout);
  }
}

TEST(Options, ValueWordsAreTakenAsTheyStand) {
  struct Case {
    Words args;
    std::string subject;
  };
  const std::vector<Case> cases = {
      {{"send", "bob", "--subject", "hi"}, "hi"},
      {{"send", "bob", "--subject=a=b"}, "a=b"},
      {{"send", "bob", "--subject=-x"}, "-x"},
      {{"send", "bob", "--subject=--"}, "--"},
      {{"send", "bob", "--subject", "-"}, "-"},
      {{"send", "bob", "--subject="}, ""},
      {{"send", "bob", "--subject", ""}, ""},
      {{"send", "bob", "-m", "hi"}, "hi"},
      {{"send", "bob", "-mhi"}, "hi"},
      {{"send", "bob", "-m=hi"}, "hi"},
      {{"send", "bob", "-m=-x"}, "-x"},
      {{"send", "bob", "-m="}, ""},
      {{"send", "bob", "-m", "-"}, "-"},
      {{"send", "bob", "-um-x"}, "-x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    EXPECT_EQ(parse.leaf().take_text("subject"), c.subject);
  }
}

TEST(Options, ValueMissingWhenLastOrFollowedByADashWord) {
  expect_outcomes({
      {{"send", "bob", "--timeout"}, ErrorKind::MissingValue},
      {{"send", "bob", "-t"}, ErrorKind::MissingValue},
      {{"send", "bob", "-ut"}, ErrorKind::MissingValue},
      {{"send", "bob", "--subject", "-x"}, ErrorKind::MissingValue},
      {{"send", "bob", "--subject", "--now"}, ErrorKind::MissingValue},
      {{"send", "bob", "--subject", "--"}, ErrorKind::MissingValue},
      {{"send", "bob", "-m", "-u"}, ErrorKind::MissingValue},
      {{"send", "bob", "--timeout", "-5"}, ErrorKind::MissingValue},
  });
}

TEST(Options, FlagsRefuseAValue) {
  expect_outcomes({
      {{"send", "bob", "--urgent=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"send", "bob", "--urgent="}, ErrorKind::UnexpectedFlagValue},
      {{"send", "bob", "-u=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"send", "bob", "--help=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"send", "bob", "-h=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"--version=yes"}, ErrorKind::UnexpectedFlagValue},
      {{"-V=yes"}, ErrorKind::UnexpectedFlagValue},
  });
  // The message names the value, then the flag, the built-in ones as typed.
  const std::pair<Words, std::string_view> messages[] = {
      {{"send", "bob", "--urgent=yes"},
       "unexpected value 'yes' for '--urgent' found; no more were expected"},
      {{"send", "bob", "--help=yes"},
       "unexpected value 'yes' for '--help' found; no more were expected"},
      {{"-V=no"}, "unexpected value 'no' for '-V' found; no more were expected"},
  };
  for (const auto& [args, message] : messages) {
    SCOPED_TRACE(shown(args));
    const Parse parse(args);
    ASSERT_FALSE(parse.ok());
    EXPECT_EQ(parse.failure().message(), message);
  }
}

TEST(Options, EmptyValueIsJudgedByItsType) {
  expect_outcomes({
      {{"send", "bob", "--timeout="}, ErrorKind::ValueValidation},
      {{"send", "bob", "--timeout", ""}, ErrorKind::ValueValidation},
      {{"send", "bob", "-t="}, ErrorKind::ValueValidation},
      {{"send", "bob", "--retries="}, ErrorKind::ValueValidation},
      {{"send", "bob", "--out="}, ErrorKind::InvalidValue},
      {{"send", "bob", "--out", ""}, ErrorKind::InvalidValue},
      {{"send", "bob", "-o="}, ErrorKind::InvalidValue},
  });
}

TEST(Options, RepeatedArgumentFails) {
  expect_outcomes({
      {{"send", "bob", "--timeout", "1", "--timeout", "2"}, ErrorKind::RepeatedArgument},
      {{"send", "bob", "-t1", "--timeout=1"}, ErrorKind::RepeatedArgument},
      {{"send", "bob", "--urgent", "--urgent"}, ErrorKind::RepeatedArgument},
      {{"send", "bob", "-uu"}, ErrorKind::RepeatedArgument},
      {{"send", "-u", "bob", "--urgent"}, ErrorKind::RepeatedArgument},
      {{"list", "--long", "-l"}, ErrorKind::RepeatedArgument},
  });
}

TEST(Positionals, DoubleDashEndsOptionsAndALoneDashIsAWord) {
  struct Case {
    Words args;
    std::string target;
    std::optional<std::string> from;
    bool urgent;
  };
  const std::vector<Case> cases = {
      {{"send", "--", "-bob", "--urgent"}, "-bob", "--urgent", false},
      {{"send", "-u", "--", "bob", "--"}, "bob", "--", true},
      {{"send", "bob", "--", "-h"}, "bob", "-h", false},
      {{"send", "-", "-"}, "-", "-", false},
      {{"send", "-", "-u"}, "-", std::nullopt, true},
      {{"--", "send", "bob"}, "bob", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    cmdline::Matches& send = parse.leaf();
    EXPECT_EQ(send.take_text("target"), c.target);
    EXPECT_EQ(send.take_text("from"), c.from);
    EXPECT_EQ(send.take_flag("urgent"), c.urgent);
  }
}

TEST(Positionals, UndeclaredWordsAreUnknown) {
  expect_outcomes({
      {{"send", "bob", "--nope"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "--nope=1"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "-x"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "-ux"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "-\xC3\xA9"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "---timeout", "1"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "--Timeout", "1"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "ann", "carl"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "--", "ann", "carl"}, ErrorKind::UnknownArgument},
      {{"list", "--long", "old"}, ErrorKind::UnknownArgument},
      // Each command knows only its own options.
      {{"--timeout", "5", "send", "bob"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "--quiet"}, ErrorKind::UnknownArgument},
  });
}

TEST(TrailingList, TakesEveryWordFromItsFirstOn) {
  struct Case {
    Words args;
    std::vector<std::string> body;
    bool pin;
  };
  const std::vector<Case> cases = {
      {{"notes", "add", "t", "a", "b"}, {"a", "b"}, false},
      {{"notes", "add", "--pin", "t", "a"}, {"a"}, true},
      {{"notes", "add", "t", "--pin", "a"}, {"a"}, true},
      {{"notes", "add", "t", "a", "--pin", "-h", "--help", "--", "-x", "--tag=z", "-"},
       {"a", "--pin", "-h", "--help", "--", "-x", "--tag=z", "-"},
       false},
      {{"notes", "add", "t", "--", "--pin", "b"}, {"--pin", "b"}, false},
      {{"notes", "add", "t", "-", "--pin"}, {"-", "--pin"}, false},
      {{"notes", "add", "t", ""}, {""}, false},
      {{"notes", "add", "t"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    cmdline::Matches& add = parse.leaf();
    EXPECT_EQ(add.take_text("title"), "t");
    std::vector<std::string> body;
    if (const auto range = add.take_all_texts("body")) {
      for (std::uint32_t i = 0; i < range->size(); ++i) {
        body.emplace_back((*range)[i]);
      }
    }
    EXPECT_EQ(body, c.body);
    EXPECT_EQ(add.take_flag("pin"), c.pin);
  }
}

TEST(TrailingList, DashWordsBeforeItsFirstWordAreOptions) {
  expect_outcomes({
      {{"notes", "add", "t", "-x", "a"}, ErrorKind::UnknownArgument},
      {{"notes", "add", "t", "--tag"}, ErrorKind::MissingValue},
      {{"notes", "add", "t", "-h", "a"}, ErrorKind::HelpRequested},
  });
}

// A command that shows its help when given nothing counts its trailing list as given, alone or
// after an option.
TEST(TrailingList, CountsAsGivenWhereNothingGivenShowsHelp) {
  cmdline::Definition definition("tool");
  cmdline::Command& root = definition.root().help_on_empty();
  root.arg("verbose").long_name("verbose").kind(ArgKind::Flag).help("Say more");
  root.arg("words").value_name("WORDS").kind(ArgKind::TrailingList).help("What to say");
  const OutcomeCase cases[] = {
      {{}, ErrorKind::HelpOnMissingInput},
      {{"a"}, std::nullopt},
      {{"--verbose"}, std::nullopt},
      {{"--verbose", "a", "b"}, std::nullopt},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Words words = {"tool"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    const cmdline::Result<cmdline::Matches*> result =
        cmdline::match(root, std::span<const std::string>(words), definition.arena());
    if (c.kind) {
      ASSERT_FALSE(result);
      EXPECT_EQ(cmdline::error_kind_name(result.error().kind()), cmdline::error_kind_name(*c.kind));
    } else {
      EXPECT_TRUE(result) << result.error().rendered();
    }
  }
}

TEST(Subcommands, AreNamedByTheirWordEvenWhenReachedByAlias) {
  struct Case {
    Words args;
    std::string first;
    std::optional<std::string> second;
  };
  const std::vector<Case> cases = {
      {{"send", "bob"}, "send", std::nullopt},
      {{"deliver", "bob"}, "send", std::nullopt},
      {{"-q", "deliver", "bob"}, "send", std::nullopt},
      {{"dump"}, "dump", std::nullopt},
      {{"notes", "rm", "4", "--reason", "old"}, "notes", "drop"},
      {{"notes", "drop", "4", "--reason", "old"}, "notes", "drop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    EXPECT_EQ(parse.top().subcommand_word(), c.first);
    cmdline::Matches* sub = parse.top().take_subcommand();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->subcommand_word(), c.second);
  }
}

TEST(Subcommands, UnknownWordFails) {
  expect_outcomes({
      {{"sned"}, ErrorKind::InvalidSubcommand},
      {{"Send", "bob"}, ErrorKind::InvalidSubcommand},
      {{"-q", "deliverr"}, ErrorKind::InvalidSubcommand},
      {{"notes", "send"}, ErrorKind::InvalidSubcommand},
      {{"notes", "ad", "t"}, ErrorKind::InvalidSubcommand},
      {{""}, ErrorKind::InvalidSubcommand},
  });
}

TEST(Subcommands, MissingOneFailsAfterHelpOnEmpty) {
  struct Case {
    Words args;
    ErrorKind kind;
    Path help_of;
  };
  const std::vector<Case> cases = {
      {{}, ErrorKind::HelpOnMissingInput, {}},
      {{"--"}, ErrorKind::HelpOnMissingInput, {}},
      {{"notes"}, ErrorKind::HelpOnMissingInput, {"notes"}},
      {{"notes", "--"}, ErrorKind::HelpOnMissingInput, {"notes"}},
      {{"-q"}, ErrorKind::MissingSubcommand, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, c.kind));
    if (cmdline::is_informational(c.kind)) {
      EXPECT_EQ(parse.failure().rendered(), cmdline::render_help(parse.command(c.help_of)));
    }
  }
}

TEST(Help, AnswersForTheCommandItIsAskedOn) {
  struct Case {
    Words args;
    Path help_of;
  };
  const std::vector<Case> cases = {
      {{"-h"}, {}},
      {{"--help"}, {}},
      {{"-qh"}, {}},
      {{"send", "-h"}, {"send"}},
      {{"deliver", "bob", "--help"}, {"send"}},
      {{"send", "-uh"}, {"send"}},
      // Help wins over what is still missing or wrong further on.
      {{"send", "--help", "--nope"}, {"send"}},
      {{"notes", "drop", "--help"}, {"notes", "drop"}},
      {{"dump", "-h"}, {"dump"}},
      {{"help"}, {}},
      {{"help", "send"}, {"send"}},
      {{"help", "deliver"}, {"send"}},
      {{"help", "dump"}, {"dump"}},
      {{"help", "notes", "rm"}, {"notes", "drop"}},
      {{"-q", "help", "notes"}, {"notes"}},
      {{"notes", "help"}, {"notes"}},
      {{"notes", "help", "add"}, {"notes", "add"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::HelpRequested));
    EXPECT_EQ(parse.failure().rendered(), cmdline::render_help(parse.command(c.help_of)));
  }
}

TEST(Help, HelpOfTheHelpCommand) {
  struct Case {
    Words args;
    Path owner;
  };
  const std::vector<Case> cases = {
      {{"help", "help"}, {}},
      {{"notes", "help", "help"}, {"notes"}},
      {{"help", "notes", "help"}, {"notes"}},
      {{"help", "-h"}, {}},
      {{"notes", "help", "--help"}, {"notes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::HelpRequested));
    EXPECT_EQ(parse.failure().rendered(), cmdline::render_help_of_help(parse.command(c.owner)));
  }
}

// The about of `help` starts the line: at exactly its width, it is one line.
TEST(Help, HelpOfTheHelpCommandFitsItsAboutToItsWidth) {
  const std::string_view about = "Print this message or the help of the given subcommand(s)";
  const Parse parse({"help", "help"});
  const std::string text = cmdline::render_help_of_help(parse.command({}), {.width = about.size()});
  EXPECT_EQ(text.substr(0, text.find('\n')), about);
}

TEST(Help, HelpOptionAfterHelpWordsShowsTheCommandReached) {
  const Parse parse({"help", "notes", "add", "-h"});
  ASSERT_TRUE(fails_with(parse, ErrorKind::HelpRequested));
  EXPECT_EQ(parse.failure().rendered(), cmdline::render_help(parse.command({"notes", "add"})));
}

// Hidden commands at either end of the list as well as between visible ones.
TEST(Help, ListsNoHiddenCommandWhereverItStands) {
  cmdline::Definition def("tool");
  def.root().subcommand("first").hidden();
  def.root().subcommand("shown").about("Shown here").alias("seen");
  def.root().subcommand("middle").hidden();
  def.root().subcommand("also").about("Shown too");
  def.root().subcommand("last").hidden();
  const std::string help = cmdline::render_help(def.root());
  const std::string commands = help.substr(help.find("Commands:"));
  EXPECT_EQ(commands.substr(0, commands.find("help")),
            "Commands:\n  shown  Shown here\n  also   Shown too\n  ");
}

TEST(Help, UnknownWordAfterHelpFails) {
  expect_outcomes({
      {{"help", "nope"}, ErrorKind::InvalidSubcommand},
      {{"help", "send", "bob"}, ErrorKind::InvalidSubcommand},
      {{"help", "notes", "nope"}, ErrorKind::InvalidSubcommand},
      {{"help", "send", "help"}, ErrorKind::InvalidSubcommand},
  });
}

// A section's texts stand beside the names when each fits there on one line, or when the room
// there is at least half the width and takes the widest word of every text; else they all go on
// the lines below. Each switch, on both sides: the names end in column 12 (`  -w, --wrap`), so
// the room beside them is the width less 14, and none at all from 14 columns down.
TEST(Help, TextsGoBelowTheNamesJustWhereTheyNoLongerFitBeside) {
  cmdline::Definition definition("tool");
  const auto declare = [&definition](std::string_view word, std::string_view help) {
    definition.root()
        .subcommand(word)
        .arg("wrap")
        .long_name("wrap")
        .short_name('w')
        .kind(ArgKind::Flag)
        .help(help);
  };
  declare("one-line", "abcdefghij");
  declare("short-words", "aa bb cc dd ee ff gg hh ii jj kk ll mm");
  declare("long-word", "a abcdefghijklmnopqrst b");
  definition.root().subcommand("one-column").arg("x").help("x");
  struct Case {
    std::string_view command;
    std::size_t width;
    bool beside;
    std::string_view names = "  -w, --wrap";
  };
  const Case cases[] = {
      // Ten columns, as many as `Print help` beside `-h, --help`, on one line from 24 columns.
      {"one-line", 23, false},
      {"one-line", 24, true},
      // Room for words of two columns, but half the width only from 27 columns.
      {"short-words", 26, false},
      {"short-words", 27, true},
      // Room for a word of 20 columns from 34 on, and more than half the width there.
      {"long-word", 33, false},
      {"long-word", 34, true},
      // A text of one column fits no room at all.
      {"one-column", 14, false, "  [x]"},
      {"one-column", 15, true, "  [x]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.width));
    const std::string help =
        cmdline::render_help(*definition.root().find_subcommand(c.command), {.width = c.width});
    const std::size_t line_start = help.find(std::string("\n") + std::string(c.names));
    ASSERT_NE(line_start, std::string::npos) << help;
    const std::size_t name_end = line_start + 1 + c.names.size();
    EXPECT_EQ(help[name_end] != '\n', c.beside) << help;
  }
}

TEST(Version, AnsweredOnlyWhereDeclared) {
  for (const Words& args :
       {Words{"-V"}, Words{"--version"}, Words{"-qV"}, Words{"-q", "--version"}}) {
    SCOPED_TRACE(shown(args));
    const Parse parse(args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::VersionRequested));
    EXPECT_EQ(parse.failure().message(), "tool 1.2.3");
    EXPECT_EQ(parse.failure().rendered(), "tool 1.2.3\n");
  }
  expect_outcomes({
      {{"send", "bob", "--version"}, ErrorKind::UnknownArgument},
      {{"send", "bob", "-V"}, ErrorKind::UnknownArgument},
      {{"notes", "--version"}, ErrorKind::UnknownArgument},
  });
}

TEST(Required, EveryMissingArgumentIsNamed) {
  struct Case {
    Words args;
    std::vector<std::string> named;
    std::vector<std::string> not_named;
  };
  const std::vector<Case> cases = {
      {{"send"}, {"<TARGET>"}, {"[FROM]", "--timeout"}},
      {{"notes", "drop"}, {"<ID>", "--reason <TEXT>"}, {}},
      {{"notes", "rm", "--reason", "old"}, {"<ID>"}, {"--reason"}},
      {{"notes", "rm", "4"}, {"--reason <TEXT>"}, {"<ID>"}},
      {{"notes", "add", "--pin"}, {"<TITLE>"}, {"WORDS", "--priority"}},
      // A required group asks for one of its members.
      {{"list", "--all"}, {"--long", "--brief"}, {"--all"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::MissingRequiredArgument));
    const std::string_view message = parse.failure().message();
    for (const std::string& name : c.named) {
      EXPECT_NE(message.find(name), std::string_view::npos) << name;
    }
    for (const std::string& name : c.not_named) {
      EXPECT_EQ(message.find(name), std::string_view::npos) << name;
    }
  }
}

TEST(Conflicts, FailInEitherOrderAndNamesTheLaterWordFirst) {
  struct Case {
    Words args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"send", "bob", "--now", "-t", "5"},
       "the argument '--timeout <TIMEOUT>' cannot be used with '--now'"},
      {{"send", "-t5", "bob", "--now"},
       "the argument '--now' cannot be used with '--timeout <TIMEOUT>'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::ArgumentConflict));
    EXPECT_EQ(parse.failure().message(), c.message);
  }
}

TEST(Conflicts, GroupsRestrictOnlyWhenAskedTo) {
  expect_outcomes({
      // The conflicting option only has its default, which is not a use of it.
      {{"send", "bob", "--now"}, std::nullopt},
      // The default group of `send` holds both positionals.
      {{"send", "bob", "ann"}, std::nullopt},
      {{"list", "--all", "--mine", "--long"}, ErrorKind::ArgumentConflict},
      {{"list", "--mine", "-l", "--all"}, ErrorKind::ArgumentConflict},
      {{"list", "-al"}, std::nullopt},
      {{"list", "--long"}, std::nullopt},
      {{"list", "--mine", "--long", "--brief"}, std::nullopt},
      {{"list", "--mine"}, ErrorKind::MissingRequiredArgument},
  });
}

TEST(Values, PathsKeepEveryByteAndWhereTheyCameFrom) {
  struct Case {
    Words args;
    std::string id;
    std::string bytes;
    std::uint32_t word;    // counted from the program word
    std::uint32_t offset;  // into that word
  };
  const std::vector<Case> cases = {
      {{"send", "bob", "--out=r\xFF.txt"}, "out", "r\xFF.txt", 3, 6},
      {{"send", "bob", "--out", "-"}, "out", "-", 4, 0},
      {{"send", "-o", "r", "bob"}, "out", "r", 3, 0},
      {{"send", "bob", "-or"}, "out", "r", 3, 2},
      {{"send", "bob", "-uo=r"}, "out", "r", 3, 4},
      {{"dump", "\xFF\xFE/\x01"}, "dest", "\xFF\xFE/\x01", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Parse parse(c.args);
    ASSERT_TRUE(matched(parse));
    const std::optional<cmdline::PathValue> path = parse.leaf().take_path(c.id);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->bytes, c.bytes);
    ASSERT_TRUE(path->source.has_value());
    EXPECT_EQ(path->source->word, c.word);
    EXPECT_EQ(path->source->offset, c.offset);
  }
}

// A path is refused when empty or when it holds a NUL byte, which a C interface would take as its
// end; the NUL is shown escaped.
TEST(Values, PathsRefuseWhatNoSystemCallCouldOpen) {
  using namespace std::string_literals;
  struct Case {
    Words args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"send", "bob", "--out="}, "invalid value '' for '--out <FILE>': a path cannot be empty"},
      {{"send", "bob", "--out", "r\0.txt"s},
       "invalid value 'r\\x00.txt' for '--out <FILE>': a path cannot hold a NUL byte"},
      {{"send", "bob", "-o\0"s},
       "invalid value '\\x00' for '--out <FILE>': a path cannot hold a NUL byte"},
      {{"dump", "store\0"s},
       "invalid value 'store\\x00' for '[DEST]': a path cannot hold a NUL byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, ErrorKind::InvalidValue));
    EXPECT_EQ(parse.failure().message(), c.message);
  }
}

TEST(Values, DefaultsPassTheCheckAsIfTyped) {
  struct Case {
    std::string text;
    std::optional<std::uint64_t> value;  // nothing: the default is refused
  };
  const std::vector<Case> cases = {{"+007", 7}, {"soon", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cmdline::Definition def("tool");
    def.root()
        .arg("wait")
        .long_name("wait")
        .value_type(cmdline::types::unsigned64)
        .default_value(c.text);
    const std::vector<std::string_view> words = {"tool"};
    auto result = cmdline::match(
        def.root(), cmdline::WordList(std::span<const std::string_view>(words)), def.arena());
    if (!c.value) {
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error().kind(), ErrorKind::ValueValidation);
      continue;
    }
    ASSERT_TRUE(result.has_value()) << result.error().rendered();
    EXPECT_EQ(result.value()->take_unsigned64("wait"), c.value);
  }
}

TEST(Values, DefaultPathHasNoSource) {
  Parse parse({"dump"});
  ASSERT_TRUE(matched(parse));
  const std::optional<cmdline::PathValue> path = parse.leaf().take_path("dest");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->bytes, "store.dump");
  EXPECT_FALSE(path->source.has_value());
}

TEST(Matches, EachValueIsTakenOnce) {
  Parse parse({"deliver", "bob", "-u", "--retries", "2"});
  ASSERT_TRUE(matched(parse));
  cmdline::Matches& top = parse.top();
  EXPECT_EQ(top.take_flag("quiet"), false);
  cmdline::Matches* send = top.take_subcommand();
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(top.take_subcommand(), nullptr);

  EXPECT_EQ(send->take_text("target"), "bob");
  EXPECT_EQ(send->take_text("target"), std::nullopt);
  EXPECT_EQ(send->take_text("from"), std::nullopt);
  EXPECT_EQ(send->take_flag("urgent"), true);
  EXPECT_EQ(send->take_flag("urgent"), std::nullopt);
  EXPECT_EQ(send->take_flag("now"), false);
  EXPECT_EQ(send->take_flag("now"), std::nullopt);
  EXPECT_EQ(send->take_unsigned64("timeout"), 500U);
  EXPECT_EQ(send->take_unsigned64("timeout"), std::nullopt);
  EXPECT_EQ(send->take_unsigned32("retries"), 2U);
  EXPECT_EQ(send->take_unsigned32("retries"), std::nullopt);
  EXPECT_EQ(send->take_path("out"), std::nullopt);
  EXPECT_EQ(send->take_text("no-such-id"), std::nullopt);
}

TEST(Matches, TrailingListIsTakenOnce) {
  Parse parse({"notes", "add", "t", "a", "b"});
  ASSERT_TRUE(matched(parse));
  cmdline::Matches& add = parse.leaf();
  const auto body = add.take_all_texts("body");
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(body->size(), 2U);
  EXPECT_EQ(add.take_all_texts("body"), std::nullopt);
}

TEST(Failures, TipNamesTheClosestVisibleWord) {
  struct Case {
    Words args;
    std::string tip;  // empty: no tip
  };
  const std::vector<Case> cases = {
      {{"sned"}, "a similar subcommand exists: 'send'"},
      {{"lsit"}, "a similar subcommand exists: 'list'"},
      {{"hlep"}, "a similar subcommand exists: 'help'"},
      {{"notes", "ad", "t"}, "a similar subcommand exists: 'add'"},
      {{"help", "sned"}, "a similar subcommand exists: 'send'"},
      {{"dum"}, ""},                   // only a hidden command is close
      {{"delivr", "bob"}, ""},         // only an alias is close
      {{"help", "send", "hepl"}, ""},  // `send` has no subcommands, so no `help` either
      {{"send", "bob", "--timout", "5"}, "a similar argument exists: '--timeout'"},
      {{"send", "bob", "--hlep"}, "a similar argument exists: '--help'"},
      {{"--verison"}, "a similar argument exists: '--version'"},
      {{"send", "bob", "ann", "--verison"}, ""},
      {{"send", "-x"}, "to pass '-x' as a value, use '-- -x'"},
      {{"send", "bob", "ann", "-x"}, ""},
      {{"send", "bob", "--subject", "-x"}, "to pass '-x' as the value, use '--subject=-x'"},
      // The start of a name is close to it, unless it starts another name as well.
      {{"send", "bob", "--subj", "x"}, "a similar argument exists: '--subject'"},
      {{"send", "bob", "--sabjac", "x"}, ""},  // the start of a name, but two edits off
      // A stray byte is one character, which takes an edit like any other.
      {{"sen\xFF"
        "d"},
       "a similar subcommand exists: 'send'"},
      {{"s\xFF"
        "xxend"},
       ""},
      {{"no", "add", "t"}, ""},
      {{"not", "add", "t"}, "a similar subcommand exists: 'notes'"},
      // Closer to a hidden word than to any visible one: nothing to suggest.
      {{"dumb"}, ""},
      {{"-Q"}, "a similar argument exists: '-q'"},
      {{"version"}, "a similar argument exists: '--version'"},
      {{"list", "--urgent"}, ""},
      {{"--urgent", "send", "bob"}, "'--urgent' is an option of 'tool send'"},
      // No tip that the value's own type, or the rest of the line, would refuse.
      {{"send", "bob", "--timeout", "-5"}, ""},
      {{"notes", "drop", "-5"}, ""},
      {{"send", "-x", "ann", "carl"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_FALSE(parse.ok());
    EXPECT_EQ(tip_of(parse.failure().rendered()), c.tip);
  }
}

// A start with one edit is closer than a whole name two edits away; a short option of the other
// case is found at both ends of the alphabet.
TEST(Failures, TipWeighsAStartAgainstAWholeNameAndFindsTheOtherCase) {
  cmdline::Definition def("p");
  cmdline::Command& root = def.root();
  const auto flag = [](cmdline::Command& command, std::string_view id, char letter) {
    command.arg(id).long_name(id).short_name(letter).kind(ArgKind::Flag).help("A flag");
  };
  cmdline::Command& one = root.subcommand("one").about("Upper-case A, lower-case z");
  flag(one, "upper-a", 'A');
  flag(one, "lower-z", 'z');
  cmdline::Command& two = root.subcommand("two").about("Lower-case a, upper-case Z");
  flag(two, "lower-a", 'a');
  flag(two, "upper-z", 'Z');
  // '_' lies between the two cases, where an upper-case letter's other case would be '?'.
  cmdline::Command& marks = root.subcommand("marks").about("A question mark");
  flag(marks, "question", '?');
  root.subcommand("reporting").about("A long name to start");
  root.subcommand("xeporty").about("Two edits from the typo");
  struct Case {
    Words args;
    std::string tip;
  };
  const Case cases[] = {
      {{"reportx"}, "a similar subcommand exists: 'reporting'"},
      {{"one", "-a"}, "a similar argument exists: '-A'"},
      {{"one", "-Z"}, "a similar argument exists: '-z'"},
      {{"two", "-A"}, "a similar argument exists: '-a'"},
      {{"two", "-z"}, "a similar argument exists: '-Z'"},
      {{"marks", "-_"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Words words = {"p"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    const auto result = cmdline::match(root, std::span<const std::string>(words), def.arena());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(tip_of(result.error().rendered()), c.tip);
  }
}

// Words of up to 64 characters are weighed for a tip; a longer word is never similar. A byte that
// is not UTF-8 is a character of its own, unlike any other byte.
TEST(Failures, TipWeighsWordsOfUpTo64CharactersAndTellsStrayBytesApart) {
  static const std::string longest = std::string(63, 'l') + "m";
  static const std::string too_long = std::string(64, 'n') + "o";
  cmdline::Definition def("p");
  def.root().subcommand(longest).about("As long as a compared word may be");
  def.root().subcommand(too_long).about("One character longer");
  def.root().subcommand("ca\xE9\xE9").about("Latin-1, by mistake");
  struct Case {
    std::string typed;
    std::string tip;
  };
  const Case cases[] = {
      {std::string(63, 'l') + "x", "a similar subcommand exists: '" + longest + "'"},
      {std::string(64, 'n') + "x", ""},
      // The longer word's first 64 characters, and a start of it: it is not weighed at all.
      {std::string(64, 'n'), ""},
      {"ca\xE8\xE8", ""},  // two edits in four characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Words words = {"p", c.typed};
    const auto result =
        cmdline::match(def.root(), std::span<const std::string>(words), def.arena());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(tip_of(result.error().rendered()), c.tip);
  }
}

// Texts that start at the left edge use the whole width there: an about text or a failure's
// last line as wide as the terminal stays on one line, and a footer broken to fit starts each
// line at the edge.
TEST(Failures, TextsAtTheLeftEdgeUseTheWholeWidth) {
  const Parse parse({"--version"});
  cmdline::Failure failure(ErrorKind::InvalidValue, "bad", "");
  cmdline::render_failure(failure, parse.command({"list"}), {.width = 20});
  EXPECT_EQ(failure.rendered(),
            "error: bad\n\nUsage: tool list\n       [OPTIONS]\n\nFor more\ninformation, try\n"
            "'--help'.\n");
  constexpr std::string_view last_line = "For more information, try '--help'.";
  cmdline::Failure as_wide(ErrorKind::InvalidValue, "bad", "");
  cmdline::render_failure(as_wide, parse.command({"list"}), {.width = last_line.size()});
  EXPECT_TRUE(as_wide.rendered().ends_with("\n" + std::string(last_line) + "\n"))
      << as_wide.rendered();
  cmdline::Definition def("p");
  def.root().about("Twenty columns wide!").footer("A footer as wide too and more");
  const std::string help = cmdline::render_help(def.root(), {.width = 20});
  EXPECT_TRUE(help.starts_with("Twenty columns wide!\n\n")) << help;
  EXPECT_TRUE(help.ends_with("\nA footer as wide too\nand more\n")) << help;
}

// `--=value` names no option: an empty long name is not taken for a short one, neither for the
// letter 1 that a global option above may have as its short name nor for the missing short name
// of another.
TEST(Failures, AnEmptyLongNameIsNoOption) {
  cmdline::Definition def("p");
  def.root().arg("odd").short_name('\x01').kind(ArgKind::Flag).global().help("Odd");
  def.root().arg("plain").long_name("plain").kind(ArgKind::Flag).global().help("Long name only");
  def.root().subcommand("s").about("Below the global option");
  const Words words = {"p", "s", "--=x"};
  const auto result = cmdline::match(def.root(), std::span<const std::string>(words), def.arena());
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind(), ErrorKind::UnknownArgument);
  EXPECT_EQ(result.error().message(), "unexpected argument '--' found");
  EXPECT_EQ(result.error().tip(), "");
}

// A conflict, or two members of an exclusive group, names the option given last first; in one
// group of letters, the later letter is the one given last.
TEST(Failures, ConflictNamesTheOptionGivenLastFirst) {
  cmdline::Definition def("p");
  static constexpr std::string_view x_conflicts[] = {"y"};
  def.root()
      .arg("x")
      .long_name("x")
      .short_name('x')
      .kind(ArgKind::Flag)
      .conflicts_with(x_conflicts)
      .help("X");
  def.root().arg("y").long_name("y").short_name('y').kind(ArgKind::Flag).help("Y");
  // Two members of an exclusive group, as two that conflict.
  static constexpr std::string_view either[] = {"a", "b"};
  def.root().arg("a").long_name("a").short_name('a').kind(ArgKind::Flag).help("A");
  def.root().arg("b").long_name("b").short_name('b').kind(ArgKind::Flag).help("B");
  def.root().group("either", either).exclusive();
  struct Case {
    Words words;
    std::string_view message;
  };
  const Case cases[] = {
      {{"p", "-x", "-y"}, "the argument '--y' cannot be used with '--x'"},
      {{"p", "-xy"}, "the argument '--y' cannot be used with '--x'"},
      {{"p", "-yx"}, "the argument '--x' cannot be used with '--y'"},
      {{"p", "-a", "-b"}, "the argument '--b' cannot be used with '--a'"},
      {{"p", "-b", "--a"}, "the argument '--a' cannot be used with '--b'"},
      {{"p", "-ba"}, "the argument '--a' cannot be used with '--b'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.words));
    const auto result =
        cmdline::match(def.root(), std::span<const std::string>(c.words), def.arena());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().message(), c.message);
  }
}

// A tip is the text after the label the rendering writes, so one given with that label shows it
// once.
TEST(Failures, OwnTipGivenWithItsLabelShowsItOnce) {
  const Parse parse({"--version"});
  for (const std::string tip : {"give the period in seconds", "tip: give the period in seconds"}) {
    SCOPED_TRACE(tip);
    cmdline::Failure failure(ErrorKind::InvalidValue, "bad period", tip);
    EXPECT_EQ(failure.tip(), "give the period in seconds");
    cmdline::render_failure(failure, parse.command({"list"}));
    EXPECT_EQ(failure.rendered(),
              "error: bad period\n\n  tip: give the period in seconds\n\nUsage: tool list "
              "[OPTIONS]\n\nFor more information, try '--help'.\n");
  }
}

// The engine's answers come rendered, as the failures a match hands out do: their text is the
// message with one newline after it.
TEST(Failures, EngineAnswersComeRendered) {
  cmdline::Definition def("tool");
  build_grammar(def);
  const cmdline::Command& root = def.root();
  const cmdline::Failure answers[] = {
      cmdline::failures::help(root, {}), cmdline::failures::help_of_help(root, {}),
      cmdline::failures::help_on_missing_input(root, {}), cmdline::failures::version(root)};
  for (const cmdline::Failure& answer : answers) {
    SCOPED_TRACE(answer.message());
    EXPECT_TRUE(answer.is_rendered());
    EXPECT_EQ(answer.rendered(), answer.message() + "\n");
    EXPECT_FALSE(answer.message().ends_with('\n'));
  }
  EXPECT_EQ(answers[3].rendered(), "tool 1.2.3\n");
}

// A failure of one's own whose kind is help or a version is that answer: shown as its text,
// laid out as its writer gave it, never as an error about it.
TEST(Failures, OwnAnswerIsRenderedAsTheAnswerItIs) {
  struct Case {
    ErrorKind kind;
    std::string message;
    std::string tip;
    std::string rendered;
  };
  const Case cases[] = {
      {ErrorKind::VersionRequested, "tool 1.2.3 (built with every feature)", "",
       "tool 1.2.3 (built with every feature)\n"},
      {ErrorKind::HelpRequested, "Usage: tool now\n\n  Sends at once\n\n", "",
       "Usage: tool now\n\n  Sends at once\n"},
      {ErrorKind::HelpOnMissingInput, "Usage: tool <NOTE>", "tip: name a note",
       "Usage: tool <NOTE>\n\n  tip: name a note\n"},
  };
  const Parse parse({"--version"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    cmdline::Failure failure(c.kind, c.message, c.tip);
    cmdline::render_failure(failure, parse.command({"send"}), {.width = 20});
    EXPECT_EQ(failure.rendered(), c.rendered);
    EXPECT_EQ(failure.kind(), c.kind);
    EXPECT_EQ(failure.message(), c.message);
  }
}

// A slip is told in the words typed, and a tip leads to a line that gives what was meant.
TEST(Failures, SlipsAreToldAsTypedAndTipsLeadToWhatWasMeant) {
  struct Case {
    Words args;
    ErrorKind kind;
    std::string message;
    std::string tip;                    // empty: no tip
    Words followed;                     // the line the tip leads to
    std::function<void(Parse&)> meant;  // checks what the followed line gives
  };
  const auto flag_set = [](std::string_view id) {
    return [id](Parse& parse) {
      ASSERT_TRUE(matched(parse));
      EXPECT_EQ(parse.leaf().take_flag(id), true);
    };
  };
  const auto quiet = [](Parse& parse) {
    ASSERT_TRUE(matched(parse));
    EXPECT_EQ(parse.top().take_flag("quiet"), true);
  };
  const auto text_is = [](std::string_view id, std::string_view text) {
    return [id, text](Parse& parse) {
      ASSERT_TRUE(matched(parse));
      EXPECT_EQ(parse.leaf().take_text(id), text);
    };
  };
  const std::vector<Case> cases = {
      // A long option typed with one dash, whether its first letter is unknown or a flag.
      {{"send", "bob", "-now"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-now' found",
       "long options take two dashes: '--now'",
       {"send", "bob", "--now"},
       flag_set("now")},
      {{"send", "bob", "-urgent"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-urgent' found",
       "long options take two dashes: '--urgent'",
       {"send", "bob", "--urgent"},
       flag_set("urgent")},
      {{"send", "bob", "-retries=3"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-retries' found",
       "long options take two dashes: '--retries'",
       {"send", "bob", "--retries=3"},
       [](Parse& parse) {
         ASSERT_TRUE(matched(parse));
         EXPECT_EQ(parse.leaf().take_unsigned32("retries"), 3U);
       }},
      // Refused at its first letter, a word is quoted whole; further in, the letter refused.
      {{"send", "-xyz"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-xyz' found",
       "to pass '-xyz' as a value, use '-- -xyz'",
       {"send", "--", "-xyz"},
       text_is("target", "-xyz")},
      {{"send", "bob", "-ux"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-x' found",
       "to pass '-ux' as a value, use '-- -ux'",
       {"send", "bob", "--", "-ux"},
       text_is("from", "-ux")},
      // An option of a command named earlier, given after its subcommand.
      {{"send", "bob", "-q"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-q' found",
       "'-q' is an option of 'tool'",
       {"-q", "send", "bob"},
       quiet},
      {{"notes", "add", "t", "--quiet"},
       ErrorKind::UnknownArgument,
       "unexpected argument '--quiet' found",
       "'--quiet' is an option of 'tool'",
       {"--quiet", "notes", "add", "t"},
       quiet},
      {{"send", "bob", "-V"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-V' found",
       "'-V' is an option of 'tool'",
       {"-V", "send", "bob"},
       [](Parse& parse) { EXPECT_TRUE(fails_with(parse, ErrorKind::VersionRequested)); }},
      // A value left out before the next option of the command.
      {{"send", "bob", "--subject", "--now"},
       ErrorKind::MissingValue,
       "a value is required for '--subject <TEXT>' but none was supplied before the next option, "
       "'--now'",
       "",
       {},
       {}},
      {{"send", "bob", "-m", "-u"},
       ErrorKind::MissingValue,
       "a value is required for '--subject <TEXT>' but none was supplied before the next option, "
       "'-u'",
       "",
       {},
       {}},
      {{"send", "bob", "--subject", "--timeout=5"},
       ErrorKind::MissingValue,
       "a value is required for '--subject <TEXT>' but none was supplied before the next option, "
       "'--timeout=5'",
       "",
       {},
       {}},
      // A word that is no option of the command, whole, can still be the value.
      {{"send", "bob", "--subject", "-ux"},
       ErrorKind::MissingValue,
       "a value is required for '--subject <TEXT>' but none was supplied",
       "to pass '-ux' as the value, use '--subject=-ux'",
       {"send", "bob", "--subject=-ux"},
       text_is("subject", "-ux")},
      // A value typed that the option's type refuses in any form.
      {{"send", "bob", "--timeout", "-5"},
       ErrorKind::MissingValue,
       "a value is required for '--timeout <TIMEOUT>', but '-5' cannot be one: a negative number "
       "is not accepted",
       "",
       {},
       {}},
      // A word that reads as no number is not told why it cannot be the value.
      {{"send", "bob", "--timeout", "-v"},
       ErrorKind::MissingValue,
       "a value is required for '--timeout <TIMEOUT>' but none was supplied",
       "",
       {},
       {}},
      {{"notes", "drop", "-x"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-x' found",
       "",
       {},
       {}},
      // A byte 0x80 past the first letter is no letter: the word is shown whole.
      {{"-q\x80"}, ErrorKind::UnknownArgument, "unexpected argument '-q\\x80' found", "", {}, {}},
      // An option that the subcommand after it lacks too is not said to be one of it.
      {{"-u", "list"}, ErrorKind::UnknownArgument, "unexpected argument '-u' found", "", {}, {}},
      // `help` given words past a command without subcommands.
      {{"help", "send", "bob"},
       ErrorKind::InvalidSubcommand,
       "unrecognized subcommand 'bob': 'tool send' has no subcommands",
       "",
       {},
       {}},
      {{"help", "notes", "add", "help"},
       ErrorKind::InvalidSubcommand,
       "unrecognized subcommand 'help': 'tool notes add' has no subcommands",
       "",
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Parse parse(c.args);
    ASSERT_TRUE(fails_with(parse, c.kind));
    EXPECT_EQ(parse.failure().message(), c.message);
    EXPECT_EQ(parse.failure().tip(), c.tip);
    if (c.meant) {
      SCOPED_TRACE("followed: " + shown(c.followed));
      Parse followed(c.followed);
      c.meant(followed);
    }
  }
}

// The names a program's own messages and the tests' reports give the kinds: one for each.
TEST(Failures, EachErrorKindHasANameOfItsOwn) {
  std::set<std::string_view> names;
  for (auto kind = static_cast<std::uint8_t>(ErrorKind::MissingRequiredArgument);
       kind <= static_cast<std::uint8_t>(ErrorKind::RepeatedArgument); ++kind) {
    EXPECT_TRUE(names.insert(cmdline::error_kind_name(static_cast<ErrorKind>(kind))).second)
        << static_cast<int>(kind);
  }
}

TEST(Failures, TypedWordsCannotDriveTheTerminal) {
  struct Case {
    std::string word;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"\x1B[31m", "\\x1B[31m"},
      {"a\nb", "a\\x0Ab"},
      {"\x7F", "\\x7F"},
      {"\x1F", "\\x1F"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},  // the one-byte form of ESC [
      {"\xFF", "\\xFF"},
      {"h\xC3\xA9", "h\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const Parse parse({c.word});
    ASSERT_TRUE(fails_with(parse, ErrorKind::InvalidSubcommand));
    EXPECT_EQ(parse.failure().message(), "unrecognized subcommand '" + c.shown + "'");
  }
}

TEST(Golden, HelpAndFailureTextsAreAsRecorded) {
  struct Case {
    std::string file;
    Words args;
  };
  const std::vector<Case> cases = {
      {"help_root.txt", {"--help"}},
      {"help_send.txt", {"send", "-h"}},
      {"help_notes.txt", {"notes"}},
      {"help_notes_add.txt", {"help", "notes", "add"}},
      {"help_hidden_dump.txt", {"help", "dump"}},
      {"help_help.txt", {"help", "help"}},
      {"error_unknown_subcommand.txt", {"sned"}},
      {"error_unknown_option.txt", {"send", "bob", "--timout", "5"}},
      {"error_missing_value.txt", {"send", "bob", "--subject", "-x"}},
      {"error_invalid_number.txt", {"send", "bob", "--timeout", "1.5"}},
      {"error_invalid_utf8.txt", {"send", "bob", "--subject", "caf\xE9"}},
      {"error_conflict.txt", {"send", "bob", "-t", "5", "--now"}},
      {"error_missing_required.txt", {"notes", "drop"}},
      {"error_missing_subcommand.txt", {"-q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Parse parse(c.args);
    ASSERT_FALSE(parse.ok());
    vesk::test::expect_matches_golden(std::filesystem::path(ENGINE_GOLDEN_DIR) / c.file,
                                      parse.failure().rendered());
  }
}

}  // namespace
