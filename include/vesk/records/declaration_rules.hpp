#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "vesk/cmdline/definition/declaration_rules.hpp"
#include "vesk/records/declaration.hpp"

// The engine's declaration rules (vesk/cmdline/declaration_rules.hpp) applied at compile time
// where a record or a set of records is used: a mistake is a compile error that names the rule
// broken and, through the template arguments shown with it, the field or word.
namespace vesk::records::declare::rules {

using cmdline::rules::Broken;
using cmdline::rules::Rule;

// The rule broken, as a template argument beside whether all hold (then it means nothing).
constexpr Rule rule_of(const std::optional<Broken>& broken) {
  return broken ? broken->rule : Rule{};
}

// What a broken rule is about (a field's id, a group's name, a word), as a template argument.
template <std::size_t Size>
constexpr FieldName<Size + 1> name_argument(std::string_view name) {
  FieldName<Size + 1> out;
  for (std::size_t i = 0; i < Size; ++i) {
    out.text[i] = name[i];
  }
  return out;
}

template <FieldName Subject, bool Holds, Rule BrokenRule>
struct RecordRules {
  static_assert(Holds || BrokenRule != Rule::conflict_names_no_argument,
                "conflicts_with names no field of the same record");
  static_assert(Holds || BrokenRule != Rule::conflicts_with_itself,
                "a field conflicts with itself");
  static_assert(Holds || (BrokenRule != Rule::shared_id && BrokenRule != Rule::shared_long_name &&
                          BrokenRule != Rule::shared_short_name),
                "two fields of one record share an id, a long option name or a short option name");
  static_assert(Holds || BrokenRule != Rule::built_in_name,
                "an option takes a built-in name: --help, -h, --version and -V are the parser's");
  static_assert(Holds || BrokenRule != Rule::short_name_dash,
                "an option takes the short name '-', which would hide '--'");
  static_assert(Holds || BrokenRule != Rule::long_name_malformed,
                "an option's long name begins with '-' or holds '='");
  static_assert(Holds || BrokenRule != Rule::flag_takes_value,
                "a field is declared both a flag and taking a value");
  static_assert(Holds || BrokenRule != Rule::flag_has_default, "a flag cannot have a default");
  static_assert(Holds || BrokenRule != Rule::default_refused,
                "a field's default is refused by its own type or the field's check");
  static_assert(Holds || BrokenRule != Rule::required_after_optional,
                "a required positional follows an optional one");
  static_assert(Holds || BrokenRule != Rule::positional_after_list,
                "a trailing list is not the last positional");
  static_assert(Holds || BrokenRule != Rule::absent_positional_not_last,
                "a positional that may be absent is followed by another positional, so a command "
                "line could not leave it out");
  static_assert(Holds || BrokenRule != Rule::help_not_printable,
                "a field's help holds a control character or line break");
  static_assert(Holds || BrokenRule != Rule::word_not_printable,
                "a command word holds a control character or line break");
  static_assert(Holds || BrokenRule != Rule::about_not_printable,
                "a record's about holds a control character or line break");
  static_assert(Holds || (BrokenRule != Rule::member_names_no_argument &&
                          BrokenRule != Rule::member_listed_twice &&
                          BrokenRule != Rule::required_group_empty),
                "the group of a record's fields breaks a rule of groups");
  static constexpr bool hold = true;
};

template <FieldName Word, bool Holds, Rule BrokenRule>
struct SiblingRules {
  static_assert(Holds || (BrokenRule != Rule::shared_word && BrokenRule != Rule::word_is_help),
                "two subcommands of one level share a word or alias, or one takes the built-in "
                "'help'");
  static_assert(Holds || BrokenRule != Rule::word_not_printable,
                "a subcommand word or alias holds a control character or line break");
  static constexpr bool hold = true;
};

// The first rule broken by one record: by its word and about, or its arguments and their group.
// A record may be placed under any command, so it keeps off every built-in option name,
// `--version` included.
constexpr std::optional<Broken> check_record(const CommandInfo& info,
                                             std::span<const cmdline::Arg> args,
                                             std::span<const cmdline::Group> groups) {
  if (auto broken = cmdline::rules::check_texts(info.word, info.about)) {
    return broken;
  }
  return cmdline::rules::check_command(args, groups, true);
}

// The same for the record of a program's top level, which keeps off `--version` where the
// program has a version.
constexpr std::optional<Broken> check_record(const ProgramInfo& info,
                                             std::span<const cmdline::Arg> args,
                                             std::span<const cmdline::Group> groups) {
  if (auto broken = cmdline::rules::check_texts(info.word, info.about)) {
    return broken;
  }
  return cmdline::rules::check_command(args, groups, !info.version.empty());
}

// No two records of one level share a command word or alias, none takes `help`, which every
// level of subcommands has built in, and none holds a control character.
template <class... Records>
constexpr bool siblings_hold() {
  constexpr auto words = [] {
    std::array<std::string_view, 2 * sizeof...(Records)> all{};
    std::size_t count = 0;
    for (const CommandInfo& info : {Records::declaration().info...}) {
      all[count++] = info.word;
      if (!info.alias.empty()) {
        all[count++] = info.alias;
      }
    }
    return std::pair{all, count};
  }();
  constexpr std::optional<Broken> broken = cmdline::rules::check_subcommand_words(
      std::span<const std::string_view>(words.first.data(), words.second));
  constexpr std::string_view subject = broken ? broken->name : std::string_view{};
  return SiblingRules<name_argument<subject.size()>(subject), !broken, rule_of(broken)>::hold;
}

}  // namespace vesk::records::declare::rules
