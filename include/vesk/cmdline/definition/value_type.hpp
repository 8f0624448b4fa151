#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "vesk/cmdline/failures/failure.hpp"

namespace vesk::cmdline {

// Why a word is not a value of a type: the kind of failure and the reason given after the word.
struct Rejection {
  ErrorKind kind = ErrorKind::ValueValidation;
  std::string_view reason{};
};

// What a shell's completion offers where a value of a type is expected.
enum class Completion : std::uint8_t { Nothing, FileNames };

// One of the fixed words a type of value chooses among, with what it means, if that is said.
struct Choice {
  std::string_view word{};
  std::string_view help{};
};

// Everything the engine knows of one type of value, in one place: a new type is one more
// description like those below, defined wherever the grammar that uses it is, with no change to
// the engine. Descriptions are constants that arguments point to; they must outlive every
// definition that uses them.
struct ValueType {
  // How the type is called where a person reads about it.
  std::string_view name{};
  // Accepts a word or says why not. What the word converts to (a number, the index of a choice)
  // may be left in `converted`, which a match hands out beside the word itself. Null: every
  // word is accepted as it is.
  std::optional<Rejection> (*check)(std::string_view word, std::uint64_t& converted) = nullptr;
  Completion completion = Completion::Nothing;
  // For a choice among fixed words, those words, in the order they are shown; the check accepts
  // them. Not copied: they must outlive every definition that uses the type.
  std::span<const Choice> choices{};
};

namespace value_checks {
VESK_API std::optional<Rejection> text(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> path(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> unsigned64(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> unsigned32(std::string_view word, std::uint64_t& converted);

namespace detail {

// Digits with at most one leading `+`, leading zeros allowed, up to `largest`; `wide` chooses
// the wording of the reasons.
constexpr std::optional<Rejection> read_unsigned(std::string_view word, std::uint64_t largest,
                                                 bool wide, std::uint64_t& value) {
  if (word.empty()) {
    return Rejection{.reason = "a number is required"};
  }
  const Rejection not_a_number{
      .reason = wide ? "expected an unsigned whole number (digits, with at most one leading '+')"
                     : "expected a whole number (digits, with at most one leading '+')"};
  const char sign = word.front();
  if (sign == '+' || sign == '-') {
    word.remove_prefix(1);
  }
  if (word.empty()) {
    return not_a_number;
  }
  std::uint64_t result = 0;
  bool overflow = false;
  for (const char c : word) {
    if (c < '0' || c > '9') {
      return not_a_number;
    }
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (result > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      overflow = true;
    }
    result = result * 10 + digit;
  }
  if (sign == '-') {
    // Minus zero is no number below zero, only a form that is not accepted.
    if (result == 0 && !overflow) {
      return not_a_number;
    }
    return Rejection{.reason = "a negative number is not accepted"};
  }
  if (overflow || result > largest) {
    return Rejection{.reason = wide ? "the number must be at most 18446744073709551615"
                                    : "the number must be between 0 and 4294967295"};
  }
  value = result;
  return std::nullopt;
}

}  // namespace detail

// The rules of the two number types, as constant expressions, so that a default can be judged
// where it is declared: digits with at most one leading `+`.
constexpr std::optional<Rejection> read_unsigned64(std::string_view word, std::uint64_t& value) {
  return detail::read_unsigned(word, std::numeric_limits<std::uint64_t>::max(), true, value);
}
constexpr std::optional<Rejection> read_unsigned32(std::string_view word, std::uint64_t& value) {
  return detail::read_unsigned(word, std::numeric_limits<std::uint32_t>::max(), false, value);
}

}  // namespace value_checks

// The types every grammar has.
namespace types {
// Any valid UTF-8.
VESK_API inline constexpr ValueType text{.name = "text", .check = &value_checks::text};
// Present or not; takes no word. The type of every argument of kind ArgKind::Flag, and of no other.
VESK_API inline constexpr ValueType flag{.name = "flag"};
// Any bytes but none at all, kept exactly as given.
VESK_API inline constexpr ValueType path{
    .name = "path", .check = &value_checks::path, .completion = Completion::FileNames};
// Digits with at most one leading `+`, up to 18446744073709551615.
VESK_API inline constexpr ValueType unsigned64{.name = "unsigned 64-bit integer",
                                               .check = &value_checks::unsigned64};
// Digits with at most one leading `+`, up to 4294967295.
VESK_API inline constexpr ValueType unsigned32{.name = "unsigned 32-bit integer",
                                               .check = &value_checks::unsigned32};
}  // namespace types

}  // namespace vesk::cmdline
