/*
 * Writes code points as WTF-8 and reads them back one at a time. WTF-8 is UTF-8 that also admits a
 * lone surrogate, which lets ill-formed UTF-16 survive conversion.
 */
#include "vesk/cmdline/text/wtf8.hpp"

#include "vesk/cmdline/text/unicode.hpp"

namespace vesk::cmdline::wtf8 {

void append_code_point(std::string& out, char32_t code_point) {
  const auto append = [&out](char32_t bits) {
    out += static_cast<char>(static_cast<unsigned char>(bits));
  };
  switch (encoded_length(code_point)) {
    case 1:
      append(code_point);
      break;
    case 2:
      append(0xC0 | (code_point >> 6));
      append(0x80 | (code_point & 0x3F));
      break;
    case 3:
      // For example U+20AC becomes E2 82 AC.
      append(0xE0 | (code_point >> 12));
      append(0x80 | ((code_point >> 6) & 0x3F));
      append(0x80 | (code_point & 0x3F));
      break;
    default:
      append(0xF0 | (code_point >> 18));
      append(0x80 | ((code_point >> 12) & 0x3F));
      append(0x80 | ((code_point >> 6) & 0x3F));
      append(0x80 | (code_point & 0x3F));
      break;
  }
}

// The position must lie inside the bytes, since the lead byte is read without a check.
std::optional<CodePoint> decode_at(std::string_view bytes, std::size_t at) {
  const auto sequence =
      cmdline::unicode::decode_utf8(bytes, at, cmdline::unicode::Surrogates::Allowed);
  if (sequence.length == 0) {
    return std::nullopt;
  }
  // A pair of surrogates written separately is not WTF-8, since it stands for one code point.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // A high surrogate fills three bytes, so a low one would start at offset 3 as ED B0 to ED BF. ED
  // A0 BD alone decodes to U+D83D, but followed by ED B8 80 it is refused.
  const bool low_surrogate_follows = bytes.size() - at >= 6 && byte(at + 3) == 0xED &&
                                     byte(at + 4) >= 0xB0 && byte(at + 4) <= 0xBF;
  if (is_high_surrogate(sequence.code_point) && low_surrogate_follows) {
    return std::nullopt;
  }
  return CodePoint{sequence.code_point, sequence.length};
}

}  // namespace vesk::cmdline::wtf8
