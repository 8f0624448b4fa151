#include "vesk/cmdline/definition/value_type.hpp"

#include "text/text.hpp"

namespace vesk::cmdline::value_checks {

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
  return read_unsigned64(word, converted);
}

std::optional<Rejection> unsigned32(std::string_view word, std::uint64_t& converted) {
  return read_unsigned32(word, converted);
}

}  // namespace vesk::cmdline::value_checks
