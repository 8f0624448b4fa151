#include "text_form_escape.hpp"

#include <cstddef>
#include <cstdint>

#include "vesk/cmdline/text/unicode.hpp"
#include "vesk/cmdline/text/wtf8.hpp"

namespace vesk::records {
namespace {

// Writes the escape for a character the text form does not keep as it stands and returns true,
// or returns false when it is kept, leaving the caller to copy it in whatever encoding it already
// holds.
bool append_escape(std::string& out, char32_t code_point, bool printable) {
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
  if (printable) {
    return false;
  }
  cmdline::unicode::append_code_point_escape(out, code_point);
  return true;
}

struct TextFormWriter {
  std::string& out;

  static bool is_special(char c) { return c == '"' || c == '\\'; }
  void plain(std::string_view run) { out += run; }
  void character(std::string_view bytes, char32_t code_point, bool printable) {
    if (!append_escape(out, code_point, printable)) {
      out += bytes;
    }
  }
  void broken(unsigned char byte) { cmdline::unicode::append_byte_escape(out, byte); }
};

void append_escaped_utf8(std::string& out, std::string_view text) {
  TextFormWriter writer{out};
  cmdline::unicode::walk_shown_text(text, writer);
}

#ifdef _WIN32
// Windows paths are UTF-16 that the system does not validate; an unpaired surrogate is kept as
// its own code point, which the not-printable rule then escapes, so nothing is lost.
void append_escaped_utf16(std::string& out, std::wstring_view units) {
  for (std::size_t at = 0; at < units.size();) {
    const cmdline::wtf8::CodePoint code_point = cmdline::wtf8::code_point_at(units, at);
    at += code_point.units;
    if (!append_escape(out, code_point.value, cmdline::unicode::is_printable(code_point.value))) {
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
