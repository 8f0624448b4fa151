#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "vesk/cmdline/definition/builtin_words.hpp"
#include "vesk/cmdline/definition/definition.hpp"

// The rules a definition must keep for a match to behave as declared, written once as constant
// expressions: grammars declared at compile time check them where they are written
// (static_assert), definitions made at run time through check_declarations.
namespace vesk::cmdline::rules {

// Every rule and its wording, written once for the two places that tell of a broken rule: the
// message of check_declarations at run time and the compile error of a grammar declared at
// compile time. Each entry is RULE(rule, names, wording), `names` being how many of the names a
// broken rule concerns (see Broken) the message shows after the wording. The list is a macro
// because the compile error comes from static_assert, which takes nothing but a string literal in
// C++20: no entry of a constexpr table can be its message, where the literal here serves both.
#define VESK_DECLARATION_RULES(RULE)                                                               \
  /* Arguments of one command. */                                                                  \
  RULE(shared_id, 1, "two arguments share an id")                                                  \
  RULE(shared_long_name, 2, "an argument takes the long name of an earlier option")                \
  RULE(shared_short_name, 2, "an argument takes the short name of an earlier option")              \
  RULE(built_in_name, 1, "an argument takes a built-in option's name (--help, -h, --version, -V)") \
  RULE(short_name_dash, 1, "an argument takes the short name '-', which would hide '--'")          \
  RULE(short_name_not_printable, 1,                                                                \
       "an argument's short name is a space, a control character or a byte outside ASCII")         \
  RULE(long_name_malformed, 2, "an argument's long name begins with '-' or holds '='")             \
  RULE(flag_takes_value, 1, "an argument is declared both a flag and taking a value")              \
  RULE(flag_has_default, 1, "a flag has a default")                                                \
  RULE(default_refused, 2, "an argument's default is refused by its type or its check")            \
  RULE(option_kind_positional, 1,                                                                  \
       "an argument is repeated or counted, as only an option can be, but has no option name")     \
  RULE(positional_kind_named, 1, "a positional list has an option name")                           \
  RULE(bare_value_misplaced, 1,                                                                    \
       "an argument has a bare value, which only an option of one value can have")                 \
  RULE(bare_value_refused, 2, "an argument's bare value is refused by its own type")               \
  RULE(environment_misplaced, 1,                                                                   \
       "a flag or a trailing list names an environment variable, which it cannot take its value "  \
       "from")                                                                                     \
  RULE(environment_name_malformed, 2,                                                              \
       "an argument's environment variable holds '=' or a control character")                      \
  RULE(global_positional, 1, "a positional is marked global, which only an option can be")         \
  RULE(conflict_names_no_argument, 2,                                                              \
       "an argument conflicts with an id that is no argument of its command")                      \
  RULE(conflicts_with_itself, 1, "an argument conflicts with itself")                              \
  RULE(required_after_optional, 1, "a required positional follows an optional one")                \
  RULE(positional_after_list, 1, "a positional follows a trailing list")                           \
  RULE(positional_after_positional_list, 1, "a positional follows a positional list")              \
  RULE(absent_positional_not_last, 1,                                                              \
       "a positional may be left out but is not the last one, so a command line could not skip "   \
       "it")                                                                                       \
  RULE(help_not_printable, 1, "an argument's help holds a control character or line break")        \
  /* An argument of a command below a global option, against that option. */                       \
  RULE(global_name_taken, 2, "an argument takes the name of a global option above it")             \
  RULE(version_hides_global, 1,                                                                    \
       "a command's built-in --version or -V takes the name of a global option above it")          \
  /* Groups of one command. */                                                                     \
  RULE(member_names_no_argument, 2, "a group names an id that is no argument of its command")      \
  RULE(member_listed_twice, 2, "a group lists a member twice")                                     \
  RULE(required_group_empty, 1, "a required group has no member")                                  \
  /* Subcommand words of one command, the command's own word, its about and its footer. */         \
  RULE(word_is_help, 0, "a subcommand takes the word 'help', which is the built-in help's")        \
  RULE(shared_word, 1, "two subcommands share a word or alias")                                    \
  RULE(word_not_printable, 1, "a command word or alias holds a control character or line break")   \
  RULE(about_not_printable, 1, "a command's about holds a control character or line break")        \
  RULE(footer_not_printable, 1,                                                                    \
       "a command's footer holds a control character other than a line break")

enum class Rule : std::uint8_t {
#define VESK_RULE_ENUMERATOR(rule, names, wording) rule,
  VESK_DECLARATION_RULES(VESK_RULE_ENUMERATOR)
#undef VESK_RULE_ENUMERATOR
};

struct RuleWording {
  std::size_t names;
  std::string_view text;
};

// The wording of `rule` and how many names its message shows.
constexpr RuleWording wording_of(Rule rule) {
  constexpr RuleWording wordings[] = {
#define VESK_RULE_WORDING(rule, names, wording) {names, wording},
      VESK_DECLARATION_RULES(VESK_RULE_WORDING)
#undef VESK_RULE_WORDING
  };
  return wordings[static_cast<std::size_t>(rule)];
}

// A broken rule and what it concerns: an argument's id, a group's name or a word, and the second
// name where the rule is about two (a conflict, a group member).
struct Broken {
  Rule rule;
  std::string_view name;
  std::string_view other = {};
};

// Whether `text` holds a control character (a line break, a tab, an escape), which help would
// print raw and a completion script could take for shell syntax.
constexpr bool has_control_character(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      return true;
    }
  }
  return false;
}

