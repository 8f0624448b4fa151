#include "definition/numbers.hpp"

#include <limits>

namespace vesk::cmdline::numbers {

NumberProblem parse_unsigned64(std::string_view word, std::uint64_t& value) {
  if (word.empty()) {
    return NumberProblem::Empty;
  }
  const char sign = word.front();
  if (sign == '+' || sign == '-') {
    word.remove_prefix(1);
  }
  if (word.empty()) {
    return NumberProblem::NotANumber;
  }
  std::uint64_t result = 0;
  bool overflow = false;
  for (const char c : word) {
    if (c < '0' || c > '9') {
      return NumberProblem::NotANumber;
    }
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (result > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      overflow = true;
    }
    result = result * 10 + digit;
  }
  if (sign == '-') {
    // Minus zero is no number below zero, only a form that is not accepted.
    return result == 0 && !overflow ? NumberProblem::NotANumber : NumberProblem::Negative;
  }
  if (overflow) {
    return NumberProblem::TooLarge;
  }
  value = result;
  return NumberProblem::None;
}

NumberProblem parse_unsigned32(std::string_view word, std::uint64_t& value) {
  // The same form as a 64-bit number; whatever a signed 64-bit reading would refuse beyond
  // that is already out of range.
  std::uint64_t number = 0;
  const NumberProblem problem = parse_unsigned64(word, number);
  if (problem != NumberProblem::None) {
    return problem;
  }
  if (number > std::numeric_limits<std::uint32_t>::max()) {
    return NumberProblem::TooLarge;
  }
  value = number;
  return NumberProblem::None;
}

}  // namespace vesk::cmdline::numbers
