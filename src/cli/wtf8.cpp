/*
 * Converts between code points and WTF-8, the UTF-8 extension that can also carry lone surrogates.
 * Encoding appends to a caller's string, while decoding reads one code point at an offset and
 * reports its length, or nullopt for malformed bytes.
 */
#include "cli/wtf8.hpp"

namespace vesk::cli::wtf8 {

void append_code_point(std::string& out, char32_t code_point) {
  const auto append = [&out](char32_t bits) {
    out += static_cast<char>(static_cast<unsigned char>(bits));
  };
  switch (encoded_length(code_point)) {
    case 1:
      append(code_point);
      break;
    case 2:
      // U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
      append(0xC0 | (code_point >> 6));
      append(0x80 | (code_point & 0x3F));
      break;
    case 3:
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

// `at` must be less than bytes.size(), since the lead byte is read before any length check.
std::optional<CodePoint> decode_at(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    return CodePoint{lead, 1};
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1FU;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0FU;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07U;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (bytes.size() - at < length) {
    return std::nullopt;
  }
  // For E0 80 AF the loop yields 0x2F, which is below the three-byte minimum 0x800 and so is
  // rejected afterwards.
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    value = (value << 6) | (byte(at + i) & 0x3FU);
  }
  // Overlong forms and values beyond Unicode are not WTF-8 either; lone surrogates are, but a
  // pair of them written separately is not, since it stands for one code point.
  if (value < smallest || value > 0x10FFFF) {
    return std::nullopt;
  }
  // ED followed by B0 to BF begins a low surrogate, so ED A0 BD ED B8 80 is refused at its first
  // half.
  const bool low_surrogate_follows = bytes.size() - at >= 6 && byte(at + 3) == 0xED &&
                                     byte(at + 4) >= 0xB0 && byte(at + 4) <= 0xBF;
  if (is_high_surrogate(value) && low_surrogate_follows) {
    return std::nullopt;
  }
  return CodePoint{value, length};
}

}  // namespace vesk::cli::wtf8
