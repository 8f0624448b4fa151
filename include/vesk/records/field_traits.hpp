#pragma once

#include "vesk/export.hpp"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/reading/match.hpp"
#include "vesk/cmdline/reading/wide_words.hpp"

namespace vesk::records {

// Where path values come from. By default a path is made from the bytes of its word; an entry
// that received its words in another form (UTF-16 on Windows) makes it from the original word
// instead, so that nothing is lost in a round trip through UTF-8.
struct FillContext {
  std::filesystem::path (*make_path)(const void* context,
                                     const cmdline::PathValue& value) = nullptr;
  const void* context = nullptr;

#ifdef _WIN32
  // Paths cut from the wide words they were matched in.
  static FillContext of(const cmdline::WideWords& words) {
    return {[](const void* context, const cmdline::PathValue& value) {
              return static_cast<const cmdline::WideWords*>(context)->path(value);
            },
            &words};
  }
#endif
};

// What a record field of type `Value` is on the command line, all in one place: the argument
// that fills it (`type`, `kind`, `required`: whether a missing value is a failure), how it is
// taken from a match, how its text form is written and how it becomes words again. A new field
// type is one specialization; `std::optional<T>` is handled once for every `T` below.
//
//   static constexpr const cmdline::ValueType& type;
//   static constexpr cmdline::ArgKind kind;
//   static constexpr bool required;
//   // Puts the value stored under `id` into `out` and says whether there was one; sets
//   // `failure` when the stored value can't be one. Filling in place keeps a parse from moving
//   // values.
//   static bool take(const FillContext&, cmdline::Matches&, std::string_view id, Value& out,
//                    std::optional<cmdline::Failure>& failure);
//   static void append_text(std::string& out, const Value& value);
//   // The words the value is given as: none, one, or (for a list) any number.
//   static void append_words(std::vector<std::string>& out, const Value& value);
template <class Value>
struct FieldTraits;

// A field holding one of a set of records: a level of subcommands.
template <class Set>
concept CommandSet = requires(const Set& set) {
  typename Set::Variant;
  { set.value } -> std::convertible_to<const typename Set::Variant&>;
};

// A field type with all six members of its traits, as listed above: what a record's field must
// be to be declared an argument.
template <class Value>
concept ArgumentField = requires(const FillContext& context, cmdline::Matches& matches,
                                 std::string_view id, Value& out, const Value& value,
                                 std::optional<cmdline::Failure>& failure, std::string& text,
                                 std::vector<std::string>& words) {
  { FieldTraits<Value>::type } -> std::convertible_to<const cmdline::ValueType&>;
  { FieldTraits<Value>::kind } -> std::convertible_to<cmdline::ArgKind>;
  { FieldTraits<Value>::required } -> std::convertible_to<bool>;
  { FieldTraits<Value>::take(context, matches, id, out, failure) } -> std::same_as<bool>;
  FieldTraits<Value>::append_text(text, value);
  FieldTraits<Value>::append_words(words, value);
};

using TextList = std::vector<std::string>;

template <>
struct VESK_API FieldTraits<std::string> {
  static constexpr const cmdline::ValueType& type = cmdline::types::text;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                   std::string& out, std::optional<cmdline::Failure>&) {
    const auto value = matches.take_text(id);
    if (value) {
      out.assign(*value);
    }
    return value.has_value();
  }
  static void append_text(std::string& out, const std::string& value);
  static void append_words(std::vector<std::string>& out, const std::string& value);
};

template <>
struct VESK_API FieldTraits<bool> {
  static constexpr const cmdline::ValueType& type = cmdline::types::flag;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Flag;
  static constexpr bool required = true;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id, bool& out,
                   std::optional<cmdline::Failure>&) {
    const auto value = matches.take_flag(id);
    out = value.value_or(false);
    return value.has_value();
  }
  static void append_text(std::string& out, bool value);
  // A flag's word is its name alone, written where it is declared.
  static void append_words(std::vector<std::string>&, bool) {}
};

// The decimal text and word of an unsigned number, written by the library for both widths.
struct VESK_API Decimal {
  static void append_text(std::string& out, std::uint64_t value);
  static void append_word(std::vector<std::string>& out, std::uint64_t value);
};

template <class Number>
requires std::same_as<Number, std::uint64_t> || std::same_as<Number, std::uint32_t>
struct FieldTraits<Number> {
  static constexpr bool wide = std::is_same_v<Number, std::uint64_t>;
  static constexpr const cmdline::ValueType& type =
      wide ? cmdline::types::unsigned64 : cmdline::types::unsigned32;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id, Number& out,
                   std::optional<cmdline::Failure>&) {
    std::optional<Number> value;
    if constexpr (wide) {
      value = matches.take_unsigned64(id);
    } else {
      value = matches.take_unsigned32(id);
    }
    if (value) {
      out = *value;
    }
    return value.has_value();
  }
  static void append_text(std::string& out, Number value) { Decimal::append_text(out, value); }
  static void append_words(std::vector<std::string>& out, Number value) {
    Decimal::append_word(out, value);
  }
};

template <>
struct VESK_API FieldTraits<std::filesystem::path> {
  static constexpr const cmdline::ValueType& type = cmdline::types::path;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext& context, cmdline::Matches& matches, std::string_view id,
                   std::filesystem::path& out, std::optional<cmdline::Failure>& failure);
  static void append_text(std::string& out, const std::filesystem::path& value);
  // Bytes on POSIX, WTF-8 on Windows: the forms in which a parse takes the path back unchanged.
  static void append_words(std::vector<std::string>& out, const std::filesystem::path& value);
};

template <>
struct VESK_API FieldTraits<TextList> {
  static constexpr const cmdline::ValueType& type = cmdline::types::text;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::TrailingList;
  static constexpr bool required = false;  // no words make an empty list
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                   TextList& out, std::optional<cmdline::Failure>&);
  static void append_text(std::string& out, const TextList& value);
  static void append_words(std::vector<std::string>& out, const TextList& value);
};

// The text form's `None` and the `Some(` and `)` around a value, written by the library for
// every optional field type.
struct VESK_API OptionalForm {
  static void append_none(std::string& out);
  static void open_some(std::string& out);
  static void close_some(std::string& out);
};

template <ArgumentField Value>
struct FieldTraits<std::optional<Value>> {
  using Inner = FieldTraits<Value>;
  static constexpr const cmdline::ValueType& type = Inner::type;
  static constexpr cmdline::ArgKind kind = Inner::kind;
  static constexpr bool required = false;
  // Absent is a value of its own, so an optional field always has one.
  static bool take(const FillContext& context, cmdline::Matches& matches, std::string_view id,
                   std::optional<Value>& out, std::optional<cmdline::Failure>& failure) {
    if (!Inner::take(context, matches, id, out.emplace(), failure)) {
      out.reset();
    }
    return true;
  }
  static void append_text(std::string& out, const std::optional<Value>& value) {
    if (!value) {
      OptionalForm::append_none(out);
      return;
    }
    OptionalForm::open_some(out);
    Inner::append_text(out, *value);
    OptionalForm::close_some(out);
  }
  static void append_words(std::vector<std::string>& out, const std::optional<Value>& value) {
    if (value) {
      Inner::append_words(out, *value);
    }
  }
};

}  // namespace vesk::records
