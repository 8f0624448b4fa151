// What the matcher says of an option the command does not have: the subcommand later on the line
// or the command earlier on it that has it, a similar name, or how to pass the word as a value.
#include <algorithm>
#include <vector>

#include "definition/builtins.hpp"
#include "reading/match_steps.hpp"
#include "reading/suggest.hpp"
#include "vesk/cmdline/failures/failures.hpp"

namespace vesk::cmdline {

// An option this command does not have, in the word at `index`.
Matcher::Outcome Matcher::unknown_option(std::size_t index, std::string_view shown,
                                         std::string_view similar) {
  const std::string_view word = words_[index];
  // The positional the word would be, were it not taken for an option: a tip passes it as a
  // value only when its type takes it and the rest of the line still fits.
  const Arg* open_positional = similar.empty() ? positional_ : nullptr;
  std::optional<Rejection> refusal;
  if (open_positional != nullptr) {
    refusal = refusal_of(*open_positional, word);
    if (!refusal && !matches_with_options_ended_at(index)) {
      open_positional = nullptr;
    }
  }
  return refuse(failures::unknown_option(word, shown, similar, open_positional, refusal));
}

// Whether the words match with `--` put before the one at `index`, as a tip to pass that word as
// a value would have them. Tried only on the way to a failure, so a valid line pays nothing.
bool Matcher::matches_with_options_ended_at(std::size_t index) const {
  std::vector<std::string_view> trial;
  trial.reserve(words_.size() + 1);
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (i == index) {
      trial.push_back("--");
    }
    trial.push_back(words_[i]);
  }
  const Command* root = &command();
  while (root->parent() != nullptr) {
    root = root->parent();
  }
  const WordList trial_words{std::span<const std::string_view>(trial)};
  Matcher matcher(trial_words, arena_, options_);
  Matches* top = matcher.open_level(*root);
  return matcher.read() == nullptr &&
         MatchValidation(trial_words, options_, arena_, matcher.refusal_).check(*top) == nullptr;
}

// The subcommand named later on the line that has the option spelt `long_name` (when not empty)
// or `-letter`: an option typed before the subcommand it belongs to.
const Command* Matcher::later_owner(std::size_t index, std::string_view long_name,
                                    char letter) const {
  const auto has_option = [long_name, letter](const Arg& arg) {
    return long_name.empty() ? letter != 0 && arg.short_name == letter : arg.long_name == long_name;
  };
  const Command* at = &command();
  for (std::size_t later = index + 1; later < words_.size() && words_[later] != "--"; ++later) {
    const Command* sub = at->find_subcommand(words_[later]);
    if (sub == nullptr && words_[later] == builtins::help_command && at->has_subcommands()) {
      break;  // the words after `help` name what to show help for, not where options go
    }
    if (sub == nullptr) {
      continue;  // a value, or a word the subcommand would refuse in its turn
    }
    at = sub;
    const std::span<const Arg> args = at->args();
    if (std::any_of(args.begin(), args.end(), has_option)) {
      return at;
    }
  }
  return nullptr;
}

// The command named earlier on the line, nearest first, that has the option spelt `long_name`
// (when not empty) or `-letter`: an option typed after a subcommand of the command it belongs to.
// A global option of a command above is no such option, being accepted here: it is read as one
// before this is asked.
const Command* Matcher::earlier_owner(std::string_view long_name, char letter) const {
  for (const Command* at = command().parent(); at != nullptr; at = at->parent()) {
    if (long_name.empty() ? letter != 0 && suggest::is_short_option(*at, letter)
                          : suggest::is_long_option(*at, long_name)) {
      return at;
    }
  }
  return nullptr;
}

}  // namespace vesk::cmdline
