#include "help/layout.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "text/text.hpp"

namespace vesk::cmdline::layout {
namespace {

struct ColumnsOfRange {
  char32_t first;
  char32_t last;
  std::uint8_t columns;
};

constexpr ColumnsOfRange kOtherThanOneColumn[] = {
#include "text/unicode_width.inc"
};

// A regenerated table that is unsorted or overlapping would silently break the binary search.
static_assert(std::adjacent_find(std::begin(kOtherThanOneColumn), std::end(kOtherThanOneColumn),
                                 [](const ColumnsOfRange& a, const ColumnsOfRange& b) {
                                   return b.first <= a.last;
                                 }) == std::end(kOtherThanOneColumn));

std::size_t columns_of(char32_t code_point) {
  const auto* after = std::upper_bound(
      std::begin(kOtherThanOneColumn), std::end(kOtherThanOneColumn), code_point,
      [](char32_t value, const ColumnsOfRange& range) { return value < range.first; });
  if (after == std::begin(kOtherThanOneColumn) || code_point > std::prev(after)->last) {
    return 1;
  }
  return std::prev(after)->columns;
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

std::size_t columns(std::string_view text) {
  if (text::is_ascii(text)) {
    return text.size();
  }
  std::size_t total = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = text::utf8_sequence_length(text, at);
    // A byte that is not UTF-8 is shown escaped, one column a character of the escape; the
    // texts laid out here hold none but by mistake.
    if (length == 0) {
      ++total;
      ++at;
      continue;
    }
    total += columns_of(text::decode_utf8(text, at, length));
    at += length;
  }
  return total;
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
    indent = std::min(text.find_first_not_of(' '), text.size());
  }
}

}  // namespace vesk::cmdline::layout
