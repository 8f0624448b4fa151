#pragma once

#include <optional>

#include "vesk/cmdline/failure.hpp"
#include "vesk/cmdline/match.hpp"

namespace vesk::cmdline {

// A match refused: the failure, not yet rendered, and the command whose usage it shows.
struct Refusal {
  Failure failure;
  const Command* at;
};

// The step after reading the words: defaults, required arguments, conflicts, groups and required
// subcommands, level by level from the top.
class MatchValidation {
 public:
  MatchValidation(const WordList& words, const RenderOptions& options)
      : words_(words), options_(options) {}

  std::optional<Refusal> check(Matches& top) const;

 private:
  std::optional<Refusal> check_level(Matches& level) const;

  const WordList& words_;
  const RenderOptions& options_;
};

}  // namespace vesk::cmdline
