#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "vesk/cli/declaration.hpp"
#include "vesk/cli/field_traits.hpp"

// The rules a record's declaration must keep, checked at compile time where the record is used:
// a mistake is a compile error that names the rule broken and, through the template arguments
// shown with it, the record and the field.
namespace vesk::cli::declare::rules {

template <class Field>
using ValueOf = typename std::remove_cvref_t<Field>::ValueType;

template <class Field>
constexpr bool is_positional(const Field& field) {
  return field.form == Form::Positional;
}

template <class Field>
constexpr bool is_flag(const Field&) {
  if constexpr (CommandSet<ValueOf<Field>>) {
    return false;
  } else {
    return FieldTraits<ValueOf<Field>>::kind == cmdline::ArgKind::Flag;
  }
}

template <class Field>
constexpr bool is_list(const Field&) {
  if constexpr (CommandSet<ValueOf<Field>>) {
    return false;
  } else {
    return FieldTraits<ValueOf<Field>>::kind == cmdline::ArgKind::TrailingList;
  }
}

// Whether a command line may leave the field out.
template <class Field>
constexpr bool may_be_absent(const Field& field) {
  if constexpr (CommandSet<ValueOf<Field>>) {
    return false;
  } else {
    return !FieldTraits<ValueOf<Field>>::required || !field.details.default_value.empty();
  }
}

template <class Record, std::size_t I>
constexpr auto field_at = std::get<I>(Record::declaration().fields);

template <class Record>
constexpr std::size_t field_count = std::tuple_size_v<decltype(Record::declaration().fields)>;

// The field's id as a template argument, so that a broken rule's message shows it.
template <class Record, std::size_t I>
constexpr auto name_of() {
  constexpr std::string_view id = field_at<Record, I>.id;
  FieldName<id.size() + 1> name;
  for (std::size_t i = 0; i < id.size(); ++i) {
    name.text[i] = id[i];
  }
  return name;
}

// Whether `test` holds for every field before the one at index `I` (or all of them, for the
// number of fields).
template <class Record, std::size_t I, class Test>
constexpr bool each_before(Test test) {
  bool holds = true;
  std::size_t index = 0;
  each_field(Record::declaration(), [&](const auto& other) {
    holds = holds && (index >= I || test(other));
    ++index;
    return true;
  });
  return holds;
}

template <class Record, std::size_t I>
constexpr bool conflict_names_a_field() {
  constexpr std::string_view other = field_at<Record, I>.details.conflicts_with;
  return other.empty() || !each_before<Record, field_count<Record>>(
                              [&](const auto& candidate) { return candidate.id != other; });
}

template <class Record, std::size_t I>
constexpr bool names_are_its_own() {
  constexpr auto field = field_at<Record, I>;
  return each_before<Record, I>([&](const auto& other) {
    return other.id != field.id &&
           (field.long_name.empty() || other.long_name != field.long_name) &&
           (field.details.short_name == 0 || other.details.short_name != field.details.short_name);
  });
}

template <class Record, std::size_t I>
constexpr bool keeps_off_built_in_names() {
  constexpr auto field = field_at<Record, I>;
  return field.long_name != "help" && field.long_name != "version" &&
         field.details.short_name != 'h' && field.details.short_name != 'V';
}

template <class Record, std::size_t I>
constexpr bool required_positional_follows_no_optional() {
  constexpr auto field = field_at<Record, I>;
  return !is_positional(field) || may_be_absent(field) ||
         each_before<Record, I>(
             [](const auto& other) { return !is_positional(other) || !may_be_absent(other); });
}

template <class Record, std::size_t I>
constexpr bool follows_no_trailing_list() {
  return !is_positional(field_at<Record, I>) ||
         each_before<Record, I>([](const auto& other) { return !is_list(other); });
}

template <FieldName Field, bool ConflictNamesAField, bool NamesAreItsOwn, bool OffBuiltIns,
          bool RequiredAfterNoOptional, bool AfterNoList, bool NoDefaultOnFlag>
struct FieldRules {
  static_assert(ConflictNamesAField, "conflicts_with names no field of the same record");
  static_assert(NamesAreItsOwn,
                "two fields of one record share an id, a long option name or a short option name");
  static_assert(OffBuiltIns,
                "an option takes a built-in name: --help, -h, --version and -V are the parser's");
  static_assert(RequiredAfterNoOptional, "a required positional follows an optional one");
  static_assert(AfterNoList, "a trailing list is not the last positional");
  static_assert(NoDefaultOnFlag, "a flag cannot have a default");
  static constexpr bool hold = true;
};

template <class Record, std::size_t I>
constexpr bool field_holds() {
  constexpr auto field = field_at<Record, I>;
  return FieldRules < name_of<Record, I>(), conflict_names_a_field<Record, I>(),
         names_are_its_own<Record, I>(), keeps_off_built_in_names<Record, I>(),
         required_positional_follows_no_optional<Record, I>(),
         follows_no_trailing_list<Record, I>(),
         !is_flag(field) || field.details.default_value.empty() > ::hold;
}

// Every rule of every field of `Record`.
template <class Record>
constexpr bool hold() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return (field_holds<Record, I>() && ...);
  }
  (std::make_index_sequence<field_count<Record>>());
}

// No two records of one level share a command word or alias, and none takes `help`, which
// every level of subcommands has built in.
template <class... Records>
constexpr bool siblings_hold() {
  constexpr std::size_t count = sizeof...(Records);
  constexpr std::string_view words[] = {Records::declaration().info.word...};
  constexpr std::string_view aliases[] = {Records::declaration().info.alias...};
  bool distinct = true;
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      distinct = distinct && (i == j || words[i] != words[j]) &&
                 (aliases[j].empty() || words[i] != aliases[j]) &&
                 (i == j || aliases[i].empty() || aliases[i] != aliases[j]);
    }
    distinct = distinct && words[i] != "help" && aliases[i] != "help";
  }
  return distinct;
}

// A command line cannot skip a positional: the word meant for a later one would fill it. So
// only the last positional of a record may be left out.
template <class Record>
constexpr bool only_last_positional_may_be_absent() {
  bool earlier_may_be_absent = false;
  bool holds = true;
  each_field(Record::declaration(), [&](const auto& field) {
    if (is_positional(field)) {
      holds = holds && !earlier_may_be_absent;
      earlier_may_be_absent = may_be_absent(field) || is_list(field);
    }
    return true;
  });
  return holds;
}

}  // namespace vesk::cli::declare::rules
