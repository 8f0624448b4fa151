/*
 * Suggests the name nearest to a mistyped subcommand or long option. Each public function feeds
 * its candidates through a callback to one shared search, which keeps the best so far and returns
 * an empty view when none is close enough.
 */
#include "suggest.hpp"

#include <algorithm>

#include "builtins.hpp"
#include "text.hpp"

namespace vesk::cmdline::suggest {
namespace {

template <class Candidates>
std::string_view closest(std::string_view word, const Candidates& for_each_candidate) {
  std::string_view best;
  std::size_t best_distance = 0;
  for_each_candidate([&](std::string_view candidate) {
    const std::size_t shorter = std::min(word.size(), candidate.size());
    const std::size_t longer = std::max(word.size(), candidate.size());
    if (longer - shorter > 2) {
      return;  // more than two edits apart whatever the letters
    }
    const std::size_t distance = text::edit_distance(word, candidate, 2);
    // At most one edit per three bytes of the longer word: "lst" for "list" passes with 3 <= 4,
    // "ab" for "ac" fails with 3 > 2. On a tie the earlier candidate stays, so the order of
    // offering matters.
    if (distance <= 2 && distance * 3 <= longer && (best.empty() || distance < best_distance)) {
      best = candidate;
      best_distance = distance;
    }
  });
  return best;
}

}  // namespace

std::string_view similar_subcommand(const Command& command, std::string_view word) {
  return closest(word, [&](auto&& consider) {
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      // A hidden subcommand is passed over, so it is neither suggested nor able to displace a
      // visible one.
      if (!sub->is_hidden()) {
        consider(sub->word());
      }
    }
    // Reached through `help WORD...`, the command may have no subcommands and so no `help`.
    if (command.has_subcommands()) {
      consider(builtins::help_command);
    }
  });
}

std::string_view similar_long_option(const Command& command, std::string_view name) {
  return closest(name, [&](auto&& consider) {
    for (const Arg& arg : command.args()) {
      if (!arg.long_name.empty()) {
        consider(arg.long_name);
      }
    }
    consider(builtins::help_long);
    if (!command.version_text().empty()) {
      consider(builtins::version_long);
    }
  });
}

}  // namespace vesk::cmdline::suggest
