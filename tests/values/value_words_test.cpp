/*
 * Runs tables of sample words, numeric and textual, through tables of parse routes and compares
 * what comes back. A route is a lambda that sets the word into a command line, sends it through
 * through_engine or through_vesk, and picks the value out of the matches or the record. Both
 * helpers fold the value, the failure kind and the below-zero mark into one Outcome, so a single
 * equality check judges each pairing. Matches and records belong to locals of those helpers, so a
 * route must hand back copies. A word or route added to a table joins the tests with no change to
 * their loops.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "error_kind_printing.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/reading/match.hpp"

// What a value word becomes, judged once for every place that takes one: each table of words
// below runs against every entry point of the engine and of the vesk grammar that reads such a
// value, so that no place can accept what another refuses.
namespace vesk::cli {
namespace {

using Args = std::vector<std::string>;

// A word as matched: the value read back, or the kind of the failure and whether it says the
// word is a number below zero.
template <class Value>
struct Outcome {
  // Empty together with `failure` when the line matched but the reader found nothing. No expected
  // outcome looks like that, so a value that got lost fails the test instead of passing as a
  // refusal.
  std::optional<Value> value;
  std::optional<ErrorKind> failure;
  bool negative = false;
  // Compares all three fields, so a word refused with the right kind but the wrong `negative` mark
  // is still a mismatch.
  bool operator==(const Outcome&) const = default;
};

// Value cannot be deduced from the failure, so callers name it: failed<Value>(...).
template <class Value>
Outcome<Value> failed(const cmdline::Failure& failure) {
  // The kind cannot tell the two refusals apart: "-1" and "abc" are both expected as
  // ValueValidation. The wording of the message is what sets the mark, so rewording that phrase in
  // the parser makes the rows marked negative fail here until this text follows.
  const bool negative =
      failure.message().find("a negative number is not accepted") != std::string::npos;
  return {std::nullopt, failure.kind(), negative};
}

// GoogleTest finds this overload by argument-dependent lookup when an EXPECT_EQ fails. It has to
// stay in the namespace of Outcome, or the report falls back to a dump of bytes.
template <class Value>
void PrintTo(const Outcome<Value>& outcome, std::ostream* out) {
  if (outcome.failure) {
    *out << "failure " << ::testing::PrintToString(*outcome.failure)
         << (outcome.negative ? ", a negative number" : "");
  } else if (outcome.value) {
    *out << "value " << ::testing::PrintToString(*outcome.value);
  } else {
    *out << "matched with nothing read back";
  }
}

// A grammar of the engine's own with one place of each kind that reads a value word.
void declare_engine_grammar(cmdline::Command& root) {
  auto& count = root.subcommand("count").about("Count");
  count.arg("wide").long_name("wide").value_name("N").value_type(cmdline::types::unsigned64);
  // Same shape as `wide` but with the smaller type, so 4294967296 must pass through --wide and be
  // refused through --narrow.
  count.arg("narrow").long_name("narrow").value_name("N").value_type(cmdline::types::unsigned32);
  // With no long or short name this is a positional, which is why its route puts `--` before the
  // word.
  count.arg("at").value_name("N").value_type(cmdline::types::unsigned64);

  auto& say = root.subcommand("say").about("Say");
  // Required, so the routes that test the option or the list fill it with a harmless "x" first.
  // Without that, a line could fail for the missing argument and not for the word under test.
  say.arg("first").value_name("TEXT").required();
  say.arg("subject").long_name("subject").short_name('m').value_name("TEXT");
  // Takes the words after `first`: in `say x fine word` the list is "fine", "word", so index 1 is
  // the word under test.
  say.arg("rest").value_name("WORDS").kind(cmdline::ArgKind::TrailingList);
}

// Matches `tool` and the words against the engine's grammar, and reads the value back from the
// matched subcommand.
template <class Value>
Outcome<Value> through_engine(const Args& args,
                              const std::function<std::optional<Value>(cmdline::Matches&)>& read) {
  // Built anew for each call, so nothing matched for one word can reach the next. It supplies both
  // the grammar and the arena given to match, and must outlive `result` and the call to `read`.
  cmdline::Definition definition("tool");
  declare_engine_grammar(definition.root());
  // The program's name comes first, as in argv; the words of the route follow it.
  Args words = {"tool"};
  words.insert(words.end(), args.begin(), args.end());
  const cmdline::Result<cmdline::Matches*> result =
      cmdline::match(definition.root(), std::span<const std::string>(words), definition.arena());
  if (!result) {
    return failed<Value>(result.error());
  }
  cmdline::Matches* subcommand = result.value()->take_subcommand();
  // A line that matched without a subcommand gives the empty Outcome, which equals no expected
  // one, so it shows as a failed comparison and not as a null dereference.
  if (subcommand == nullptr) {
    return {};
  }
  // `read` runs while the definition, the words and the matches are still alive. What it returns
  // must own its data, since all of them are gone once this function returns.
  return {read(*subcommand), std::nullopt};
}

// Parses `vesk` and the words, and reads the value back from the record.
template <class Value>
Outcome<Value> through_vesk(const Args& args,
                            const std::function<std::optional<Value>(const Commands&)>& read) {
  Args words = {"vesk"};
  words.insert(words.end(), args.begin(), args.end());
  const ParseResult result = parse_command_line(std::span<const std::string>(words));
  if (!result) {
    return failed<Value>(result.error());
  }
  // A parse can succeed without a command; the empty Outcome then makes the comparison fail
  // instead of reading an absent value.
  if (!result->command) {
    return {};
  }
  return {read(*result->command), std::nullopt};
}

// Unwraps two levels: the top command must be Live, and the command inside it must be Record. Null
// if either is something else, so each caller tests the pointer before reading a field. The
// pointer is for use inside the reader only, as the parse result dies with through_vesk.
template <class Record>
const Record* live_record(const Commands& commands) {
  const auto* live = commands.get_if<Commands::Live>();
  return live == nullptr ? nullptr : live->command.get_if<Record>();
}

// An index past the end gives nothing rather than an out-of-range read, so a list that lost a word
// is reported as a mismatch.
std::optional<std::string> word_of(const TextList& list, std::size_t index) {
  return index < list.size() ? std::optional<std::string>(list[index]) : std::nullopt;
}

// One row says what the digits are worth, not whether a given place takes them: that depends on
// the route's `largest`. `negative` goes only with an empty `value`, and rows that leave it out
// get false.
struct NumberWord {
  std::string_view word;
  std::optional<std::uint64_t> value;  // nothing: no number of any type
  bool negative = false;               // refused as a number below zero
};

constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
// Kept in 64 bits on purpose: the table uses kMax32 + 1, which is 4294967296 here but would wrap
// to 0 in a 32-bit unsigned type.
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

// A number is decimal digits with an optional `+` in front, nothing else, up to the largest value
// of its type. A `-` before digits that are not all zeros is refused as a number below zero,
// however large.
const NumberWord kNumberWords[] = {
    {"0", 0},
    {"007", 7},
    {"+5", 5},
    {"4294967295", kMax32},
    {"+4294967295", kMax32},
    {"000004294967295", kMax32},
    {"+004294967295", kMax32},
    {"4294967296", kMax32 + 1},
    {"9223372036854775807", 9223372036854775807U},
    {"9223372036854775808", 9223372036854775808U},
    {"18446744073709551615", kMax64},
    {"0000018446744073709551615", kMax64},
    {"+0018446744073709551615", kMax64},
    {"18446744073709551616", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"-1", std::nullopt, true},
    {"-9", std::nullopt, true},
    {"-007", std::nullopt, true},
    {"-18446744073709551616", std::nullopt, true},  // 2^64, whose digits wrap round to zero
    {"-99999999999999999999", std::nullopt, true},
    {"-0", std::nullopt},
    {"-000", std::nullopt},
    {"-+1", std::nullopt},
    {"-+0", std::nullopt},
    {"+-1", std::nullopt},
    {"+-5", std::nullopt},
    {"--1", std::nullopt},
    {"--5", std::nullopt},
    {"++1", std::nullopt},
    {"++5", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"", std::nullopt},
    {"1.5", std::nullopt},
    {"1.0", std::nullopt},
    {"abc", std::nullopt},
    {"0x10", std::nullopt},
    {"1_000", std::nullopt},
    {"1e3", std::nullopt},
    {" 5", std::nullopt},
    {"5 ", std::nullopt},
    {"\xEF\xBC\x95", std::nullopt},  // FULLWIDTH DIGIT FIVE
    {"\xD9\xA1", std::nullopt},      // ARABIC-INDIC DIGIT ONE
};

using NumberOutcome = Outcome<std::uint64_t>;

struct NumberEntry {
  std::string_view name;
  // Must be the maximum of the type the place really reads. Set too high, the test would expect
  // words the parser refuses; too low, it would expect refusals of words that are taken.
  std::uint64_t largest;
  std::function<NumberOutcome(const std::string& word)> parse;
};

// Brings a 32-bit result to the 64-bit type that the shared NumberOutcome compares. No value
// changes on the way, and an empty optional stays empty.
template <class Number>
std::optional<std::uint64_t> widened(std::optional<Number> number) {
  return number ? std::optional<std::uint64_t>(*number) : std::nullopt;
}

// Options take the word after `=` and positionals after `--`, so that a leading `-` still
// reaches the number check.
const NumberEntry kNumberEntries[] = {
    {"engine unsigned64 option", kMax64,
     [](const std::string& word) {
       // Joined with `=` even for the empty word, which gives "--wide=": an option with an empty
       // value, expected to fail as a number and not as a missing one.
       return through_engine<std::uint64_t>({"count", "--wide=" + word},
                                            [](auto& m) { return m.take_unsigned64("wide"); });
     }},
    {"engine unsigned32 option", kMax32,
     [](const std::string& word) {
       return through_engine<std::uint64_t>({"count", "--narrow=" + word}, [](auto& m) {
         return widened(m.take_unsigned32("narrow"));
       });
     }},
    {"engine unsigned64 positional", kMax64,
     [](const std::string& word) {
       return through_engine<std::uint64_t>({"count", "--", word},
                                            [](auto& m) { return m.take_unsigned64("at"); });
     }},
    {"vesk poll --timeout", kMax64,
     [](const std::string& word) {
       return through_vesk<std::uint64_t>(
           {"poll", "myid", "--timeout=" + word}, [](const Commands& c) {
             const auto* poll = c.get_if<Commands::Poll>();
             return poll ? std::optional<std::uint64_t>(poll->timeout) : std::nullopt;
           });
     }},
    {"vesk live start --period", kMax64,
     [](const std::string& word) {
       return through_vesk<std::uint64_t>({"live", "start", "waffle", "--period=" + word},
                                          [](const Commands& c) {
                                            const auto* start = live_record<LiveCommands::Start>(c);
                                            return start ? start->period : std::nullopt;
                                          });
     }},
    {"vesk live pulse-wait SECONDS", kMax64,
     [](const std::string& word) {
       return through_vesk<std::uint64_t>(
           {"live", "pulse-wait", "--", word}, [](const Commands& c) {
             const auto* wait = live_record<LiveCommands::PulseWait>(c);
             return wait ? std::optional<std::uint64_t>(wait->seconds) : std::nullopt;
           });
     }},
    {"vesk _psyche-wrapper GEN", kMax32,
     [](const std::string& word) {
       // The other positionals hold fixed, acceptable words, so that only the third, the one read
       // back as `gen`, can decide the outcome.
       return through_vesk<std::uint64_t>(
           {"_psyche-wrapper", "--", "selfid", "600", word, "main"}, [](const Commands& c) {
             const auto* wrapper = c.get_if<Commands::PsycheWrapper>();
             return wrapper ? std::optional<std::uint64_t>(wrapper->gen) : std::nullopt;
           });
     }},
};

TEST(ValueWords, NumbersAreAcceptedAlikeEverywhere) {
  for (const NumberEntry& entry : kNumberEntries) {
    for (const NumberWord& number : kNumberWords) {
      // Both loops share one expectation, so the trace is what names the route and the word in a
      // failure; the quotes make " 5", "5 " and the empty word visible.
      SCOPED_TRACE(std::string(entry.name) + ": '" + std::string(number.word) + "'");
      // For 4294967296 this is true where `largest` is kMax64 and false where it is kMax32; there
      // the expected outcome is a ValueValidation failure without the negative mark. Rows with no
      // value are false everywhere.
      const bool fits = number.value && *number.value <= entry.largest;
      const NumberOutcome expected =
          fits ? NumberOutcome{number.value, std::nullopt}
               : NumberOutcome{std::nullopt, ErrorKind::ValueValidation, number.negative};
      EXPECT_EQ(entry.parse(std::string(number.word)), expected);
    }
  }
}

// Malformed UTF-8 of every sort, where the fast path over plain ASCII could miss it too.
const std::string_view kNotUtf8[] = {
    "\xFF",
    "caf\xE9",
    "\xC3\x28",
    "\xC0\x80",             // overlong NUL
    "\xC0\xAF",             // overlong
    "\xE1\x7F\x80",         // a second byte just below the continuation bytes
    "\xF1\x7F\x80\x80",     // the same in four bytes
    "\xED\xA0\x80",         // a surrogate
    "\xF4\x90\x80\x80",     // past U+10FFFF
    "\xF5\x80",             // a lead byte no character has
    "\xE6\x97",             // cut short
    "ann\xE2\x82",          // cut short after ASCII
    "abcdefgh\xFF",         // after a clean block
    "abcdefghijklmno\xC3",  // at the very end
};

// The accepted counterpart, so that a check refusing every byte above ASCII cannot pass: a
// multi-byte character inside a word, one standing alone, and one at the very end.
const std::string_view kUtf8[] = {"h\xC3\xA9llo", "\xF0\x9D\x84\x9E", "caf\xC3\xA9"};

using TextOutcome = Outcome<std::string>;

struct TextEntry {
  std::string_view name;
  std::function<TextOutcome(const std::string& word)> parse;
};

// Copies the text out of the view, because the view may point into words or matches that
// through_engine destroys on return.
std::optional<std::string> owned(std::optional<std::string_view> text) {
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Guards both a list that was never matched and one shorter than `index`, then copies the word for
// the same reason as `owned`.
std::optional<std::string> list_word(cmdline::Matches& m, std::uint32_t index) {
  const std::optional<cmdline::WordRange> words = m.take_all_texts("rest");
  return words && index < words->size() ? std::optional<std::string>((*words)[index])
                                        : std::nullopt;
}

// No sample text starts with `-`, so these routes can pass the word bare, without the `--` that
// the numbers need. A sample that did start with one could be read as an option here.
const TextEntry kTextEntries[] = {
    {"engine positional",
     [](const std::string& word) {
       return through_engine<std::string>({"say", word},
                                          [](auto& m) { return owned(m.take_text("first")); });
     }},
    {"engine option value in its own word",
     [](const std::string& word) {
       return through_engine<std::string>({"say", "x", "--subject", word},
                                          [](auto& m) { return owned(m.take_text("subject")); });
     }},
    {"engine option value after =",
     [](const std::string& word) {
       return through_engine<std::string>({"say", "x", "--subject=" + word},
                                          [](auto& m) { return owned(m.take_text("subject")); });
     }},
    {"engine short option value",
     [](const std::string& word) {
       return through_engine<std::string>({"say", "x", "-m", word},
                                          [](auto& m) { return owned(m.take_text("subject")); });
     }},
    {"engine short option value in the same word",
     [](const std::string& word) {
       // The value is glued to the short name, so the parser has to cut it from the middle of an
       // argument and still check its bytes.
       return through_engine<std::string>({"say", "x", "-m" + word},
                                          [](auto& m) { return owned(m.take_text("subject")); });
     }},
    {"engine trailing list, first word",
     [](const std::string& word) {
       return through_engine<std::string>({"say", "x", word},
                                          [](auto& m) { return list_word(m, 0); });
     }},
    {"engine trailing list, later word",
     [](const std::string& word) {
       // A valid word stands ahead of the one under test, which catches a check that looks at the
       // first word of a list only.
       return through_engine<std::string>({"say", "x", "fine", word},
                                          [](auto& m) { return list_word(m, 1); });
     }},
    {"vesk send TARGET",
     [](const std::string& word) {
       return through_vesk<std::string>({"send", word}, [](const Commands& c) {
         const auto* send = c.get_if<Commands::Send>();
         return send ? std::optional<std::string>(send->target) : std::nullopt;
       });
     }},
    {"vesk send --reply-to VALUE",
     [](const std::string& word) {
       return through_vesk<std::string>({"send", "t", "--reply-to", word}, [](const Commands& c) {
         const auto* send = c.get_if<Commands::Send>();
         return send ? send->reply_to : std::nullopt;
       });
     }},
    {"vesk poll --session-id=VALUE",
     [](const std::string& word) {
       return through_vesk<std::string>({"poll", "myid", "--session-id=" + word},
                                        [](const Commands& c) {
                                          const auto* poll = c.get_if<Commands::Poll>();
                                          return poll ? poll->session_id : std::nullopt;
                                        });
     }},
    {"vesk live signoff -m VALUE",
     [](const std::string& word) {
       return through_vesk<std::string>(
           {"live", "signoff", "myid", "-m", word}, [](const Commands& c) {
             const auto* signoff = live_record<LiveCommands::Signoff>(c);
             return signoff ? signoff->message : std::nullopt;
           });
     }},
    {"vesk live amend-signoff, first word of the list",
     [](const std::string& word) {
       return through_vesk<std::string>(
           {"live", "amend-signoff", "tovren", word}, [](const Commands& c) {
             const auto* amend = live_record<LiveCommands::AmendSignoff>(c);
             return amend ? word_of(amend->message, 0) : std::nullopt;
           });
     }},
    {"vesk live context-save, later word of the list",
     [](const std::string& word) {
       return through_vesk<std::string>(
           {"live", "context-save", "selfid", "fine", word}, [](const Commands& c) {
             const auto* save = live_record<LiveCommands::ContextSave>(c);
             return save ? word_of(save->summary, 1) : std::nullopt;
           });
     }},
    {"vesk new-alarm, first word of the message",
     [](const std::string& word) {
       return through_vesk<std::string>({"new-alarm", "me", "10m", word}, [](const Commands& c) {
         const auto* alarm = c.get_if<Commands::NewAlarm>();
         return alarm ? word_of(alarm->message, 0) : std::nullopt;
       });
     }},
};

// Paths are not text: what they keep is tested with the path values.
TEST(ValueWords, TextMustBeUtf8Everywhere) {
  for (const TextEntry& entry : kTextEntries) {
    for (const std::string_view word : kNotUtf8) {
      SCOPED_TRACE(std::string(entry.name) + ": '" + std::string(word) + "'");
      // The parentheses around the braces are needed: the preprocessor does not group by braces
      // and would split the macro's arguments at the comma inside them.
      EXPECT_EQ(entry.parse(std::string(word)),
                (TextOutcome{std::nullopt, ErrorKind::InvalidUtf8}));
    }
    for (const std::string_view word : kUtf8) {
      SCOPED_TRACE(std::string(entry.name) + ": '" + std::string(word) + "'");
      // Compares the whole text, so a word that is accepted but shortened or altered on the way
      // fails too.
      EXPECT_EQ(entry.parse(std::string(word)), (TextOutcome{std::string(word), std::nullopt}));
    }
  }
}

}  // namespace
}  // namespace vesk::cli
