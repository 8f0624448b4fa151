#pragma once

#include "vesk/export.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/reading/match.hpp"
#include "vesk/records/value_types.hpp"

namespace vesk::records {

// What a record field of type `Value` is on the command line, all in one place: the argument
// that fills it (`type`, `kind`, `required`: whether a missing value is a failure), how it is
// taken from a match, how its text form is written and how it becomes words again. Made once
// below for every type with a ValueDescriptor (see value_types.hpp), for `std::optional` and
// `std::vector` of one: a new type of value is one descriptor.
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
//
// The traits made here also take a value read with another type than `type` (`take_as`): that of
// a field with a check (see checks.hpp). Programs written before descriptors specialise this
// template themselves, with the six members above; a field of such a type takes no check, and its
// defaults are judged when the definition is checked at run time.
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

// A field type whose traits take a value read with another type (see take_as above).
template <class Value>
concept TakesAs = requires(const cmdline::ValueType& type, const FillContext& context,
                           cmdline::Matches& matches, std::string_view id, Value& out,
                           std::optional<cmdline::Failure>& failure) {
  { FieldTraits<Value>::take_as(type, context, matches, id, out, failure) } -> std::same_as<bool>;
};

// The type of each value a field holds: `T` for `std::optional<T>` and `std::vector<T>`, the
// field's own type otherwise. A field's check is on values of this type.
template <class Value>
struct FieldElementOf {
  using type = Value;
};
template <class Value>
struct FieldElementOf<std::optional<Value>> {
  using type = Value;
};
template <class Value>
struct FieldElementOf<std::vector<Value>> {
  using type = Value;
};
template <class Value>
using FieldElement = typename FieldElementOf<Value>::type;

using TextList = std::vector<std::string>;

namespace detail {

// Appends `word` to `out`, in the library rather than in every record's code.
VESK_API void append_word(std::vector<std::string>& out, std::string word);

// Sets `failure` for a value that its type refused after its check had accepted the same word.
VESK_API void report_refused_again(std::optional<cmdline::Failure>& failure, std::string_view id,
                                   const cmdline::Rejection& rejection);

// Makes `out` the value that the match holds under `id`, read as the descriptor says.
template <Described T>
bool read_matched(const FillContext& context, const cmdline::Value& value, std::string_view id,
                  T& out, std::optional<cmdline::Failure>& failure) {
  if constexpr (ReadsMatch<T>) {
    return ValueDescriptor<T>::from_match(context, value, id, out, failure);
  } else if (auto rejection = value_of_checked(value.word, value.converted, out)) {
    report_refused_again(failure, id, *rejection);
    return false;
  } else {
    return true;
  }
}

}  // namespace detail

template <Described Value>
struct FieldTraits<Value> {
  using Descriptor = ValueDescriptor<Value>;
  static constexpr bool flag = std::is_same_v<Value, bool>;
  static constexpr const cmdline::ValueType& type = engine_type_of<Value>();
  static constexpr cmdline::ArgKind kind = flag ? cmdline::ArgKind::Flag : cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext& context, cmdline::Matches& matches, std::string_view id,
                   Value& out, std::optional<cmdline::Failure>& failure) {
    return take_as(type, context, matches, id, out, failure);
  }
  static bool take_as(const cmdline::ValueType& argument_type, const FillContext& context,
                      cmdline::Matches& matches, std::string_view id, Value& out,
                      std::optional<cmdline::Failure>& failure) {
    if constexpr (flag) {
      const auto value = matches.take_flag(id);
      out = value.value_or(false);
      return value.has_value();
    } else {
      const auto value = matches.take_value(id, argument_type);
      return value && detail::read_matched(context, *value, id, out, failure);
    }
  }
  static void append_text(std::string& out, const Value& value) {
    Descriptor::append_text(out, value);
  }
  static void append_words(std::vector<std::string>& out, const Value& value) {
    if constexpr (!flag) {
      detail::append_word(out, Descriptor::word(value));
    }
  }
};

