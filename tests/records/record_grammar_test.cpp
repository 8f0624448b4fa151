// A grammar of records of its own, declared on the same machinery as vesk's: types of value that
// only this test knows (own_types.hpp), checks on fields, options at the program's top level, and
// sets of subcommands nested at two places, one of them two levels deep. Nothing outside the
// record layer's tests names any of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "own_types.hpp"
#include "vesk/cmdline/definition/declaration_check.hpp"
#include "vesk/records/completion.hpp"
#include "vesk/records/manpages.hpp"
#include "vesk/records/parse_records.hpp"

namespace {

namespace records = vesk::records;
namespace cmdline = vesk::cmdline;

using namespace records::declare;
namespace declare = records::declare;
using own_types::Duration;
using own_types::Endpoint;
using own_types::Level;

struct Timers {
  // The reason for a refusal can come from two places: Duration's own parse judges the spelling,
  // and the check on a field judges the value. For every, 30s is well spelled but 30 is below 60,
  // while 2h gives 7200 and passes.
  struct Start {
    std::string name;
    Duration after;
    std::optional<Duration> every;
    // Zero is what a Start built in code holds. A parse without --repeat stores the declared
    // default 1 instead, and the range would refuse a typed 0.
    std::uint32_t repeat = 0;
    bool operator==(const Start&) const = default;
    static constexpr auto declaration() {
      return command(
          {"start", "Start", "Start a timer"}, positional<"name">(&Start::name),
          positional<"after">(&Start::after),
          option<"every">(&Start::every,
                          {.check = records::satisfies<"a repeating timer needs at least 1m">(
                               [](const Duration& period) { return period.seconds >= 60; })}),
          option<"repeat">(&Start::repeat, {.default_value = "1", .check = records::range<1, 5>}));
    }
  };
  struct Clear {
    bool operator==(const Clear&) const = default;
    static constexpr auto declaration() { return command({"clear", "Clear", "Clear timers"}); }
  };
  // Clear first: a record with default member initialisers may not come first in its set.
  using Variant = std::variant<Clear, Start>;
  // Starts out as Clear, the first alternative. The order of alternatives also sets the order of
  // the manual pages, where clear comes before start.
  Variant value;
  bool operator==(const Timers&) const = default;
};

struct Tags {
  struct Add {
    std::string tag;
    bool operator==(const Add&) const = default;
    static constexpr auto declaration() {
      return command({"add", "Add", "Add a tag"}, positional<"tag">(&Add::tag));
    }
  };
  using Variant = std::variant<Add>;
  Variant value;
  bool operator==(const Tags&) const = default;
};

// Two levels deep: `tool admin timers start ...`.
struct Admin {
  // Wraps the shared set of the same name to give it a word and a help text at this place. Inside
  // this struct the plain name means the wrapper, so the field's type needs the leading colons to
  // reach the outer Timers.
  struct Timers {
    ::Timers command;
    bool operator==(const Timers&) const = default;
    static constexpr auto declaration() {
      // The qualification is needed because the field called command hides the function of that
      // name within this struct. The records without such a field call it plainly.
      return declare::command({"timers", "Timers", "Timers kept for everyone"},
                              subcommands<"command">(&Timers::command));
    }
  };
  struct Purge {
    bool all = false;
    bool operator==(const Purge&) const = default;
    static constexpr auto declaration() {
      return command({"purge", "Purge", "Purge old entries"}, option<"all">(&Purge::all));
    }
  };
  using Variant = std::variant<Timers, Purge>;
  Variant value;
  bool operator==(const Admin&) const = default;
};

// Adds a level above the sets: the alternatives Timers, Tags and Admin hold a further set, while
// Forward is a subcommand with fields of its own. The outer Timers is reached by two paths,
// directly and through Admin, and both use one declaration.
struct Top {
  struct Timers {
    ::Timers command;
    bool operator==(const Timers&) const = default;
    static constexpr auto declaration() {
      return declare::command({"timers", "Timers", "Your timers"},
                              subcommands<"command">(&Timers::command));
    }
  };
  struct Tags {
    ::Tags command;
    bool operator==(const Tags&) const = default;
    static constexpr auto declaration() {
      return declare::command({"tags", "Tags", "Your tags"},
                              subcommands<"command">(&Tags::command));
    }
  };
  // Two wrappers follow one another on this path, so tool admin timers clear prints as Admin {
  // command: Timers { command: Clear } }.
  struct Admin {
    ::Admin command;
    bool operator==(const Admin&) const = default;
    static constexpr auto declaration() {
      return declare::command({"admin", "Admin", "Administration"},
                              subcommands<"command">(&Admin::command));
    }
  };
  struct Forward {
    // An Endpoint is a text and a number together. Its parse splits at the last colon and refuses
    // a port of 0, so a:1 passes and b:0 does not.
    Endpoint to;
    // A list that may stay empty, unlike to before it; usage and messages show it as [ALSO]... in
    // square brackets.
    std::vector<Endpoint> also;
    bool operator==(const Forward&) const = default;
    static constexpr auto declaration() {
      return command({"forward", "Forward", "Forward the alarms"}, positional<"to">(&Forward::to),
                     positional<"also">(&Forward::also));
    }
  };
  using Variant = std::variant<Timers, Tags, Admin, Forward>;
  Variant value;
  bool operator==(const Top&) const = default;
};

// The program itself, with options of its own beside its subcommands, which it may be given
// none of.
struct Tool {
  bool verbose = false;
  std::optional<Level> level;
  // Being optional, it lets a line with options alone parse, with None as the command. A line with
  // nothing after the program's word is answered with help instead.
  std::optional<Top> command;
  bool operator==(const Tool&) const = default;
  static constexpr auto declaration() {
    return program({.word = "tool", .name = "Tool", .about = "Keeps time", .version = "1.0"},
                   option<"verbose">(&Tool::verbose, {.short_name = 'v'}),
                   option<"level">(&Tool::level), subcommands<"command">(&Tool::command));
  }
};

// The vector of views ends with this call, but the record holds texts of its own, so it may be
// kept longer.
cmdline::Result<Tool> parse(std::vector<std::string_view> words) {
  return records::parse_records<Tool>(cmdline::WordList(std::span<const std::string_view>(words)));
}

struct Case {
  std::vector<std::string_view> words;
  std::string_view text_form;
};

TEST(RecordGrammar, OwnTypesChecksAndTopLevelOptionsParsePrintAndGoBackToWords) {
  // Durations are printed in seconds whatever unit was typed: 5m as 300s, 2h as 7200s and 1h as
  // 3600s. The last case gives options without a subcommand and expects None.
  const Case cases[] = {
      {{"tool", "timers", "start", "tea", "5m"},
       "Tool { verbose: false, level: None, command: Some(Timers { command: Start { name: \"tea\", "
       "after: 300s, every: None, repeat: 1 } }) }"},
      {{"tool", "--level", "high", "timers", "start", "tea", "90s", "--every", "2h", "--repeat=5"},
       "Tool { verbose: false, level: Some(high), command: Some(Timers { command: Start { name: "
       "\"tea\", after: 90s, every: Some(7200s), repeat: 5 } }) }"},
      {{"tool", "-v", "tags", "add", "x"},
       "Tool { verbose: true, level: None, command: Some(Tags { command: Add { tag: \"x\" } }) }"},
      {{"tool", "admin", "timers", "start", "all", "1h"},
       "Tool { verbose: false, level: None, command: Some(Admin { command: Timers { command: Start "
       "{ name: \"all\", after: 3600s, every: None, repeat: 1 } } }) }"},
      {{"tool", "admin", "timers", "clear"},
       "Tool { verbose: false, level: None, command: Some(Admin { command: Timers { command: Clear "
       "} }) }"},
      {{"tool", "admin", "purge", "--all"},
       "Tool { verbose: false, level: None, command: Some(Admin { command: Purge { all: true } }) "
       "}"},
      {{"tool", "forward", "example.org:80", "a:1", "b:65535"},
       "Tool { verbose: false, level: None, command: Some(Forward { to: example.org:80, also: "
       "[a:1, b:65535] }) }"},
      {{"tool", "--level=low", "--verbose"},
       "Tool { verbose: true, level: Some(low), command: None }"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    // A failed ASSERT here ends the whole test, so later cases are not run until this one passes.
    ASSERT_TRUE(parsed) << parsed.error().rendered();
    EXPECT_EQ(records::to_text_form(parsed.value()), c.text_form);

    std::vector<std::string> words;
    // Appends to the list it is given, so it starts from an empty one. The result has to begin
    // with the program's word, because parse reads it as a full line.
    records::detail::append_record_words(words, parsed.value());
    const std::vector<std::string_view> views(words.begin(), words.end());
    const auto again = parse(views);
    ASSERT_TRUE(again) << again.error().rendered();
    // Compares the records, not the words: 5m comes back as 300s, which is a different word for an
    // equal Duration.
    EXPECT_EQ(again.value(), parsed.value());
  }
}

// A value that its type or its field's check refuses is refused as the match reads it, in the
// library's words with the type's or the check's reason.
TEST(RecordGrammar, TypesAndChecksRefuseWithTheirOwnReasons) {
  struct Refusal {
    std::vector<std::string_view> words;
    std::string_view message;
  };
  // Takes in both sources of refusal, and both ends of the range on repeat: 0 lies just below 1
  // and 6 just above 5. The argument is named as the usage shows it, such as <AFTER> for a
  // positional and --repeat <REPEAT> for an option.
  const Refusal refusals[] = {
      {{"tool", "timers", "start", "tea", "5y"},
       "invalid value '5y' for '<AFTER>': expected a number and a unit: s, m or h"},
      {{"tool", "timers", "start", "tea", "5m", "--repeat", "6"},
       "invalid value '6' for '--repeat <REPEAT>': the value must be between 1 and 5"},
      {{"tool", "timers", "start", "tea", "5m", "--repeat=0"},
       "invalid value '0' for '--repeat <REPEAT>': the value must be between 1 and 5"},
      {{"tool", "timers", "start", "tea", "5m", "--every", "30s"},
       "invalid value '30s' for '--every <EVERY>': a repeating timer needs at least 1m"},
      {{"tool", "--level", "loud"},
       "invalid value 'loud' for '--level <LEVEL>': expected 'low' or 'high'"},
      {{"tool", "forward", "example.org"},
       "invalid value 'example.org' for '<TO>': expected a host and a port, such as "
       "example.org:80"},
      {{"tool", "forward", "a:1", "b:0"},
       "invalid value 'b:0' for '[ALSO]...': expected a host and a port, such as example.org:80"},
  };
  for (const Refusal& refusal : refusals) {
    const auto parsed = parse(refusal.words);
    ASSERT_FALSE(parsed);
    // The kind is the same whether the type or the field's check refused; the message alone tells
    // them apart.
    EXPECT_EQ(parsed.error().kind(), cmdline::ErrorKind::ValueValidation);
    EXPECT_EQ(parsed.error().message(), refusal.message);
  }
}

TEST(RecordGrammar, LevelsGivenNothingAnswerWithTheirHelp) {
  // Both pairs must have exactly the same type for the loop to deduce its list, hence the vector
  // and the view are spelled out. Usage shows [COMMAND] where the command field is optional and
  // <COMMAND> where it is not.
  for (const auto& [words, help] :
       {std::pair{std::vector<std::string_view>{"tool"},
                  std::string_view("Keeps time\n\nUsage: tool [OPTIONS] [COMMAND]\n")},
        std::pair{std::vector<std::string_view>{"tool", "admin", "timers"},
                  std::string_view("Timers kept for everyone\n\nUsage: tool admin timers "
                                   "<COMMAND>\n")}}) {
    const auto empty = parse(words);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().kind(), cmdline::ErrorKind::HelpOnMissingInput);
    // Compares the beginning only, so the lists of commands and options that follow can change
    // without breaking this test.
    EXPECT_TRUE(empty.error().rendered().starts_with(help)) << empty.error().rendered();
  }
}

// A failure the program finds itself, after the parse, is shown against the subcommand of the
// record, three levels down.
TEST(RecordGrammar, OwnFailureRendersAgainstTheSubcommandOfTheRecord) {
  // Duration's parse sets no lower limit, so 0s is accepted with a count of 0 and the line parses.
  // That leaves a rule for the program to apply afterwards.
  const auto parsed = parse({"tool", "admin", "timers", "start", "tea", "0s"});
  ASSERT_TRUE(parsed) << parsed.error().rendered();
  cmdline::Failure failure(cmdline::ErrorKind::InvalidValue, "a timer needs at least 1s");
  // Changes the failure in place. The path in the usage line, tool admin timers start, is found
  // from the alternatives the record holds, as no command line is passed in.
  records::render_failure(failure, *parsed);
  EXPECT_EQ(failure.rendered(),
            "error: a timer needs at least 1s\n\nUsage: tool admin timers start [OPTIONS] <NAME> "
            "<AFTER>\n\nFor more information, try '--help'.\n");
}

// Completion and manual pages are made from the definition the parse matches: every level of
// records is there, in declaration order.
TEST(RecordGrammar, CompletionAndManualPagesCoverEveryLevel) {
  // Top is used here directly under a Program, without Tool, so the options verbose and level are
  // not part of this definition.
  const records::Program program{.word = "tool", .about = "A tool"};
  // The number is the position of the word to complete, with the program's word as 0: here 1 is t,
  // and in the nested request 3 is c.
  const std::string_view top[] = {"words", "1", "tool", "t"};
  // Timers and tags start with t, admin and forward do not. The answers keep the order of the
  // alternatives in Top, with tabs between the fields of a line.
  EXPECT_EQ(records::answer_completion_request<Top>(program, top),
            "word\ttimers\tYour timers\nword\ttags\tYour tags\n");
  const std::string_view nested[] = {"words", "3", "tool", "admin", "timers", "c"};
  EXPECT_EQ(records::answer_completion_request<Top>(program, nested),
            "word\tclear\tClear timers\n");
  EXPECT_NE(
      records::completion_script<Top>(program, cmdline::Shell::Bash, {.word = "tool-complete"})
          .find("tool-complete"),
      std::string::npos);

  std::vector<std::string> names;
  for (const cmdline::ManualPage& page :
       records::render_manual_pages<Top>(program, {.date = "2026-01-01"})) {
    names.push_back(page.name);
  }
  // A parent comes before its children, and siblings follow the order of their Variant. Timers has
  // pages under two names, one for each path that leads to it.
  const std::vector<std::string> expected = {"tool",
                                             "tool-timers",
                                             "tool-timers-clear",
                                             "tool-timers-start",
                                             "tool-tags",
                                             "tool-tags-add",
                                             "tool-admin",
                                             "tool-admin-timers",
                                             "tool-admin-timers-clear",
                                             "tool-admin-timers-start",
                                             "tool-admin-purge",
                                             "tool-forward"};
  EXPECT_EQ(names, expected);
}

// A default that its type can judge only at run time (the endpoint's parse is ordinary code) is
// a declaration error, and refused at every parse that leaves it to stand.
struct Misdeclared {
  struct Go {
    Endpoint to;
    bool operator==(const Go&) const = default;
    static constexpr auto declaration() {
      // The default has no colon, so the endpoint's parse refuses it. Declaring it still compiles,
      // and the tests below meet the refusal at run time.
      return command({"go", "Go", "Go"}, option<"to">(&Go::to, {.default_value = "nowhere"}));
    }
  };
  using Variant = std::variant<Go>;
  Variant value;
};

TEST(RecordGrammar, DefaultRefusedAtRunTimeIsADeclarationError) {
  // Fills a definition without parsing anything, so that check_declarations can judge the
  // declaration by itself. Its result is empty when it finds no error.
  cmdline::Definition definition("tool");
  records::declare_program<Misdeclared>(definition.root(), {.word = "tool"});
  const auto error = cmdline::check_declarations(definition.root());
  ASSERT_TRUE(error);
  // The message gives the path to the subcommand, then the id of the argument and the default that
  // was refused.
  EXPECT_EQ(
      error->message,
      "in 'tool go': an argument's default is refused by its type or its check: 'to', 'nowhere'");

  // The endpoint is left out so that the default has to stand in for it, which is what makes this
  // parse fail.
  const std::vector<std::string_view> words = {"tool", "go"};
  const auto parsed = records::parse_records<Misdeclared>(
      {.word = "tool"}, cmdline::WordList(std::span<const std::string_view>(words)));
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.error().kind(), cmdline::ErrorKind::ValueValidation);
  // Empty options are the defaults, whichever overload they could name.
  const auto with_empty_options = records::parse_records<Misdeclared>(
      {.word = "tool"}, cmdline::WordList(std::span<const std::string_view>(words)), {});
  ASSERT_FALSE(with_empty_options);
  EXPECT_EQ(with_empty_options.error().message(), parsed.error().message());
}

}  // namespace
