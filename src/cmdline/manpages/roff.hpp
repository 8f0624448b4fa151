#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text written as roff input for the manual pages: escaped so that a formatter shows it as it
// stands, and marked bold or italic.
namespace vesk::cmdline::roff {

// A hyphen in prose is a hyphen, but in a word that is typed (an option, a command word) it must
// stay the ASCII character, which roff writes as "\-".
enum class Hyphens : std::uint8_t { Prose, Typed };

// Each line of `text` without the spaces at its ends, blank lines left out, lines joined by
// ".br" breaks.
void append_escaped(std::string& out, std::string_view text, Hyphens hyphens = Hyphens::Prose);
void append_bold(std::string& out, std::string_view text, Hyphens hyphens = Hyphens::Typed);
void append_italic(std::string& out, std::string_view text);
// `text` as a quoted argument of a request, after a space.
void append_quoted_argument(std::string& out, std::string_view text, Hyphens hyphens);

// Text lines are broken at spaces to keep roff input short; a formatter fills them again. A part
// that begins with '.' after the break is guarded, as it would otherwise be a request. The line
// of the NAME section stays whole: the tools that index pages (lexgrog, for whatis and apropos)
// read it as it stands, and would join a break before an escape to the word before it.
std::string with_short_lines(std::string_view page);

}  // namespace vesk::cmdline::roff
