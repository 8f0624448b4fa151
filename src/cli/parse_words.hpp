#pragma once

#include "vesk/cli/field_traits.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/words.hpp"

namespace vesk::cli {

// The parse entry behind every overload of parse_command_line.
ParseResult parse_words(const cmdline::WordList& words, const FillContext& context,
                        const ParseOptions& options);

}  // namespace vesk::cli