namespace detail {

constexpr bool contains(std::span<const std::string_view> words, std::string_view word) {
  for (const std::string_view each : words) {
    if (each == word) {
      return true;
    }
  }
  return false;
}

constexpr bool names_an_argument(std::span<const Arg> args, std::string_view id) {
  for (const Arg& arg : args) {
    if (arg.id == id) {
      return true;
    }
  }
  return false;
}

constexpr std::optional<Broken> names_of(const Arg& arg, std::span<const Arg> earlier,
                                         bool has_version) {
  for (const Arg& other : earlier) {
    if (other.id == arg.id) {
      return Broken{Rule::shared_id, arg.id};
    }
    if (!arg.long_name.empty() && other.long_name == arg.long_name) {
      return Broken{Rule::shared_long_name, arg.id, arg.long_name};
    }
    if (arg.short_name != 0 && other.short_name == arg.short_name) {
      return Broken{Rule::shared_short_name, arg.id, std::string_view(&arg.short_name, 1)};
    }
  }
  const bool version_name = arg.long_name == builtin_words::version_long ||
                            arg.short_name == builtin_words::version_short;
  if (arg.long_name == builtin_words::help_long || arg.short_name == builtin_words::help_short ||
      (has_version && version_name)) {
    return Broken{Rule::built_in_name, arg.id};
  }
  if (arg.short_name == '-') {
    return Broken{Rule::short_name_dash, arg.id};
  }
  // A short name is one byte typed after '-': one a terminal shows and a user can type.
  if (const auto byte = static_cast<unsigned char>(arg.short_name);
      byte != 0 && (byte <= ' ' || byte >= 0x7f)) {
    return Broken{Rule::short_name_not_printable, arg.id};
  }
  if (arg.long_name.starts_with('-') || arg.long_name.find('=') != std::string_view::npos) {
    return Broken{Rule::long_name_malformed, arg.id, arg.long_name};
  }
  return std::nullopt;
}

// Whether `type` is the flag type. A constant evaluation compares the description rather than
// the address: a compiler may refuse to compare the addresses of two objects there (g++ does
// under AddressSanitizer).
constexpr bool is_flag_type(const ValueType* type) {
  if (std::is_constant_evaluated()) {
    return type->name == types::flag.name && type->check == types::flag.check;
  }
  return type == &types::flag;
}

// Whether a type's check refuses `text`. A type's check is ordinary code, which constant
// evaluation cannot call: grammars checked at compile time have their declared texts checked
// when their definition is checked at run time.
constexpr bool refused_by_type(const Arg& arg, std::string_view text) {
  if (std::is_constant_evaluated() || arg.type->check == nullptr) {
    return false;
  }
  std::uint64_t converted = 0;
  return arg.type->check(text, converted).has_value();
}

constexpr std::optional<Broken> value_of(const Arg& arg) {
  // A flag is its kind; the flag type is what its value is read as, and nothing else uses it.
  const bool flag = arg.kind == ArgKind::Flag || arg.kind == ArgKind::Counted;
  if (flag != is_flag_type(arg.type)) {
    return Broken{Rule::flag_takes_value, arg.id};
  }
  if (flag && arg.has_default) {
    return Broken{Rule::flag_has_default, arg.id};
  }
  if (arg.has_default && refused_by_type(arg, arg.default_text)) {
    return Broken{Rule::default_refused, arg.id, arg.default_text};
  }
  const bool option_kind = arg.kind == ArgKind::Repeated || arg.kind == ArgKind::Counted;
  if (option_kind && arg.is_positional()) {
    return Broken{Rule::option_kind_positional, arg.id};
  }
  if (arg.kind == ArgKind::PositionalList && !arg.is_positional()) {
    return Broken{Rule::positional_kind_named, arg.id};
  }
  // Only a word of its own (`--color=never`) tells an optional value from the next word.
  if (arg.has_bare_value && (arg.kind != ArgKind::Single || arg.is_positional())) {
    return Broken{Rule::bare_value_misplaced, arg.id};
  }
  if (arg.has_bare_value && refused_by_type(arg, arg.bare_value)) {
    return Broken{Rule::bare_value_refused, arg.id, arg.bare_value};
  }
  if (!arg.environment.empty() && (flag || arg.kind == ArgKind::TrailingList)) {
    return Broken{Rule::environment_misplaced, arg.id};
  }
  if (has_control_character(arg.environment) ||
      arg.environment.find('=') != std::string_view::npos) {
    return Broken{Rule::environment_name_malformed, arg.id, arg.environment};
  }
  if (arg.global && arg.is_positional()) {
    return Broken{Rule::global_positional, arg.id};
  }
  return std::nullopt;
}

}  // namespace detail

