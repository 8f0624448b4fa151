#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Small text helpers the engine needs for values and messages.
namespace cmdline::text {

bool is_valid_utf8(std::string_view bytes);

enum class NumberProblem : std::uint8_t { None, Empty, NotANumber, TooLarge, OutOfRange };

// Digits with at most one leading `+`; leading zeros allowed.
NumberProblem parse_unsigned64(std::string_view word, std::uint64_t& value);
// Read as a signed 64-bit number (one optional sign), then checked against 0..4294967295.
NumberProblem parse_unsigned32(std::string_view word, std::uint64_t& value);

// Appends a word for an error message: control characters and bytes that are not UTF-8 are
// written as \xHH so that what a user typed can never drive the terminal.
void append_display_word(std::string& out, std::string_view word);

// Edit distance counting an adjacent transposition as one edit; any distance above `bound` is
// reported as `bound + 1`, which lets the work stop early.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t bound);

}  // namespace cmdline::text
