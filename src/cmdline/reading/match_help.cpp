// The `help` subcommand's words: where they lead, and the answer or refusal they make.
#include "definition/builtins.hpp"
#include "reading/match_steps.hpp"
#include "reading/suggest.hpp"
#include "vesk/cmdline/failures/failures.hpp"

namespace vesk::cmdline {
namespace {

// `-h` or `--help` as a whole word.
bool names_built_in_help(std::string_view word) {
  return (word.size() == 2 && word[0] == '-' && word[1] == builtins::help_short) ||
         (word.starts_with("--") && word.substr(2) == builtins::help_long);
}

}  // namespace

HelpWalk walk_help(const Command& from, const WordList& words, std::size_t index) {
  const Command* target = &from;
  for (; index < words.size(); ++index) {
    const std::string_view word = words[index];
    if (names_built_in_help(word)) {
      return {target, HelpWalk::End::AskedForHelp, index};
    }
    const Command* sub = target->find_subcommand(word);
    if (sub == nullptr) {
      if (word == builtins::help_command && target->has_subcommands()) {
        return {
            target,
            index + 1 == words.size() ? HelpWalk::End::HelpOfHelp : HelpWalk::End::WordAfterHelp,
            index};
      }
      return {target, HelpWalk::End::Unknown, index};
    }
    target = sub;
  }
  return {target, HelpWalk::End::Named, index};
}

Matcher::Outcome Matcher::help_subcommand(const Command& from, std::size_t index) {
  const HelpWalk walk = walk_help(from, words_, index);
  const Command& target = *walk.target;
  switch (walk.end) {
    case HelpWalk::End::AskedForHelp:
      // Asking `help` itself for help, or for the help of the command named so far.
      return refuse(&target == &from ? failures::help_of_help(from, options_.render)
                                     : failures::help(target, options_.render),
                    target);
    case HelpWalk::End::HelpOfHelp:
      return refuse(failures::help_of_help(target, options_.render), target);
    case HelpWalk::End::WordAfterHelp:
      // `help` has no subcommands of its own: the word after it is the one not known.
      return refuse(failures::unrecognized_subcommand(words_[walk.at + 1], {}), target);
    case HelpWalk::End::Unknown: {
      const std::string_view word = words_[walk.at];
      if (!target.has_subcommands()) {
        return refuse(failures::subcommand_of_command_without_any(word, target), target);
      }
      return refuse(
          failures::unrecognized_subcommand(word, suggest::similar_subcommand(target, word)),
          target);
    }
    case HelpWalk::End::Named:
      break;
  }
  return refuse(failures::help(target, options_.render), target);
}

}  // namespace vesk::cmdline
