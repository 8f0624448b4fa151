#pragma once

#include <cstdint>
#include <string_view>

// How a word is read as one of the unsigned whole numbers the engine's value types take.
namespace vesk::cmdline::numbers {

// `Negative`: a minus sign and digits, a number below zero.
enum class NumberProblem : std::uint8_t { None, Empty, NotANumber, Negative, TooLarge };

// Digits with at most one leading `+`; leading zeros allowed.
NumberProblem parse_unsigned64(std::string_view word, std::uint64_t& value);
// Digits with at most one leading `+`, at most 4294967295.
NumberProblem parse_unsigned32(std::string_view word, std::uint64_t& value);

}  // namespace vesk::cmdline::numbers
