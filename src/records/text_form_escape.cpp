#include "text_form_escape.hpp"

#include "vesk/cmdline/text/unicode.hpp"
#include "vesk/cmdline/text/wtf8.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vesk::records {
namespace {

constexpr bool is_plain_ascii(char c) {
  return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
}

// Writes the escape for `code_point` and returns true, or returns false when the code point is
// written unchanged, leaving the caller to copy it in whatever encoding it already holds.
bool append_escape(std::string& out, char32_t code_point) {
  switch (code_point) {
    case U'"':
      out += "\\\"";
      return true;
    case U'\\':
      out += "\\\\";
      return true;
    case U'\t':
      out += "\\t";
      return true;
    case U'\r':
      out += "\\r";
      return true;
    case U'\n':
      out += "\\n";
      return true;
    case U'\0':
      out += "\\0";
      return true;
    default:
      break;
  }
  if (cmdline::unicode::is_printable(code_point)) {
    return false;
  }
  char digits[8];
  const auto result = std::to_chars(std::begin(digits), std::end(digits),
                                    static_cast<std::uint32_t>(code_point), 16);
  out += "\\u{";
  out.append(digits, result.ptr);
  out += '}';
  return true;
}

// Rejecting a broken sequence one byte at a time writes the same as skipping its whole maximal
// subpart: the bytes after its lead are continuation bytes, which never start a sequence and so
// are written as \xHH on their own in turn.
void append_escaped_utf8(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t run_end = pos;
    while (run_end < text.size() && is_plain_ascii(text[run_end])) {
      ++run_end;
    }
    out.append(text, pos, run_end - pos);
    pos = run_end;
    if (pos == text.size()) {
      break;
    }
    const cmdline::unicode::Utf8Sequence decoded = cmdline::unicode::decode_utf8(text, pos);
    if (decoded.length == 0) {
      cmdline::unicode::append_byte_escape(out, static_cast<unsigned char>(text[pos]));
      ++pos;
      continue;
    }
    if (!append_escape(out, decoded.code_point)) {
      out.append(text, pos, decoded.length);
    }
    pos += decoded.length;
  }
}

#ifdef _WIN32
// Windows paths are UTF-16 that the system does not validate; an unpaired surrogate is kept as
// its own code point, which the not-printable rule then escapes, so nothing is lost.
void append_escaped_utf16(std::string& out, std::wstring_view units) {
  for (std::size_t at = 0; at < units.size();) {
    const cmdline::wtf8::CodePoint code_point = cmdline::wtf8::code_point_at(units, at);
    at += code_point.units;
    if (code_point.value < 0x80 && is_plain_ascii(static_cast<char>(code_point.value))) {
      out += static_cast<char>(code_point.value);
    } else if (!append_escape(out, code_point.value)) {
      cmdline::wtf8::append_code_point(out, code_point.value);
    }
  }
}
#endif

}  // namespace

void append_quoted_text(std::string& out, std::string_view text) {
  out += '"';
  append_escaped_utf8(out, text);
  out += '"';
}

void append_quoted_path(std::string& out, const std::filesystem::path& path) {
  out += '"';
#ifdef _WIN32
  append_escaped_utf16(out, path.native());
#else
  append_escaped_utf8(out, path.native());
#endif
  out += '"';
}

}  // namespace vesk::records
