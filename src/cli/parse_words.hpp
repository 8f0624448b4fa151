#pragma once

#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/reading/words.hpp"
#include "vesk/records/field_traits.hpp"

namespace vesk::cli {

// The parse entry behind every overload of parse_command_line.
ParseResult parse_words(const cmdline::WordList& words, const records::FillContext& context,
                        const ParseOptions& options);

}  // namespace vesk::cli
