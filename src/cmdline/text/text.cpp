#include "text/text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>
#include <span>

namespace vesk::cmdline::unicode {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

constexpr CodePointRange kNotPrintable[] = {
#include "text/unicode_not_printable.inc"
};

// A regenerated table that is unsorted or overlapping would silently break the binary search.
static_assert(std::adjacent_find(std::begin(kNotPrintable), std::end(kNotPrintable),
                                 [](const CodePointRange& a, const CodePointRange& b) {
                                   return b.first <= a.last;
                                 }) == std::end(kNotPrintable));
static_assert(std::all_of(std::begin(kNotPrintable), std::end(kNotPrintable),
                          [](const CodePointRange& range) { return range.first <= range.last; }));

constexpr char32_t kMaxCodePoint = 0x10FFFF;

}  // namespace

bool is_printable(char32_t code_point) {
  if (code_point > kMaxCodePoint) {
    return false;
  }
  const auto* after = std::upper_bound(
      std::begin(kNotPrintable), std::end(kNotPrintable), code_point,
      [](char32_t value, const CodePointRange& range) { return value < range.first; });
  return after == std::begin(kNotPrintable) || code_point > std::prev(after)->last;
}

Utf8Sequence decode_utf8(std::string_view bytes, std::size_t at, Surrogates surrogates) {
  const std::size_t length = text::utf8_sequence_length(bytes, at, surrogates);
  return {length == 0 ? char32_t{0} : text::decode_utf8(bytes, at, length), length};
}

void append_byte_escape(std::string& out, unsigned char byte) {
  static constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  const char escape[] = {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
  out.append(escape, sizeof escape);
}

void append_code_point_escape(std::string& out, char32_t code_point) {
  char digits[8];
  const auto written = std::to_chars(std::begin(digits), std::end(digits),
                                     static_cast<std::uint32_t>(code_point), 16);
  out += "\\u{";
  out.append(digits, written.ptr);
  out += '}';
}

}  // namespace vesk::cmdline::unicode

namespace vesk::cmdline::text {

std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) {
    size += part.size();
  }
  std::string out;
  out.reserve(size);
  for (const std::string_view part : parts) {
    out += part;
  }
  return out;
}

void append(std::string& out, std::string_view piece) {
  out += piece;
}

void append(std::string& out, char piece) {
  out += piece;
}

std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at,
                                 unicode::Surrogates surrogates) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
    if (lead == 0xED && surrogates == unicode::Surrogates::Refused) {
      high = 0x9F;  // no surrogates
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() - at < length) {
    return 0;
  }
  if (byte(at + 1) < low || byte(at + 1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return length;
}

char32_t decode_utf8(std::string_view bytes, std::size_t at, std::size_t length) {
  constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code_point = static_cast<unsigned char>(bytes[at]) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) {
    code_point = (code_point << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3Fu);
  }
  return code_point;
}

bool is_valid_utf8(std::string_view bytes) {
  if (is_ascii(bytes)) {
    return true;
  }
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at >= 8) {
      std::uint64_t block = 0;
      std::memcpy(&block, bytes.data() + at, sizeof block);
      if ((block & 0x8080808080808080ULL) == 0) {
        at += 8;
        continue;
      }
    }
    const std::size_t length = utf8_sequence_length(bytes, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

namespace {

// A word in an error message, escaped as the record text form escapes it but for controls (C0,
// DEL, C1): they are written byte by byte, like a broken sequence, so that a C1 control, which
// some terminals obey as a one-character CSI, shows as its two bytes.
struct DisplayWordWriter {
  std::string& out;

  static bool is_special(char) { return false; }
  void plain(std::string_view run) { out += run; }
  void character(std::string_view bytes, char32_t code_point, bool printable) {
    if (printable) {
      out += bytes;
    } else if (code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0)) {
      for (const char byte : bytes) {
        unicode::append_byte_escape(out, static_cast<unsigned char>(byte));
      }
    } else {
      unicode::append_code_point_escape(out, code_point);
    }
  }
  void broken(unsigned char byte) { unicode::append_byte_escape(out, byte); }
};

}  // namespace

