#pragma once

#include "vesk/export.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "vesk/cmdline/definition/declaration_rules.hpp"
#include "vesk/records/declaration.hpp"

// The engine's declaration rules (vesk/cmdline/definition/declaration_rules.hpp) applied at
// compile time where a record or a set of records is used: a mistake is a compile error that names
// the rule broken and, through the template arguments shown with it, the field or word.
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

// Where a rule is broken, the compile error gives its wording (VESK_DECLARATION_RULES) and, among
// the template arguments, what it concerns: a field's id, a group's name or a word.
template <FieldName Subject, bool Holds, Rule BrokenRule>
struct RulesHold {
#define VESK_RECORD_RULE_HOLDS(rule, names, wording) \
  static_assert(Holds || BrokenRule != Rule::rule, wording);
  VESK_DECLARATION_RULES(VESK_RECORD_RULE_HOLDS)
#undef VESK_RECORD_RULE_HOLDS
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
  return RulesHold<name_argument<subject.size()>(subject), !broken, rule_of(broken)>::hold;
}

}  // namespace vesk::records::declare::rules
