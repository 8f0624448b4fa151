/*
 * Wraps text by splitting it at newlines and placing each line's words in turn, tracking the
 * current column. Widths count UTF-8 code points, not bytes.
 */
#include "layout.hpp"

#include <algorithm>

namespace vesk::cmdline::layout {
namespace {

// Continuation bytes have the form 10xxxxxx: 0xA9 matches, the lead byte 0xC3 does not.
constexpr bool is_continuation_byte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// One line of the text, without newlines.
void append_wrapped_line(std::string& out, std::string_view line, std::size_t width,
                         std::size_t column, std::size_t indent) {
  bool line_has_word = false;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t word_begin = std::min(line.find_first_not_of(' ', at), line.size());
    if (word_begin == line.size()) {
      break;  // spaces at the end would only push the line past the width
    }
    const std::size_t word_end = std::min(line.find(' ', word_begin), line.size());
    const std::string_view gap = line.substr(at, word_begin - at);
    const std::string_view word = line.substr(word_begin, word_end - word_begin);
    const std::size_t word_columns = columns(word);
    // At width 10 and column 4, a gap of 1 and a word of 5 still fit; a word of 6 breaks, and the
    // indent replaces the gap.
    if (line_has_word && column + gap.size() + word_columns > width) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else {
      out += gap;
      column += gap.size();
    }
    out += word;
    column += word_columns;
    line_has_word = true;
    at = word_end;
  }
}

}  // namespace

// Each code point has exactly one byte that is not a continuation, so C3 A9 counts as 1.
std::size_t columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char byte) { return !is_continuation_byte(byte); }));
}

void append_wrapped(std::string& out, std::string_view text, std::size_t width, std::size_t column,
                    std::size_t indent) {
  if (width == 0) {
    out += text;
    return;
  }
  while (true) {
    const std::size_t line_end = text.find('\n');
    append_wrapped_line(out, text.substr(0, line_end), width, column, indent);
    if (line_end == std::string_view::npos) {
      return;
    }
    out += '\n';
    text.remove_prefix(line_end + 1);
    column = 0;
    // Two leading spaces give an indent of 2. If only spaces or nothing remain, the search returns
    // npos, which the minimum caps at the remaining length.
    indent = std::min(text.find_first_not_of(' '), text.size());
  }
}

}  // namespace vesk::cmdline::layout