// A type of which a list can hold values: any with a descriptor but the flag's.
template <class Item>
concept ListItem = Described<Item> && !std::is_same_v<Item, bool>;

// A list of values of `Item`, in the order given. As a positional, a list of texts (TextList) is
// a trailing list, every word left as it stands, options and `--` too; a list of any other type
// is a positional list, every positional word left, while options are read as such among them.
// As an option (see declare::option), a list is a repeated option: each time it is given, one
// more value. `kind` is the kind as a positional; the record layer declares an option's itself.
template <ListItem Item>
struct FieldTraits<std::vector<Item>> {
  using Descriptor = ValueDescriptor<Item>;
  static constexpr const cmdline::ValueType& type = engine_type_of<Item>();
  static constexpr cmdline::ArgKind kind = std::is_same_v<Item, std::string>
                                               ? cmdline::ArgKind::TrailingList
                                               : cmdline::ArgKind::PositionalList;
  static constexpr bool required = false;  // no words make an empty list
  static bool take(const FillContext& context, cmdline::Matches& matches, std::string_view id,
                   std::vector<Item>& out, std::optional<cmdline::Failure>& failure) {
    return take_as(type, context, matches, id, out, failure);
  }
  // The values of a positional list or a repeated option, each with what its check converted.
  static bool take_values_as(const cmdline::ValueType& argument_type, const FillContext& context,
                             cmdline::Matches& matches, std::string_view id, std::vector<Item>& out,
                             std::optional<cmdline::Failure>& failure) {
    const auto values = matches.take_all_values(id, argument_type);
    if (!values) {
      return false;
    }
    for (const cmdline::Value value : *values) {
      if (!detail::read_matched(context, value, id, out.emplace_back(), failure)) {
        return false;
      }
    }
    return true;
  }
  // The values as a positional of its kind.
  static bool take_as(const cmdline::ValueType& argument_type, const FillContext& context,
                      cmdline::Matches& matches, std::string_view id, std::vector<Item>& out,
                      std::optional<cmdline::Failure>& failure) {
    if constexpr (kind == cmdline::ArgKind::TrailingList) {
      const auto words = matches.take_words(id, argument_type);
      if (!words) {
        return false;
      }
      // Text, the type of the long lists, is its words as they came: each is made in its place.
      out.reserve(words->size());
      return words->each([&](std::string_view word) {
        out.emplace_back(word);
        return true;
      });
    } else {
      return take_values_as(argument_type, context, matches, id, out, failure);
    }
  }
  static void append_text(std::string& out, const std::vector<Item>& value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) {
        out += ", ";
      }
      Descriptor::append_text(out, value[i]);
    }
    out += ']';
  }
  static void append_words(std::vector<std::string>& out, const std::vector<Item>& value) {
    for (const Item& item : value) {
      detail::append_word(out, Descriptor::word(item));
    }
  }
};

// A flag that may be given again (`-vvv`, `-v --verbose`): how many times it was, 0 where it was
// not. It is given back to words as that many times its long name.
struct Count {
  std::uint32_t times = 0;
  bool operator==(const Count&) const = default;
};

template <>
struct FieldTraits<Count> {
  static constexpr const cmdline::ValueType& type = cmdline::types::flag;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Counted;
  static constexpr bool required = false;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id, Count& out,
                   std::optional<cmdline::Failure>&) {
    out.times = matches.take_count(id).value_or(0);
    return true;
  }
  static void append_text(std::string& out, const Count& value) {
    Decimal::append_text(out, value.times);
  }
  // Its words are its name, repeated, written where it is declared.
  static void append_words(std::vector<std::string>&, const Count&) {}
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
  static bool take_as(const cmdline::ValueType& argument_type, const FillContext& context,
                      cmdline::Matches& matches, std::string_view id, std::optional<Value>& out,
                      std::optional<cmdline::Failure>& failure) requires TakesAs<Value> {
    if (!Inner::take_as(argument_type, context, matches, id, out.emplace(), failure)) {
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
