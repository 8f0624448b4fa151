// Each mistake a record's declaration can make, one per macro: compiled by the compile-fail tests
// in CMakeLists.txt, which expect the compiler to refuse it with the rule's own message. With no
// macro set, the source is sound and compiles, which shows that the failures come from the rules.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vesk/records/record_set.hpp"

namespace {

using namespace vesk::records::declare;
using Text = std::string;
using OptionalText = std::optional<std::string>;
using TextList = std::vector<std::string>;

// Holds two chains of macros inside a single call to command: the first picks the positional after
// name, the second picks the options. A macro of one chain leaves the other on its sound last arm,
// so a build with one macro set contains one mistake.
struct First {
  Text name;
  // Bound twice in the sound build, as the positional note and as the option note_again: it is ids
  // and names that must differ, not the members behind them.
  OptionalText note;
  bool loud = false;
  // A second flag for the clashes that take two options. With loud it shares an id, a short name,
  // or the long name that loud_mode and loud-mode both come to.
  bool quiet = false;
  TextList rest;
  // The sound default, 5, is the upper end of range<1, 5>. The refused ones are 9, which is
  // outside it, and a word with the letter O in place of zeros.
  std::uint64_t count = 0;
  // A list of numbers, where rest is a list of texts; it serves the rules on a positional after a
  // list and on trailing lists.
  std::vector<std::uint64_t> ids;
  vesk::records::Count times;
  float level = 0;  // no field type of the grammar
  static constexpr auto declaration() {
    // Each arm below ends in a comma because note_again closes the argument list whichever arms
    // are chosen. A new arm must do the same.
    return command({"first", "First", "A record"}, positional<"name">(&First::name),
#if defined(ABSENT_POSITIONAL_NOT_LAST)
                   positional<"note">(&First::note), positional<"rest">(&First::rest),
#elif defined(REQUIRED_AFTER_OPTIONAL)
                   positional<"note">(&First::note), positional<"late">(&First::name),
#elif defined(LIST_NOT_LAST)
                   positional<"rest">(&First::rest), positional<"note">(&First::note),
#elif defined(POSITIONAL_AFTER_POSITIONAL_LIST)
                   positional<"ids">(&First::ids), positional<"late">(&First::name),
#elif defined(GLOBAL_POSITIONAL)
                   positional<"note">(&First::note, {.global = true}),
#elif defined(TRAILING_LIST_OF_NUMBERS)
                   positional<"ids">(&First::ids, {.trailing = true}),
#elif defined(COUNTED_POSITIONAL)
                   positional<"times">(&First::times),
#else
                   positional<"note">(&First::note),
#endif
#if defined(CONFLICT_NAMES_NO_FIELD)
                   option<"loud">(&First::loud, {.conflicts_with = "lodu"}),
#elif defined(SAME_ID)
                   option<"loud">(&First::loud), option<"loud">(&First::quiet),
#elif defined(SAME_LONG_NAME)
                   option<"loud_mode">(&First::loud), option<"loud-mode">(&First::quiet),
#elif defined(SAME_SHORT_NAME)
                   option<"loud">(&First::loud, {.short_name = 'l'}),
                   option<"quiet">(&First::quiet, {.short_name = 'l'}),
#elif defined(BUILT_IN_HELP)
                   option<"help">(&First::loud),
#elif defined(BUILT_IN_SHORT_VERSION)
                   option<"loud">(&First::loud, {.short_name = 'V'}),
#elif defined(DEFAULT_ON_FLAG)
                   option<"loud">(&First::loud, {.default_value = "true"}),
#elif defined(CONFLICT_WITH_ITSELF)
                   option<"loud">(&First::loud, {.conflicts_with = "loud"}),
#elif defined(SHORT_NAME_DASH)
                   option<"loud">(&First::loud, {.short_name = '-'}),
#elif defined(SHORT_NAME_CONTROL)
                   option<"loud">(&First::loud, {.short_name = '\x01'}),
#elif defined(LONG_NAME_WITH_EQUALS)
                   option<"loud=yes">(&First::loud),
#elif defined(HELP_WITH_LINE_BREAK)
                   option<"loud">(&First::loud, {.help = "Loud\nrm -rf ~"}),
#elif defined(FIELD_WITHOUT_TRAITS)
                   option<"loud">(&First::level),
#elif defined(NUMBER_DEFAULT_REFUSED)
                   option<"count">(&First::count, {.default_value = "5OO"}),
#elif defined(BARE_VALUE_ON_FLAG)
                   option<"loud">(&First::loud, {.bare_value = "true"}),
#elif defined(BARE_VALUE_REFUSED)
                   option<"count">(&First::count, {.default_value = "5", .bare_value = "many"}),
#elif defined(ENVIRONMENT_ON_FLAG)
                   option<"loud">(&First::loud, {.environment = "FIRST_LOUD"}),
#elif defined(ENVIRONMENT_NAME_WITH_EQUALS)
                   option<"count">(&First::count, {.environment = "FIRST=COUNT"}),
#elif defined(DEFAULT_OUTSIDE_RANGE)
                   option<"count">(&First::count,
                                   {.default_value = "9", .check = vesk::records::range<1, 5>}),
#elif defined(REQUIRED_NOT_A_LIST)
                   option<"count">(&First::count, {.required = true}),
#elif defined(VALUE_NAME_ON_FLAG)
                   option<"loud">(&First::loud, {.value_name = "LEVEL"}),
#else
                   option<"loud">(&First::loud, {.conflicts_with = "quiet"}),
                   option<"quiet">(&First::quiet, {.short_name = 'q'}),
                   option<"count">(&First::count,
                                   {.default_value = "5", .check = vesk::records::range<1, 5>}),
#endif
                   // Details of their own, as declarations named them before they were typed.
                   option<"note_again">(&First::note, Details{.help = "The note as an option"}));
  }
};

// Has no fields, so its mistakes lie in the description alone: the word, the alias and the about
// text.
struct Second {
  static constexpr auto declaration() {
#if defined(SAME_WORD)
    return command({"first", "Second", "Another record"});
#elif defined(ALIAS_OF_SIBLING)
    // The word itself is free here; the clash is between this alias and the word of First.
    return command({.word = "second", .name = "Second", .about = "Another", .alias = "first"});
#elif defined(WORD_HELP)
    // No sibling uses this word, yet it is refused, as the option help is in First.
    return command({"help", "Second", "Another record"});
#elif defined(ABOUT_WITH_LINE_BREAK)
    return command({"second", "Second", "Another\nrecord"});
#else
    return command({"second", "Second", "Another record"});
#endif
  }
};

// Makes First and Second siblings, which is what lets a word or alias of one clash with the other.
struct Set {
  using Variant = std::variant<First, Second>;
  Variant value;
};

// The program above the set, with an option its subcommands inherit.
struct Tool {
  // Bound as quiet or as shout. The clash under GLOBAL_NAME_TAKEN_BELOW relies on the quiet option
  // that First declares in its sound arm, so renaming that option would make the mistake vanish.
  bool loud = false;
  std::optional<Set> command;
  static constexpr auto declaration() {
    return program({.word = "tool", .name = "Tool", .about = "A tool"},
#if defined(GLOBAL_NAME_TAKEN_BELOW)
                   option<"quiet">(&Tool::loud, {.global = true}),
#else
                   option<"shout">(&Tool::loud, {.global = true}),
#endif
                   subcommands<"command">(&Tool::command));
  }
};

}  // namespace

// Naming Tool as the template argument makes the compiler instantiate the declaration code for it
// and for the set it holds. The function has external linkage, so it is compiled although nothing
// here calls it.
void declare(vesk::cmdline::Command& root) {
  vesk::records::detail::declare_top_level<Tool>(root);
}
