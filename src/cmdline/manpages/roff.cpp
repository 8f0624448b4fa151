#include "manpages/roff.hpp"

#include <algorithm>
#include <cstddef>

#include "text/text.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace vesk::cmdline::roff {
namespace {

struct NamedGlyph {
  char32_t code_point;
  std::string_view escape;
};
// Characters with a name that every formatter knows; any other one is written by code point.
constexpr NamedGlyph named_glyphs[] = {{U'\u2014', "\\(em"}, {U'\u2192', "\\(->"}};

constexpr char32_t replacement_character = U'\uFFFD';

void append_code_point(std::string& out, char32_t code_point) {
  for (const NamedGlyph& glyph : named_glyphs) {
    if (glyph.code_point == code_point) {
      out += glyph.escape;
      return;
    }
  }
  constexpr std::string_view hex_digits = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = code_point; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), hex_digits[rest & 0xF]);
  }
  out += "\\[u";
  out += digits;
  out += ']';
}

// Whether a word is typed as an option: it begins with '-', perhaps after opening punctuation,
// as in "(see --all)" or "`--dry-run`".
bool is_option_word(std::string_view word) {
  const std::size_t first = word.find_first_not_of("([{<`'\"");
  return first != std::string_view::npos && word[first] == '-';
}

bool is_space(char c) {
  return c == ' ' || c == '\t';
}

// One line of text, without line breaks or spaces at either end.
void append_escaped_line(std::string& out, std::string_view line, Hyphens hyphens) {
  if (line.starts_with('.')) {
    out += "\\&";  // a leading '.' would make the line a request
  }
  bool typed_word = hyphens == Hyphens::Typed;
  bool word_start = true;
  for (std::size_t at = 0; at < line.size();) {
    const char c = line[at];
    if (is_space(c)) {
      out += ' ';
      word_start = true;
      ++at;
      continue;
    }
    if (word_start && hyphens == Hyphens::Prose) {
      typed_word = is_option_word(line.substr(at, line.find_first_of(" \t", at) - at));
    }
    word_start = false;
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const std::size_t length = text::utf8_sequence_length(line, at);
      append_code_point(out,
                        length == 0 ? replacement_character : text::decode_utf8(line, at, length));
      at += std::max<std::size_t>(length, 1);
      continue;
    }
    switch (c) {
      case '\\':
        out += "\\e";
        break;
      case '-':
        out += typed_word ? "\\-" : "-";
        break;
      // Formatters turn these into typographic glyphs; the escapes keep the ASCII characters
      // that a reader may copy into a command line.
      case '"':
        out += "\\(dq";
        break;
      case '\'':
        out += "\\(aq";
        break;
      case '`':
        out += "\\(ga";
        break;
      case '^':
        out += "\\(ha";
        break;
      case '~':
        out += "\\(ti";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          append_code_point(out, replacement_character);
        } else {
          out += c;
        }
    }
    ++at;
  }
}

}  // namespace

void append_escaped(std::string& out, std::string_view text, Hyphens hyphens) {
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
      continue;
    }
    line = line.substr(begin, line.find_last_not_of(" \t") - begin + 1);
    if (!first) {
      out += "\n.br\n";
    }
    append_escaped_line(out, line, hyphens);
    first = false;
  }
}

void append_bold(std::string& out, std::string_view text, Hyphens hyphens) {
  out += "\\fB";
  append_escaped(out, text, hyphens);
  out += "\\fR";
}

void append_italic(std::string& out, std::string_view text) {
  out += "\\fI";
  append_escaped(out, text, Hyphens::Typed);
  out += "\\fR";
}

void append_quoted_argument(std::string& out, std::string_view text, Hyphens hyphens) {
  out += " \"";
  append_escaped(out, text, hyphens);
  out += '"';
}

std::string with_short_lines(std::string_view page) {
  constexpr std::size_t width = 80;
  std::string out;
  out.reserve(page.size() + page.size() / width * 4);
  while (!page.empty()) {
    const std::size_t end = std::min(page.find('\n'), page.size());
    std::string_view line = page.substr(0, end);
    page.remove_prefix(std::min(end + 1, page.size()));
    const bool name_line = out.ends_with(".SH NAME\n");
    if (!line.starts_with('.') && !name_line) {
      while (line.size() > width) {
        std::size_t cut = line.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) {
          cut = line.find(' ', width);
        }
        if (cut == std::string_view::npos) {
          break;
        }
        out += line.substr(0, line.find_last_not_of(' ', cut) + 1);
        out += '\n';
        line.remove_prefix(std::min(line.find_first_not_of(' ', cut), line.size()));
        if (line.starts_with('.')) {
          out += "\\&";
        }
      }
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace vesk::cmdline::roff

namespace vesk::cmdline {

std::string roff_escape(std::string_view text) {
  std::string out;
  roff::append_escaped(out, text);
  return out;
}

}  // namespace vesk::cmdline
