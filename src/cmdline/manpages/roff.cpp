#include "manpages/roff.hpp"

#include <algorithm>
#include <cstddef>

#include "vesk/cmdline/manpages/manpage.hpp"
#include "vesk/cmdline/text/unicode.hpp"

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

// C0, DEL and C1: what would drive a terminal rather than show.
constexpr bool is_control(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

// Whether a word is typed as an option: it begins with '-', perhaps after opening punctuation,
// as in "(see --all)" or "`--dry-run`".
bool is_option_word(std::string_view word) {
  const std::size_t first = word.find_first_not_of("([{<`'\"");
  return first != std::string_view::npos && word[first] == '-';
}

// One line of text, without line breaks or spaces at either end, as roff shows it: a typed
// hyphen as "\-", the other characters roff treats specially escaped, and a control character
// as the replacement character. Other characters that are not printable keep their code point:
// a help text may hold a no-break space or a soft hyphen on purpose, and roff shows them as such.
class LineWriter {
 public:
  LineWriter(std::string& out, std::string_view line, Hyphens hyphens)
      : out_(out), line_(line), hyphens_(hyphens), typed_word_(hyphens == Hyphens::Typed) {}

  // A space ends a word; the others are escaped.
  static bool is_special(char c) {
    return std::string_view(" \\-\"'`^~").find(c) != std::string_view::npos;
  }

  void plain(std::string_view run) {
    start_piece(run.size());
    out_ += run;
  }

  void character(std::string_view bytes, char32_t code_point, bool printable) {
    if (code_point == U' ' || code_point == U'\t') {
      out_ += ' ';
      word_start_ = true;
      ++at_;
      return;
    }
    start_piece(bytes.size());
    if (!printable && is_control(code_point)) {
      append_code_point(out_, replacement_character);
      return;
    }
    switch (code_point) {
      case U'\\':
        out_ += "\\e";
        break;
      case U'-':
        out_ += typed_word_ ? "\\-" : "-";
        break;
      // Formatters turn these into typographic glyphs; the escapes keep the ASCII characters
      // that a reader may copy into a command line.
      case U'"':
        out_ += "\\(dq";
        break;
      case U'\'':
        out_ += "\\(aq";
        break;
      case U'`':
        out_ += "\\(ga";
        break;
      case U'^':
        out_ += "\\(ha";
        break;
      case U'~':
        out_ += "\\(ti";
        break;
      default:
        append_code_point(out_, code_point);
    }
  }

  void broken(unsigned char) {
    start_piece(1);
    append_code_point(out_, replacement_character);
  }

 private:
  // Settles, where a word of prose starts with the piece of `size` bytes at `at_`, whether the
  // word is typed as an option, and steps over the piece.
  void start_piece(std::size_t size) {
    if (word_start_ && hyphens_ == Hyphens::Prose) {
      typed_word_ = is_option_word(line_.substr(at_, line_.find_first_of(" \t", at_) - at_));
    }
    word_start_ = false;
    at_ += size;
  }

  std::string& out_;
  std::string_view line_;
  Hyphens hyphens_;
  bool typed_word_;
  bool word_start_ = true;
  std::size_t at_ = 0;  // where the next piece begins in the line
};

void append_escaped_line(std::string& out, std::string_view line, Hyphens hyphens) {
  if (line.starts_with('.')) {
    out += "\\&";  // a leading '.' would make the line a request
  }
  LineWriter writer(out, line, hyphens);
  unicode::walk_shown_text(line, writer);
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
