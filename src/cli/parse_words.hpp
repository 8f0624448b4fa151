#pragma once

#include <filesystem>

#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/match.hpp"
#include "vesk/cmdline/words.hpp"

namespace vesk::cli {

// Where path values come from. By default a path is made from the bytes of its word; an entry
// that received its words in another form (UTF-16 on Windows) makes it from the original word
// instead, so that nothing is lost in a round trip through UTF-8.
struct PathOrigin {
  std::filesystem::path (*make)(const void* context, const cmdline::PathValue& value) = nullptr;
  const void* context = nullptr;
};

// The parse entry behind every overload of parse_command_line.
ParseResult parse_words(const cmdline::WordList& words, const PathOrigin& origin);

}  // namespace vesk::cli
