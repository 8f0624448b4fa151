#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode rules the engine shows text by, for a layer above it that shows text the same way:
// which characters are printable, how a UTF-8 sequence is read, how a byte is escaped.
namespace vesk::cmdline::unicode {

// Printable means every general category except Cc, Cf, Cs, Co, Cn, Zl, Zp, and Zs other than
// U+0020. Values above U+10FFFF are not printable.
VESK_API bool is_printable(char32_t code_point);

struct Utf8Sequence {
  char32_t code_point;
  std::size_t length;  // in bytes; 0 when the bytes there do not start a valid sequence
};

// Surrogates have no UTF-8 form; WTF-8 gives a lone one the three-byte form it would have.
enum class Surrogates : std::uint8_t { Refused, Allowed };

// The well-formed UTF-8 sequence at `at` of the Unicode standard: overlong forms and values above
// U+10FFFF are never one, encoded surrogates only when allowed.
VESK_API Utf8Sequence decode_utf8(std::string_view bytes, std::size_t at,
                                  Surrogates surrogates = Surrogates::Refused);

// Appends `byte` as \xHH, in upper-case hexadecimal digits.
VESK_API void append_byte_escape(std::string& out, unsigned char byte);

}  // namespace vesk::cmdline::unicode
