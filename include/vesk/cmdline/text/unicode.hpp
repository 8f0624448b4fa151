#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode rules the engine shows text by, for a layer above it that shows text the same way:
// which characters are printable, how a UTF-8 sequence is read, how a byte or a character is
// escaped, and the walk that meets a text's pieces for a writer that escapes it.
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

// Appends `code_point` as \u{hex}, in lower-case hexadecimal digits without leading zeros.
VESK_API void append_code_point_escape(std::string& out, char32_t code_point);

// Walks `text` for a writer that shows it escaped, so that every such writer (error messages, the
// record text form, manual pages) reads the bytes and decides what is printable alike, each
// writing what it meets in its own syntax. The writer is handed, in order of the text:
//   writer.plain(run): each run of printable ASCII bytes (U+0020 to U+007E) of which none is one
//     that `writer.is_special(byte)` claims, to copy as it stands;
//   writer.character(bytes, code_point, printable): each other valid UTF-8 character, ASCII
//     controls and the special bytes included, with whether it is printable (is_printable);
//   writer.broken(byte): each byte that begins no valid UTF-8 sequence. A broken sequence comes
//     byte by byte: the bytes after its lead are continuation bytes, which begin none either.
// Pieces that begin at `end` or later are left; returns where the walk stopped, text.size() when
// it went through.
template <class Writer>
std::size_t walk_shown_text(std::string_view text, Writer& writer,
                            std::size_t end = std::string_view::npos) {
  const auto printable_ascii = [](char c) { return c >= 0x20 && c <= 0x7E; };
  end = end < text.size() ? end : text.size();
  std::size_t at = 0;
  while (at < end) {
    std::size_t run_end = at;
    while (run_end < end && printable_ascii(text[run_end]) && !writer.is_special(text[run_end])) {
      ++run_end;
    }
    if (run_end != at) {
      writer.plain(text.substr(at, run_end - at));
      at = run_end;
      continue;
    }
    const Utf8Sequence decoded = decode_utf8(text, at);
    if (decoded.length == 0) {
      writer.broken(static_cast<unsigned char>(text[at]));
      ++at;
      continue;
    }
    const bool printable =
        decoded.length == 1 ? printable_ascii(text[at]) : is_printable(decoded.code_point);
    writer.character(text.substr(at, decoded.length), decoded.code_point, printable);
    at += decoded.length;
  }
  return at;
}

}  // namespace vesk::cmdline::unicode
