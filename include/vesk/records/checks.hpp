#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/records/value_types.hpp"

namespace vesk::records {

// A condition that one field puts on its values beyond their type's, declared at the field:
// `.check = records::range<1, 5>`, or records::satisfies below. The check sees the value as its
// type made it, not the word. A value it refuses is refused where the type refuses one, as the
// match reads the word, with ValueValidation and the check's reason after the word: the field's
// argument reads its words with a type of its own, the field's type with the check added. A field
// of `std::optional<T>` or `std::vector<T>` checks each value of `T` it holds; a flag takes none.
template <class T>
struct Check {
  // Whether a value passes. Where it is a constant expression, a default the check refuses is a
  // compile error.
  bool (*accepts)(const T& value) = nullptr;
  // The type the field's argument reads its words with: the field's type and the check.
  const cmdline::ValueType* type = nullptr;
  // Whether there is a check. Told apart from the pointers, whose comparison with null a
  // sanitized build of g++ does not take as a constant expression.
  bool given = false;
};

namespace detail {

// The type of a field of `T` checked by `Checker`, which gives `accepts` and `reason`.
template <Described T, class Checker>
struct CheckedType {
  static_assert(!std::is_same_v<T, bool>, "a flag takes no check: it holds no value to check");
  static constexpr const cmdline::ValueType& base = engine_type_of<T>();

  static std::optional<cmdline::Rejection> check(std::string_view word, std::uint64_t& converted) {
    if (base.check != nullptr) {
      if (auto rejection = base.check(word, converted)) {
        return rejection;
      }
    }
    T value{};
    if (auto rejection = value_of_checked(word, converted, value)) {
      return rejection;
    }
    if (!Checker::template accepts<T>(value)) {
      return cmdline::Rejection{.reason = Checker::reason};
    }
    return std::nullopt;
  }

  static constexpr cmdline::ValueType type{
      .name = base.name, .check = &check, .completion = base.completion, .choices = base.choices};
};

template <Described T, class Checker>
constexpr Check<T> check_of() {
  return {&Checker::template accepts<T>, &CheckedType<T, Checker>::type, true};
}

template <class Number>
constexpr void put_decimal(char* out, std::size_t& at, Number number) {
  std::uint64_t magnitude = 0;
  if constexpr (std::is_signed_v<Number>) {
    if (number < 0) {
      out[at++] = '-';
      // Negated one step short of the smallest number, which has no positive counterpart.
      magnitude = static_cast<std::uint64_t>(-(number + 1)) + 1;
    } else {
      magnitude = static_cast<std::uint64_t>(number);
    }
  } else {
    magnitude = number;
  }
  std::array<char, 20> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) {
    out[at++] = digits[--count];
  }
}

// "the value must be between LOW and HIGH", kept where a rejection can point to it.
template <auto Low, auto High>
struct RangeReason {
  struct Text {
    std::array<char, 80> characters{};
    std::size_t size = 0;
  };
  static constexpr Text text = [] {
    Text out;
    const auto put = [&](std::string_view piece) {
      for (const char c : piece) {
        out.characters[out.size++] = c;
      }
    };
    put("the value must be between ");
    put_decimal(out.characters.data(), out.size, Low);
    put(" and ");
    put_decimal(out.characters.data(), out.size, High);
    return out;
  }();
  static constexpr std::string_view view{text.characters.data(), text.size};
};

}  // namespace detail

template <auto Low, auto High>
struct Range {
  static_assert(std::integral<decltype(Low)> && std::integral<decltype(High)> &&
                    !std::same_as<decltype(Low), bool> && !std::same_as<decltype(High), bool>,
                "the bounds of a range are whole numbers");
  static_assert(std::cmp_less_equal(Low, High), "a range's lower bound is above its upper bound");

  static constexpr std::string_view reason = detail::RangeReason<Low, High>::view;

  template <class T>
  static constexpr bool accepts(const T& value) {
    if constexpr (std::integral<T>) {
      return std::cmp_less_equal(Low, value) && std::cmp_less_equal(value, High);
    } else {
      return static_cast<T>(Low) <= value && value <= static_cast<T>(High);
    }
  }

  template <Described T>
  constexpr operator Check<T>() const {  // NOLINT(google-explicit-constructor): a check's form
    return detail::check_of<T, Range>();
  }
};

// Values from `Low` to `High`, both included, for a field of any number type:
// `.check = records::range<1, 5>`.
template <auto Low, auto High>
inline constexpr Range<Low, High> range{};

// A check's reason as a template argument, so that the check is a constant of its own.
template <std::size_t Size>
struct Reason {
  char text[Size]{};
  constexpr Reason(const char (&given)[Size]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < Size; ++i) {
      text[i] = given[i];
    }
  }
  constexpr std::string_view view() const { return {text, Size - 1}; }
};

template <Reason Said, class Accepts>
struct Satisfies {
  static constexpr std::string_view reason = Said.view();

  template <class T>
  static constexpr bool accepts(const T& value) {
    return Accepts{}(value);
  }

  template <Described T>
  constexpr operator Check<T>() const {  // NOLINT(google-explicit-constructor): a check's form
    return detail::check_of<T, Satisfies>();
  }
};

// Values for which `accepts` is true; others are refused with the reason, worded as a type words
// its own: `.check = records::satisfies<"a timer needs at least 1s">(
//     [](const Duration& duration) { return duration.seconds > 0; })`.
template <Reason Said, class Accepts>
constexpr Satisfies<Said, Accepts> satisfies(Accepts) {
  static_assert(std::is_empty_v<Accepts> && std::default_initializable<Accepts>,
                "a check's predicate captures nothing: a check is a constant of the declaration");
  return {};
}

}  // namespace vesk::records
