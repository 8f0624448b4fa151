#include "vesk/cmdline/definition/value_type.hpp"

#include "definition/numbers.hpp"
#include "text/text.hpp"

namespace vesk::cmdline::value_checks {
namespace {

std::optional<Rejection> number_rejection(numbers::NumberProblem problem, bool wide) {
  switch (problem) {
    case numbers::NumberProblem::None:
      return std::nullopt;
    case numbers::NumberProblem::Empty:
      return Rejection{.reason = "a number is required"};
    case numbers::NumberProblem::NotANumber:
      return Rejection{.reason = wide ? "expected an unsigned whole number (digits, with at "
                                        "most one leading '+')"
                                      : "expected a whole number (digits, with at most one "
                                        "leading '+')"};
    case numbers::NumberProblem::Negative:
      return Rejection{.reason = "a negative number is not accepted"};
    case numbers::NumberProblem::TooLarge:
      return Rejection{.reason = wide ? "the number must be at most 18446744073709551615"
                                      : "the number must be between 0 and 4294967295"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Rejection> text(std::string_view word, std::uint64_t&) {
  if (!text::is_valid_utf8(word)) {
    return Rejection{.kind = ErrorKind::InvalidUtf8};
  }
  return std::nullopt;
}

std::optional<Rejection> path(std::string_view word, std::uint64_t&) {
  if (word.empty()) {
    return Rejection{.kind = ErrorKind::InvalidValue, .reason = "a path cannot be empty"};
  }
  // Every C interface, and so every system call, reads a path up to its first NUL: it would
  // open the part before it. No process argument holds one; a word given as a string can.
  if (word.find('\0') != std::string_view::npos) {
    return Rejection{.kind = ErrorKind::InvalidValue, .reason = "a path cannot hold a NUL byte"};
  }
  return std::nullopt;
}

std::optional<Rejection> unsigned64(std::string_view word, std::uint64_t& converted) {
  return number_rejection(numbers::parse_unsigned64(word, converted), true);
}

std::optional<Rejection> unsigned32(std::string_view word, std::uint64_t& converted) {
  return number_rejection(numbers::parse_unsigned32(word, converted), false);
}

}  // namespace vesk::cmdline::value_checks