void append_display_word(std::string& out, std::string_view word) {
  // A message names the word, it need not repeat a megabyte of it.
  constexpr std::size_t shown_bytes = 200;
  DisplayWordWriter writer{out};
  if (unicode::walk_shown_text(word, writer, shown_bytes) < word.size()) {
    out += "...";
  }
}

namespace {

// Words compared here are command words and option names; longer input is never similar.
constexpr std::size_t kLongestCompared = 64;

// A word as characters, or nothing when it is too long to be compared.
struct Characters {
  std::array<char32_t, kLongestCompared> items;
  std::size_t size = 0;
  bool too_long = false;
};

Characters characters_of(std::string_view word) {
  // Above every code point, so that a stray byte equals no character.
  constexpr char32_t stray_byte = 0x110000;
  Characters out;
  std::size_t at = 0;
  while (at < word.size()) {
    if (out.size == kLongestCompared) {
      out.too_long = true;
      return out;
    }
    const std::size_t length = utf8_sequence_length(word, at);
    out.items[out.size++] = length == 0 ? stray_byte + static_cast<unsigned char>(word[at])
                                        : decode_utf8(word, at, length);
    at += length == 0 ? 1 : length;
  }
  return out;
}

// Each character the typed word has and the name lacks entirely needs an edit of its own,
// whether the whole name or a prefix of it is reached, so their count bounds both distances from
// below at a fraction of their cost. Folding characters into 64 bits only merges some of them,
// which keeps it a lower bound.
std::size_t missing_characters(const Characters& typed, const Characters& name) {
  const auto mask_of = [](const Characters& word) {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < word.size; ++i) {
      mask |= std::uint64_t{1} << (word.items[i] & 63U);
    }
    return mask;
  };
  return static_cast<std::size_t>(std::popcount(mask_of(typed) & ~mask_of(name)));
}

}  // namespace

std::size_t character_count(std::string_view word) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < word.size(); ++count) {
    const std::size_t length = utf8_sequence_length(word, at);
    at += length == 0 ? 1 : length;
  }
  return count;
}

EditDistances edit_distances(std::string_view typed_word, std::string_view name_word,
                             std::size_t bound) {
  const EditDistances far{bound + 1, bound + 1};
  const Characters typed = characters_of(typed_word);
  const Characters name = characters_of(name_word);
  if (typed.too_long || name.too_long || missing_characters(typed, name) > bound) {
    return far;
  }
  // Spans, so that a checked build of the standard library sees an index outside the words.
  const std::span<const char32_t> a(typed.items.data(), typed.size);
  const std::span<const char32_t> b(name.items.data(), name.size);
  // Three rolling rows, rotated rather than copied: the one before last serves transpositions.
  std::array<std::array<std::size_t, kLongestCompared + 1>, 3> rows;
  std::size_t* before_last = rows[0].data();
  std::size_t* last = rows[1].data();
  std::size_t* current = rows[2].data();
  for (std::size_t j = 0; j <= name.size; ++j) {
    last[j] = j;
  }
  for (std::size_t i = 1; i <= typed.size; ++i) {
    current[0] = i;
    std::size_t row_minimum = current[0];
    for (std::size_t j = 1; j <= name.size; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({last[j] + 1, current[j - 1] + 1, last[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before_last[j - 2] + 1);
      }
      row_minimum = std::min(row_minimum, current[j]);
    }
    // A row's minimum is at most one above the previous row's, and a transposition reaches back
    // one row at a cost of one, so no later cell can come back within the bound.
    if (row_minimum > bound) {
      return far;
    }
    std::swap(before_last, last);
    std::swap(last, current);
  }
  // The last row holds the distance of the whole typed word to each prefix of the name.
  const std::size_t to_prefix = *std::min_element(last, last + name.size + 1);
  return {std::min(last[name.size], bound + 1), std::min(to_prefix, bound + 1)};
}

}  // namespace vesk::cmdline::text
