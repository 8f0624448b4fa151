#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <optional>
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
};

namespace value_checks {
VESK_API std::optional<Rejection> text(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> path(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> unsigned64(std::string_view word, std::uint64_t& converted);
VESK_API std::optional<Rejection> unsigned32(std::string_view word, std::uint64_t& converted);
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
