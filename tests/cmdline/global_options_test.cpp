// Global options: declared once at a level, accepted there and after any subcommand below it,
// their values held by the level that declares them.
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

// notes [-v]... [--config FILE] [--quiet] <COMMAND>
//   add [--pin] <TEXT>
//   remote [--url URL, global]
//     add <NAME>
void declare(cmdline::Command& root) {
  root.about("Keep notes").subcommand_required().help_on_empty();
  root.arg("verbose")
      .long_name("verbose")
      .short_name('v')
      .kind(ArgKind::Counted)
      .global()
      .help("Say more");
  root.arg("config")
      .long_name("config")
      .value_name("FILE")
      .value_type(cmdline::types::path)
      .global()
      .help("Read this configuration");
  root.arg("quiet").long_name("quiet").kind(ArgKind::Flag).help("Say nothing");
  auto& add = root.subcommand("add").about("Add a note");
  add.arg("text").value_name("TEXT").required().help("What the note says");
  add.arg("pin").long_name("pin").short_name('p').kind(ArgKind::Flag).help("Keep it on top");
  auto& remote = root.subcommand("remote").about("Manage remotes");
  remote.arg("url").long_name("url").value_name("URL").global().help("Where the remote is");
  remote.subcommand("add").about("Add a remote").arg("name").value_name("NAME").required();
}

TEST(GlobalOption, IsAcceptedBelowAndHeldByTheLevelThatDeclaresIt) {
  struct Case {
    Words args;
    std::uint32_t verbose;
    std::optional<std::string> config;
    std::optional<std::uint32_t> config_word;  // where the value was typed
  };
  const Case cases[] = {
      {{"add", "x"}, 0, std::nullopt, std::nullopt},
      {{"-v", "add", "x", "-v"}, 2, std::nullopt, std::nullopt},
      {{"add", "-vp", "x", "--verbose"}, 2, std::nullopt, std::nullopt},
      {{"add", "x", "--config", "c"}, 0, "c", 4},
      {{"--config=c", "add", "x"}, 0, "c", 1},
      {{"remote", "add", "n", "-vv", "--config", "c"}, 2, "c", 6},
      {{"-v", "remote", "-v", "add", "-v", "n"}, 3, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
    cmdline::Matches& top = matched.top();
    EXPECT_EQ(top.take_count("verbose"), c.verbose);
    const auto config = top.take_path("config");
    EXPECT_EQ(config.has_value(), c.config.has_value());
    if (config && c.config) {
      EXPECT_EQ(config->bytes, *c.config);
      ASSERT_TRUE(config->source.has_value());
      EXPECT_EQ(config->source->word, c.config_word);
    }
    // The level below holds none of them.
    EXPECT_EQ(matched.leaf().take_count("verbose"), std::nullopt);
  }
}

TEST(GlobalOption, OfAMiddleLevelIsHeldThere) {
  Matched matched(declare, {"remote", "add", "n", "--url", "u", "-v"});
  ASSERT_TRUE(matched.ok()) << matched.failure().rendered();
  cmdline::Matches* remote = matched.top().take_subcommand();
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(remote->take_text("url"), "u");
  EXPECT_EQ(matched.top().take_count("verbose"), 1U);
}

TEST(GlobalOption, FailsAsAnOptionOfItsLevelWould) {
  struct Case {
    Words args;
    std::string outcome;
  };
  const Case cases[] = {
      // Given twice at any levels: only a counted one may be.
      {{"--config", "a", "add", "x", "--config", "b"}, "repeated argument"},
      {{"add", "x", "--config", "a", "--config=b"}, "repeated argument"},
      {{"add", "x", "--config"}, "missing value"},
      {{"add", "x", "--config="}, "invalid value"},
      {{"add", "x", "--verbose=2"}, "unexpected value for a flag"},
      // Only the global ones are accepted below.
      {{"add", "x", "--quiet"}, "unknown argument"},
      // Above the level that declares it, an option is unknown.
      {{"--url", "u", "remote", "add", "n"}, "unknown argument"},
      // An option of the top level with no subcommand is a subcommand missing, while nothing at
      // all shows the help.
      {{"-v"}, "missing subcommand"},
      {{"--config", "c"}, "missing subcommand"},
      {{}, "help shown for missing input"},
      {{"add", "-v"}, "missing required argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    EXPECT_EQ(Matched(declare, c.args).outcome(), c.outcome);
  }
}

// The tips for an option of the wrong command take a global option for one of each command below
// it: never said to belong to the command above, and known where a value is missing before it or
// where it is typed with one dash.
TEST(GlobalOption, TipsTakeItForAnOptionOfEachCommandBelow) {
  struct Case {
    Words args;
    std::string message;
    std::string tip;
  };
  const Case cases[] = {
      {{"add", "x", "-verbose"},
       "unexpected argument '-verbose' found",
       "long options take two dashes: '--verbose'"},
      {{"remote", "add", "n", "-url=u"},
       "unexpected argument '-url' found",
       "long options take two dashes: '--url'"},
      {{"add", "x", "--config"},
       "a value is required for '--config <FILE>' but none was supplied",
       ""},
      {{"remote", "add", "n", "--url", "-v"},
       "a value is required for '--url <URL>' but none was supplied before the next option, '-v'",
       ""},
      {{"add", "x", "--config", "--verbose"},
       "a value is required for '--config <FILE>' but none was supplied before the next option, "
       "'--verbose'",
       ""},
      // An option of the command above that is not global is still said to be its.
      {{"add", "x", "--quiet"},
       "unexpected argument '--quiet' found",
       "'--quiet' is an option of 'tool'"},
      {{"add", "x", "--verbos"},
       "unexpected argument '--verbos' found",
       "a similar argument exists: '--verbose'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    Matched matched(declare, c.args);
    ASSERT_FALSE(matched.ok());
    EXPECT_EQ(matched.failure().message(), c.message);
    EXPECT_EQ(matched.failure().tip(), c.tip);
  }
}

TEST(GlobalOption, HelpOfEachCommandBelowListsItInASectionOfItsOwn) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  EXPECT_EQ(cmdline::render_help(command_at(definition.root(), {"add"})),
            "Add a note\n"
            "\n"
            "Usage: notes add [OPTIONS] <TEXT>\n"
            "\n"
            "Arguments:\n"
            "  <TEXT>               What the note says\n"
            "\n"
            "Options:\n"
            "  -p, --pin            Keep it on top\n"
            "  -h, --help           Print help\n"
            "\n"
            "Global options:\n"
            "  -v, --verbose...     Say more\n"
            "      --config <FILE>  Read this configuration\n");
  // A command with no option of its own takes the global ones: its usage shows options.
  const std::string remote_add =
      cmdline::render_help(command_at(definition.root(), {"remote", "add"}));
  EXPECT_NE(remote_add.find("Usage: notes remote add [OPTIONS] <NAME>\n"), std::string::npos)
      << remote_add;
  EXPECT_NE(remote_add.find("\nGlobal options:\n"
                            "  -v, --verbose...     Say more\n"
                            "      --config <FILE>  Read this configuration\n"
                            "      --url <URL>      Where the remote is\n"),
            std::string::npos)
      << remote_add;
  // At the level that declares them, they are its options like any other.
  const std::string top = cmdline::render_help(definition.root());
  EXPECT_EQ(top.find("Global options"), std::string::npos) << top;
}

TEST(GlobalOption, ManualPageOfEachCommandBelowListsIt) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  const std::string page = cmdline::render_manual_page(command_at(definition.root(), {"add"}), {});
  const std::size_t options = page.find(".SH OPTIONS\n");
  const std::size_t globals = page.find(".SH GLOBAL OPTIONS\n");
  ASSERT_NE(globals, std::string::npos) << page;
  EXPECT_LT(options, globals);
  EXPECT_NE(page.find("\\fB\\-\\-config\\fR <\\fIFILE\\fR>\nRead this configuration\n", globals),
            std::string::npos)
      << page;
}

TEST(GlobalOption, CompletionOffersItBelowUntilGiven) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  struct Case {
    std::vector<std::string_view> words;  // the last is being typed
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {{"notes", "add", "x", "-"}, {"-p", "--pin", "-h", "--help", "-v", "--verbose", "--config"}},
      {{"notes", "--config", "c", "-v", "add", "x", "--"}, {"--pin", "--help", "--verbose"}},
      {{"notes", "remote", "add", "n", "--"}, {"--help", "--verbose", "--config", "--url"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words.back()));
    const cmdline::CompletionAnswer answer = cmdline::complete(
        definition.root(), std::span<const std::string_view>(c.words), c.words.size() - 1);
    std::vector<std::string> offered;
    for (const cmdline::CompletionWord& word : answer.words) {
      offered.push_back(word.text);
    }
    EXPECT_EQ(offered, c.offered);
  }
  const std::vector<std::string_view> value = {"notes", "add", "x", "--config="};
  const cmdline::CompletionAnswer answer =
      cmdline::complete(definition.root(), std::span<const std::string_view>(value), 3);
  EXPECT_EQ(answer.value, cmdline::ValueCompletion::FileNames);
  EXPECT_EQ(answer.value_offset, 9U);
}

