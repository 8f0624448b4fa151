#include "reading/suggest.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "definition/builtins.hpp"
#include "text/text.hpp"

namespace vesk::cmdline::suggest {
namespace {

// How close a typed word is to a name, in half edits, or nothing when it is not close at all. A
// typed word that is the start of a name, save for at most one edit, is closer than any other
// word one edit away: cutting a name short is the commonest slip. Names it starts alike are all
// as close, whatever their length.
// `typed_length` is the character count of `typed`.
std::optional<std::size_t> closeness(std::string_view typed, std::size_t typed_length,
                                     std::string_view name) {
  constexpr std::size_t most_edits = 2;
  // A start shorter than this names too little to point at one name.
  constexpr std::size_t shortest_start = 3;
  const text::EditDistances distances = text::edit_distances(typed, name, most_edits);
  std::optional<std::size_t> score;
  // At most one edit in three characters, so that short words are not all alike.
  if (distances.whole <= most_edits &&
      distances.whole * 3 <= std::max(typed_length, text::character_count(name))) {
    score = 2 * distances.whole;
  }
  if (typed_length >= shortest_start && distances.to_prefix <= 1 &&
      distances.to_prefix * 3 <= typed_length) {
    score = std::min(score.value_or(SIZE_MAX), 2 * distances.to_prefix + 1);
  }
  return score;
}

// Finds the closest of the names a visitor offers. Hidden names compete but are never named: a
// word closest to one of them, or as close to another name, is too uncertain to suggest.
class Closest {
 public:
  explicit Closest(std::string_view typed)
      : typed_(typed), typed_length_(text::character_count(typed)) {}

  void consider(std::string_view name, bool hidden) {
    if (name == typed_) {
      return;  // the word itself was refused here; naming it again would lead nowhere
    }
    const std::optional<std::size_t> score = closeness(typed_, typed_length_, name);
    if (!score) {
      return;
    }
    if (*score < best_score_) {
      best_score_ = *score;
      best_ = hidden ? std::string_view() : name;
      tied_ = false;
    } else if (*score == best_score_) {
      tied_ = true;
    }
  }

  std::string_view found() const { return tied_ ? std::string_view() : best_; }

 private:
  std::string_view typed_;
  std::size_t typed_length_;
  std::string_view best_;
  // No name scored yet: every score is below it.
  std::size_t best_score_ = SIZE_MAX;
  bool tied_ = false;
};

// Calls `visit(option)` for each option `command` accepts but the built-ins: its own, then the
// global options of the commands above it.
template <class Visit>
void each_accepted_option(const Command& command, Visit visit) {
  for (const Arg& arg : command.args()) {
    visit(arg);
  }
  for (const Command* above = command.parent(); above != nullptr; above = above->parent()) {
    for (const Arg& arg : above->args()) {
      if (arg.global) {
        visit(arg);
      }
    }
  }
}

// Whether `command` accepts an option for which `spelt` holds, the built-ins aside.
template <class Spelt>
bool accepts_option(const Command& command, Spelt spelt) {
  bool accepted = false;
  each_accepted_option(command, [&](const Arg& arg) { accepted = accepted || spelt(arg); });
  return accepted;
}

}  // namespace

std::string_view similar_subcommand(const Command& command, std::string_view word) {
  Closest closest(word);
  for (const Command* sub = command.first_subcommand(); sub != nullptr; sub = sub->next_sibling()) {
    closest.consider(sub->word(), sub->is_hidden());
    for (const WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
      closest.consider(alias->word, true);
    }
  }
  closest.consider(builtins::help_command, false);
  return closest.found();
}

std::string_view similar_long_option(const Command& command, std::string_view name) {
  Closest closest(name);
  each_accepted_option(command, [&closest](const Arg& arg) {
    if (!arg.long_name.empty()) {
      closest.consider(arg.long_name, false);
    }
  });
  closest.consider(builtins::help_long, false);
  if (!command.version_text().empty()) {
    closest.consider(builtins::version_long, false);
  }
  return closest.found();
}

std::string_view similar_choice(std::span<const Choice> choices, std::string_view word) {
  Closest closest(word);
  for (const Choice& choice : choices) {
    closest.consider(choice.word, false);
  }
  return closest.found();
}

std::string other_case_short_option(const Command& command, char letter) {
  const bool upper = letter >= 'A' && letter <= 'Z';
  const bool lower = letter >= 'a' && letter <= 'z';
  if (!upper && !lower) {
    return {};
  }
  const char other = static_cast<char>(upper ? letter - 'A' + 'a' : letter - 'a' + 'A');
  return is_short_option(command, other) ? std::string{'-', other} : std::string();
}

bool is_long_option(const Command& command, std::string_view name) {
  if (name.empty()) {
    return false;
  }
  if (name == builtins::help_long ||
      (name == builtins::version_long && !command.version_text().empty())) {
    return true;
  }
  return accepts_option(command, [name](const Arg& arg) { return arg.long_name == name; });
}

bool is_short_option(const Command& command, char letter) {
  if (letter == builtins::help_short ||
      (letter == builtins::version_short && !command.version_text().empty())) {
    return true;
  }
  return accepts_option(command, [letter](const Arg& arg) { return arg.short_name == letter; });
}

}  // namespace vesk::cmdline::suggest
