#pragma once

#include "vesk/cmdline/text/unicode.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

// Small text helpers the engine needs for values and messages.
namespace vesk::cmdline::text {

// Nearly every word is ASCII, and this settles it without decoding: eight bytes at a time, and
// a short word or a tail in at most two overlapping loads instead of byte by byte.
inline bool is_ascii(std::string_view bytes) {
  const auto load = [&bytes]<class Block>(std::size_t at, Block) {
    Block block = 0;
    std::memcpy(&block, bytes.data() + at, sizeof block);
    return static_cast<std::uint64_t>(block);
  };
  const std::size_t size = bytes.size();
  std::uint64_t seen = 0;
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      seen |= load(at, std::uint64_t{});
    }
    seen |= load(size - 8, std::uint64_t{});
  } else if (size >= 4) {
    seen = load(0, std::uint32_t{}) | load(size - 4, std::uint32_t{});
  } else if (size > 0) {
    seen =
        load(0, std::uint8_t{}) | load(size / 2, std::uint8_t{}) | load(size - 1, std::uint8_t{});
  }
  return (seen & 0x8080808080808080ULL) == 0;
}

bool is_valid_utf8(std::string_view bytes);

// The parts joined in one allocation: a message built this way compiles to one call, where a
// chain of `+` compiles every temporary string it makes.
std::string concat(std::initializer_list<std::string_view> parts);

// Appends `piece` to `out` in one call. The writers of help, pages and messages append piece by
// piece at hundreds of places, and std::string's inline growth code at each of them would be
// most of what they cost to compile; a text is written once per run, so the call costs nothing
// that shows.
void append(std::string& out, std::string_view piece);
void append(std::string& out, char piece);

// Length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at,
                                 unicode::Surrogates surrogates = unicode::Surrogates::Refused);
// The code point of the valid UTF-8 sequence of `length` bytes at `at`.
char32_t decode_utf8(std::string_view bytes, std::size_t at, std::size_t length);

// Appends a word for an error message so that what a user typed can neither drive the terminal
// nor pass for another word: control characters (C0, DEL, C1) and bytes that are not UTF-8 are
// written as \xHH, each byte of them, and any other character that is not printable as
// \u{hex}, as the record text form writes it. A very long word is cut after its first 200
// bytes, marked with "...".
void append_display_word(std::string& out, std::string_view word);

// How far a typed word is from a name, counted in characters (code points; a byte that is not
// UTF-8 counts as a character of its own), an adjacent transposition being one edit: `whole`,
// the edits that turn the typed word into the name; `to_prefix`, those that turn it into some
// prefix of the name. Any distance above `bound` is reported as `bound + 1`, which lets the work
// stop early.
struct EditDistances {
  std::size_t whole;
  std::size_t to_prefix;
};
EditDistances edit_distances(std::string_view typed, std::string_view name, std::size_t bound);

// The number of characters of `word`, counted as edit_distances counts them.
std::size_t character_count(std::string_view word);

}  // namespace vesk::cmdline::text
