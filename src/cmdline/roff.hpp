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

}  // namespace vesk::cmdline::roff