// The first rule that the argument at `index` of `args` breaks: on its names (against the
// arguments before it and the built-in options, `--version`/`-V` only where `has_version`), its
// kind and what it takes (a default, a bare value, an environment variable, being global), its
// conflicts, its place among the positionals and its help.
constexpr std::optional<Broken> check_argument(std::span<const Arg> args, std::size_t index,
                                               bool has_version) {
  const Arg& arg = args[index];
  if (auto broken = detail::names_of(arg, args.first(index), has_version)) {
    return broken;
  }
  if (auto broken = detail::value_of(arg)) {
    return broken;
  }
  for (const std::string_view other : arg.conflicts) {
    if (other == arg.id) {
      return Broken{Rule::conflicts_with_itself, arg.id};
    }
    if (!detail::names_an_argument(args, other)) {
      return Broken{Rule::conflict_names_no_argument, arg.id, other};
    }
  }
  if (has_control_character(arg.help)) {
    return Broken{Rule::help_not_printable, arg.id};
  }
  if (!arg.is_positional()) {
    return std::nullopt;
  }
  // A command line cannot skip a positional: the word meant for a later one would fill it. So
  // only the last positional may be left out.
  for (const Arg& earlier : args.first(index)) {
    if (!earlier.is_positional()) {
      continue;
    }
    if (earlier.kind == ArgKind::TrailingList) {
      return Broken{Rule::positional_after_list, arg.id};
    }
    if (earlier.kind == ArgKind::PositionalList) {
      return Broken{Rule::positional_after_positional_list, arg.id};
    }
    const bool may_be_absent = !earlier.required || earlier.has_default;
    if (may_be_absent && arg.required) {
      return Broken{Rule::required_after_optional, arg.id};
    }
    if (may_be_absent) {
      return Broken{Rule::absent_positional_not_last, earlier.id};
    }
  }
  return std::nullopt;
}

// The first rule that `groups` break over `args`: every member names an argument and is listed
// once, and a required group has a member.
constexpr std::optional<Broken> check_groups(std::span<const Arg> args,
                                             std::span<const Group> groups) {
  for (const Group& group : groups) {
    if (group.required && group.members.empty()) {
      return Broken{Rule::required_group_empty, group.name};
    }
    for (std::size_t i = 0; i < group.members.size(); ++i) {
      const std::string_view member = group.members[i];
      if (!detail::names_an_argument(args, member)) {
        return Broken{Rule::member_names_no_argument, group.name, member};
      }
      if (detail::contains(group.members.first(i), member)) {
        return Broken{Rule::member_listed_twice, group.name, member};
      }
    }
  }
  return std::nullopt;
}

// The first rule broken by the arguments and groups of one command.
constexpr std::optional<Broken> check_command(std::span<const Arg> args,
                                              std::span<const Group> groups, bool has_version) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (auto broken = check_argument(args, i, has_version)) {
      return broken;
    }
  }
  return check_groups(args, groups);
}

// The first rule that the arguments of a command, or its built-in `--version`/`-V` where
// `has_version`, break against `global`, a global option of a command above it: none may take
// its names, which the command accepts as that option's.
constexpr std::optional<Broken> check_against_global(std::span<const Arg> args, const Arg& global,
                                                     bool has_version) {
  for (const Arg& arg : args) {
    if (!arg.long_name.empty() && arg.long_name == global.long_name) {
      return Broken{Rule::global_name_taken, arg.id, arg.long_name};
    }
    if (arg.short_name != 0 && arg.short_name == global.short_name) {
      return Broken{Rule::global_name_taken, arg.id, std::string_view(&arg.short_name, 1)};
    }
  }
  if (has_version && (global.long_name == builtin_words::version_long ||
                      global.short_name == builtin_words::version_short)) {
    return Broken{Rule::version_hides_global, global.id};
  }
  return std::nullopt;
}

// The first rule broken by the words that select the subcommands of one command, each word and
// alias once: all different, none the built-in `help`, none with a control character.
constexpr std::optional<Broken> check_subcommand_words(std::span<const std::string_view> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == builtin_words::help_command) {
      return Broken{Rule::word_is_help, word};
    }
    if (has_control_character(word)) {
      return Broken{Rule::word_not_printable, word};
    }
    if (detail::contains(words.first(i), word)) {
      return Broken{Rule::shared_word, word};
    }
  }
  return std::nullopt;
}

// The first rule broken by a command's own texts: its word (the program's, for the root) and its
// about.
constexpr std::optional<Broken> check_texts(std::string_view word, std::string_view about) {
  if (has_control_character(word)) {
    return Broken{Rule::word_not_printable, word};
  }
  if (has_control_character(about)) {
    return Broken{Rule::about_not_printable, word};
  }
  return std::nullopt;
}

// The first rule broken by a command's footer: it may hold line breaks, but no other control
// character.
constexpr std::optional<Broken> check_footer(std::string_view word, std::string_view footer) {
  for (const char c : footer) {
    if (c != '\n' && has_control_character(std::string_view(&c, 1))) {
      return Broken{Rule::footer_not_printable, word};
    }
  }
  return std::nullopt;
}

}  // namespace vesk::cmdline::rules
