#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// WTF-8: UTF-8 that also gives an unpaired UTF-16 surrogate its three-byte form. Windows hands
// out words and paths as UTF-16 that need not be valid; in this form they pass through the
// byte-oriented engine and come back unit for unit. A word of valid UTF-16 is plain UTF-8, and
// a word with an unpaired surrogate is bytes that the engine's UTF-8 check refuses as text.
namespace vesk::cmdline::wtf8 {

constexpr bool is_high_surrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

struct CodePoint {
  char32_t value;
  std::size_t units;  // UTF-16 units (2 for a surrogate pair) or bytes, as produced
};

// The code point at `at`: a surrogate pair, or a single unit, which may be a lone surrogate.
template <class Unit>
CodePoint code_point_at(std::basic_string_view<Unit> units, std::size_t at) {
  const char32_t unit = static_cast<char16_t>(units[at]);
  if (is_high_surrogate(unit) && at + 1 < units.size()) {
    const char32_t low = static_cast<char16_t>(units[at + 1]);
    if (is_low_surrogate(low)) {
      return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 2};
    }
  }
  return {unit, 1};
}

constexpr std::size_t encoded_length(char32_t code_point) {
  return code_point < 0x80 ? 1 : code_point < 0x800 ? 2 : code_point < 0x10000 ? 3 : 4;
}

// Appends the UTF-8 form of `code_point`, or the three-byte form of a lone surrogate.
VESK_API void append_code_point(std::string& out, char32_t code_point);

// The code point at `at` and its length in bytes; nothing for bytes that are not WTF-8.
VESK_API std::optional<CodePoint> decode_at(std::string_view bytes, std::size_t at);

template <class Unit>
std::string encode(std::basic_string_view<Unit> units) {
  static_assert(sizeof(Unit) == 2, "UTF-16 code units");
  std::string out;
  out.reserve(units.size());
  for (std::size_t at = 0; at < units.size();) {
    const CodePoint code_point = code_point_at(units, at);
    append_code_point(out, code_point.value);
    at += code_point.units;
  }
  return out;
}

// Nothing when `bytes` are not WTF-8.
template <class Unit>
std::optional<std::basic_string<Unit>> decode(std::string_view bytes) {
  static_assert(sizeof(Unit) == 2, "UTF-16 code units");
  std::basic_string<Unit> out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const auto code_point = decode_at(bytes, at);
    if (!code_point) {
      return std::nullopt;
    }
    const char32_t value = code_point->value;
    if (value >= 0x10000) {
      out += static_cast<Unit>(0xD800 + ((value - 0x10000) >> 10));
      out += static_cast<Unit>(0xDC00 + ((value - 0x10000) & 0x3FF));
    } else {
      out += static_cast<Unit>(value);
    }
    at += code_point->units;
  }
  return out;
}

// How many UTF-16 units come before the code point that starts at `byte_offset` of the encoded
// form of `units`.
template <class Unit>
std::size_t units_before(std::basic_string_view<Unit> units, std::size_t byte_offset) {
  std::size_t at = 0;
  for (std::size_t bytes = 0; at < units.size() && bytes < byte_offset;) {
    const CodePoint code_point = code_point_at(units, at);
    bytes += encoded_length(code_point.value);
    at += code_point.units;
  }
  return at;
}

}  // namespace vesk::cmdline::wtf8
