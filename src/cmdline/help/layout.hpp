#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Fitting texts for a person to the columns of a terminal.
namespace vesk::cmdline::layout {

// The columns a text takes on a terminal: two for an East Asian wide or fullwidth character,
// none for a combining mark or a zero-width character, one for any other character.
std::size_t columns(std::string_view text);

// Appends `text` to `out`, whose last line already takes `column` columns, breaking lines at
// spaces so that none passes `width` columns; each line it starts is indented by `indent`
// spaces, which aligns it under the start of the text. The first word of a line always stays on
// it, so a word wider than the room stands alone. A newline in the text is kept, and the line
// after it starts at column 0 and aligns its own continuations under its first word. A width of
// 0 appends the text unchanged.
void append_wrapped(std::string& out, std::string_view text, std::size_t width, std::size_t column,
                    std::size_t indent);

}  // namespace vesk::cmdline::layout
