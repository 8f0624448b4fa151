#pragma once

#include "vesk/export.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/records/checks.hpp"
#include "vesk/records/field_traits.hpp"

// The vocabulary in which each subcommand declares itself next to its record: the record's
// fields name the arguments that fill them, so record, declaration, extraction and text form
// all come from the same few lines and cannot drift apart.
namespace vesk::records::declare {

// A field name usable as a template argument, so that its spellings on the command line can
// be derived at compile time and stay views of static storage.
template <std::size_t Size>
struct FieldName {
  char text[Size]{};
  constexpr FieldName() = default;
  constexpr FieldName(const char (&name)[Size]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < Size; ++i) {
      text[i] = name[i];
    }
  }
  constexpr std::string_view view() const { return {text, Size - 1}; }
};

template <FieldName Name>
struct Spellings {
  static constexpr auto transform(char (*change)(char)) {
    std::array<char, sizeof Name.text> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = change(Name.text[i]);
    }
    return out;
  }
  static constexpr auto upper =
      transform([](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  static constexpr auto hyphenated = transform([](char c) { return c == '_' ? '-' : c; });
  // `max_depth` is written `MAX_DEPTH` as a placeholder and `--max-depth` as an option.
  static constexpr std::string_view placeholder{upper.data(), upper.size() - 1};
  static constexpr std::string_view long_name{hyphenated.data(), hyphenated.size() - 1};
};

enum class Form : std::uint8_t { Positional, Option, Subcommands };

// The parts of a field's declaration that only some fields have, for a field of type `Value`.
template <class Value>
struct FieldDetails {
  std::string_view help{};
  // Read as if typed; refused by the field's type or check, it is a compile error where the type
  // can judge it at compile time (the number types do), a declaration error otherwise.
  std::string_view default_value{};
  std::string_view conflicts_with{};
  char short_name = 0;
  // What the field asks of its values beyond their type (see checks.hpp).
  Check<FieldElement<Value>> check{};
  // For an option that may be left out (optional or defaulted), the value it takes where it is
  // given bare (`--color`); a value of its own is then given only in the same word
  // (`--color=never`).
  std::string_view bare_value{};
  // The environment variable whose value stands in where the argument is not given, before its
  // default; read only where a parse is handed a lookup (see parse_records, records::run).
  std::string_view environment{};
  // An option that is accepted after any subcommand below its own as well, its value kept in
  // this record.
  bool global = false;
  // The placeholder of the field's value in help and pages (`WHEN` for `--color[=WHEN]`), where
  // the field's name in capitals would not say it as well. A flag has no value to name.
  std::string_view value_name{};
  // For a list declared as a positional, that it needs at least one word (`<ID>...`). Any other
  // field is required already unless it may be absent (optional, defaulted or a flag), so it
  // takes no `.required`.
  bool required = false;
  // For a list of texts declared as a positional: whether it is a trailing list, which takes every
  // word after its first as it stands, options and `--` too (`exec grep -v x`), as it is unless
  // declared otherwise; given `false`, it is a positional list, among whose words options are
  // read (`remove a --force b`), as a list of any other type is.
  bool trailing = std::is_same_v<Value, std::vector<std::string>>;
};

// The same parts for any field, without a check, as declarations named them before a field's
// details knew its type; a declaration given them as an object of their own takes them still.
struct Details {
  std::string_view help{};
  std::string_view default_value{};
  std::string_view conflicts_with{};
  char short_name = 0;
};

template <class Record, class Value>
struct Field {
  using ValueType = Value;
  Value Record::*member;
  std::string_view id;
  std::string_view long_name;
  std::string_view placeholder;
  Form form;
  FieldDetails<Value> details;
};

// A flag, counted or not: the field's option is its name alone.
template <class Value>
inline constexpr bool takes_no_value = FieldTraits<Value>::kind == cmdline::ArgKind::Flag ||
                                       FieldTraits<Value>::kind == cmdline::ArgKind::Counted;

// The argument fills the field in its place among the positional words. The field's type needs
// its ValueDescriptor (see value_types.hpp), or FieldTraits of its own (see field_traits.hpp).
template <FieldName Name, class Record, ArgumentField Value>
constexpr Field<Record, Value> positional(Value Record::*member,
                                          std::type_identity_t<FieldDetails<Value>> details = {}) {
  return {member,
          Name.view(),
          {},
          details.value_name.empty() ? Spellings<Name>::placeholder : details.value_name,
          Form::Positional,
          details};
}

// The argument is an option (or a flag, for a `bool` field, counted for a records::Count) named
// after the field; a `std::vector` field is an option that may be given again, each value kept. The
// field's type needs its ValueDescriptor (see value_types.hpp), or FieldTraits of its own (see
// field_traits.hpp).
template <FieldName Name, class Record, ArgumentField Value>
constexpr Field<Record, Value> option(Value Record::*member,
                                      std::type_identity_t<FieldDetails<Value>> details = {}) {
  return {member,
          Name.view(),
          Spellings<Name>::long_name,
          takes_no_value<Value>        ? std::string_view{}
          : details.value_name.empty() ? Spellings<Name>::placeholder
                                       : details.value_name,
          Form::Option,
          details};
}

// Details as those of a field of type `Value`.
template <class Value>
constexpr FieldDetails<Value> typed_details(const Details& details) {
  return {details.help, details.default_value, details.conflicts_with, details.short_name};
}

// The same two given Details as an object of their own (a braced list takes the forms above).
template <FieldName Name, class Record, ArgumentField Value, std::same_as<Details> Given>
constexpr Field<Record, Value> positional(Value Record::*member, const Given& details) {
  return positional<Name>(member, typed_details<Value>(details));
}
template <FieldName Name, class Record, ArgumentField Value, std::same_as<Details> Given>
constexpr Field<Record, Value> option(Value Record::*member, const Given& details) {
  return option<Name>(member, typed_details<Value>(details));
}

// The field holds the record of a nested subcommand (a set of commands of its own), or, for a
// `std::optional` of a set, the record of one if one is given.
template <FieldName Name, class Record, class Value>
constexpr Field<Record, Value> subcommands(Value Record::*member) {
  return {member, Name.view(), {}, {}, Form::Subcommands, {}};
}

struct CommandInfo {
  std::string_view word{};
  std::string_view name{};  // the record's name in the text form
  std::string_view about{};
  bool hidden = false;
  std::string_view alias{};   // always hidden
  std::string_view footer{};  // shown at the end of the command's help
};

// One field of a declaration, at its place among the others.
template <std::size_t Index, class Field>
struct FieldSlot {
  Field field;
};

template <class Indices, class... Fields>
struct FieldListOf;

// The fields of a declaration, as one flat aggregate: a std::tuple of them costs many times more
// to compile, in every file that uses a record's declaration.
template <std::size_t... Index, class... Fields>
struct FieldListOf<std::index_sequence<Index...>, Fields...> : FieldSlot<Index, Fields>... {
  static constexpr std::size_t size = sizeof...(Fields);

  template <class Visit>
  constexpr bool each(Visit& visit) const {
    return (visit(static_cast<const FieldSlot<Index, Fields>&>(*this).field) && ...);
  }
};

template <class... Fields>
using FieldList = FieldListOf<std::index_sequence_for<Fields...>, Fields...>;

template <class... Fields>
struct Command {
  CommandInfo info;
  FieldList<Fields...> fields;
};

template <class... Fields>
constexpr Command<Fields...> command(CommandInfo info, Fields... fields) {
  return {info, {{fields}...}};
}

// The top level of a program, declared as a record: its fields are the options and positionals
// of the program itself and, in one field of `subcommands`, its set of subcommands. The texts are
// not copied: they must outlive every parse (literals do).
struct ProgramInfo {
  std::string_view word{};  // the program's name, shown in usage lines and help
  std::string_view name{};  // the record's name in the text form
  std::string_view about{};
  // Given, the program answers -V/--version with it.
  std::string_view version{};
  std::string_view footer{};  // shown at the end of the program's help
};

template <class... Fields>
struct TopLevel {
  ProgramInfo info;
  FieldList<Fields...> fields;
};

template <class... Fields>
constexpr TopLevel<Fields...> program(ProgramInfo info, Fields... fields) {
  return {info, {{fields}...}};
}

// The field at `Index` of a declaration's fields.
template <std::size_t Index, class Field>
constexpr const Field& field_at(const FieldSlot<Index, Field>& slot) {
  return slot.field;
}

// Calls `visit` with each field of a declaration, in declaration order, until it returns false.
template <class Declaration, class Visit>
constexpr bool each_field(const Declaration& declaration, Visit&& visit) {
  return declaration.fields.each(visit);
}

// Calls `visit` with a std::type_identity of each alternative of a variant, in order, until it
// returns false.
template <class Variant>
struct Alternatives;

template <class... Records>
struct Alternatives<std::variant<Records...>> {
  template <class Visit>
  static constexpr bool each(Visit&& visit) {
    return (visit(std::type_identity<Records>{}) && ...);
  }
};

}  // namespace vesk::records::declare