TEST(GlobalOption, IsAnOptionWhoseNamesNoCommandBelowTakes) {
  struct Case {
    std::string_view name;
    Declare declare;
    std::string message;
  };
  const Case cases[] = {
      {"positional", [](cmdline::Command& root) { root.arg("file").global(); },
       "in 'tool': a positional is marked global, which only an option can be: 'file'"},
      {"long name below",
       [](cmdline::Command& root) {
         root.arg("verbose").long_name("verbose").kind(ArgKind::Flag).global();
         root.subcommand("go").subcommand("now").arg("loud").long_name("verbose");
       },
       "in 'tool go now': an argument takes the name of a global option above it: 'loud', "
       "'verbose'"},
      {"short name below",
       [](cmdline::Command& root) {
         root.arg("verbose").short_name('v').kind(ArgKind::Flag).global();
         root.subcommand("go").arg("value").short_name('v');
       },
       "in 'tool go': an argument takes the name of a global option above it: 'value', 'v'"},
      {"version below",
       [](cmdline::Command& root) {
         root.arg("version").long_name("version").kind(ArgKind::Flag).global();
         root.subcommand("go").version("2");
       },
       "in 'tool go': a command's built-in --version or -V takes the name of a global option above "
       "it: 'version'"},
      {"same names at a level beside",
       [](cmdline::Command& root) {
         root.subcommand("go").arg("verbose").long_name("verbose").kind(ArgKind::Flag).global();
         root.subcommand("stop").arg("verbose").long_name("verbose").kind(ArgKind::Flag);
       },
       ""},
      // Only a global option is inherited, so the names of any other are free below.
      {"names of an option above that is not global",
       [](cmdline::Command& root) {
         root.arg("verbose").long_name("verbose").short_name('v').kind(ArgKind::Flag);
         root.subcommand("go").arg("loud").long_name("verbose").short_name('v');
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaration_mistake(c.declare), c.message);
  }
}

}  // namespace
