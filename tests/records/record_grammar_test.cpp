// A grammar of records of its own, declared on the same machinery as vesk's: a field type that
// only this file knows (a duration), and sets of subcommands nested at two places, one of them
// two levels deep. Nothing outside this file names either.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/records/completion.hpp"
#include "vesk/records/manpages.hpp"
#include "vesk/records/parse_records.hpp"

namespace {

namespace records = vesk::records;
namespace cmdline = vesk::cmdline;

// A duration such as `90s`, `5m` or `2h`, kept in seconds.
struct Duration {
  std::uint64_t seconds = 0;
  bool operator==(const Duration&) const = default;
};

std::optional<cmdline::Rejection> check_duration(std::string_view word, std::uint64_t& seconds) {
  const cmdline::Rejection rejection{.reason = "expected a number and a unit: s, m or h"};
  if (word.size() < 2) {
    return rejection;
  }
  std::uint64_t count = 0;
  for (const char digit : word.substr(0, word.size() - 1)) {
    if (digit < '0' || digit > '9' || count > 1'000'000'000) {
      return rejection;
    }
    count = count * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  switch (word.back()) {
    case 's':
      seconds = count;
      return std::nullopt;
    case 'm':
      seconds = count * 60;
      return std::nullopt;
    case 'h':
      seconds = count * 3600;
      return std::nullopt;
    default:
      return rejection;
  }
}

constexpr cmdline::ValueType duration_type{.name = "duration", .check = &check_duration};

}  // namespace

template <>
struct vesk::records::FieldTraits<Duration> {
  static constexpr const cmdline::ValueType& type = duration_type;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                   Duration& out, std::optional<cmdline::Failure>&) {
    const auto value = matches.take_value(id, type);
    if (value) {
      out.seconds = value->converted;
    }
    return value.has_value();
  }
  static void append_text(std::string& out, const Duration& value) {
    out += std::to_string(value.seconds) + "s";
  }
  static void append_words(std::vector<std::string>& out, const Duration& value) {
    out.push_back(std::to_string(value.seconds) + "s");
  }
};

namespace {

using namespace records::declare;
namespace declare = records::declare;

struct Timers {
  struct Start {
    std::string name;
    Duration after;
    std::optional<Duration> every;
    bool operator==(const Start&) const = default;
    static constexpr auto declaration() {
      return command({"start", "Start", "Start a timer"}, positional<"name">(&Start::name),
                     positional<"after">(&Start::after), option<"every">(&Start::every));
    }
  };
  struct Clear {
    bool operator==(const Clear&) const = default;
    static constexpr auto declaration() { return command({"clear", "Clear", "Clear timers"}); }
  };
  using Variant = std::variant<Start, Clear>;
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
  struct Timers {
    ::Timers command;
    bool operator==(const Timers&) const = default;
    static constexpr auto declaration() {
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
  struct Admin {
    ::Admin command;
    bool operator==(const Admin&) const = default;
    static constexpr auto declaration() {
      return declare::command({"admin", "Admin", "Administration"},
                              subcommands<"command">(&Admin::command));
    }
  };
  using Variant = std::variant<Timers, Tags, Admin>;
  Variant value;
  bool operator==(const Top&) const = default;
};

cmdline::Result<Top> parse(std::vector<std::string_view> words) {
  return records::parse_records<Top>({.word = "tool"},
                                     cmdline::WordList(std::span<const std::string_view>(words)));
}

struct Case {
  std::vector<std::string_view> words;
  std::string_view text_form;
};

TEST(RecordGrammar, NewValueTypeAndNestedGroupsParsePrintAndGoBackToWords) {
  const Case cases[] = {
      {{"tool", "timers", "start", "tea", "5m"},
       "Timers { command: Start { name: \"tea\", after: 300s, every: None } }"},
      {{"tool", "timers", "start", "tea", "90s", "--every", "2h"},
       "Timers { command: Start { name: \"tea\", after: 90s, every: Some(7200s) } }"},
      {{"tool", "tags", "add", "x"}, "Tags { command: Add { tag: \"x\" } }"},
      {{"tool", "admin", "timers", "start", "all", "1h"},
       "Admin { command: Timers { command: Start { name: \"all\", after: 3600s, every: None } } }"},
      {{"tool", "admin", "timers", "clear"}, "Admin { command: Timers { command: Clear } }"},
      {{"tool", "admin", "purge", "--all"}, "Admin { command: Purge { all: true } }"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    ASSERT_TRUE(parsed) << parsed.error().rendered();
    EXPECT_EQ(records::to_text_form(parsed.value()), c.text_form);

    std::vector<std::string> words{"tool"};
    std::visit([&](const auto& record) { records::detail::append_record_words(words, record); },
               parsed->value);
    const std::vector<std::string_view> views(words.begin(), words.end());
    const auto again = parse(views);
    ASSERT_TRUE(again) << again.error().rendered();
    EXPECT_EQ(again.value(), parsed.value());
  }
}

TEST(RecordGrammar, NewValueTypeRefusesWithItsOwnReasonAndNestedLevelsAskForHelp) {
  const auto bad = parse({"tool", "timers", "start", "tea", "5y"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), cmdline::ErrorKind::ValueValidation);
  EXPECT_EQ(bad.error().message(),
            "invalid value '5y' for '<AFTER>': expected a number and a unit: s, m or h");

  const auto empty = parse({"tool", "admin", "timers"});
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().kind(), cmdline::ErrorKind::HelpOnMissingInput);
  EXPECT_TRUE(
      empty.error().rendered().starts_with("Timers kept for everyone\n\nUsage: tool "
                                           "admin timers <COMMAND>\n"));
}

// A failure the program finds itself, after the parse, is shown against the subcommand of the
// record, three levels down.
TEST(RecordGrammar, OwnFailureRendersAgainstTheSubcommandOfTheRecord) {
  const auto parsed = parse({"tool", "admin", "timers", "start", "tea", "0s"});
  ASSERT_TRUE(parsed) << parsed.error().rendered();
  cmdline::Failure failure(cmdline::ErrorKind::InvalidValue, "a timer needs at least 1s");
  records::render_failure(failure, {.word = "tool"}, *parsed);
  EXPECT_EQ(failure.rendered(),
            "error: a timer needs at least 1s\n\nUsage: tool admin timers start [OPTIONS] <NAME> "
            "<AFTER>\n\nFor more information, try '--help'.\n");
}

// Completion and manual pages are made from the definition the parse matches: every level of
// records is there, in declaration order.
TEST(RecordGrammar, CompletionAndManualPagesCoverEveryLevel) {
  const records::Program program{.word = "tool", .about = "A tool"};
  const std::string_view top[] = {"words", "1", "tool", "t"};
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
  const std::vector<std::string> expected = {"tool",
                                             "tool-timers",
                                             "tool-timers-start",
                                             "tool-timers-clear",
                                             "tool-tags",
                                             "tool-tags-add",
                                             "tool-admin",
                                             "tool-admin-timers",
                                             "tool-admin-timers-start",
                                             "tool-admin-timers-clear",
                                             "tool-admin-purge"};
  EXPECT_EQ(names, expected);
}

}  // namespace
