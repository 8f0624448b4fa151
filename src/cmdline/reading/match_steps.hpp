#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace vesk::cmdline {

// A match refused: the failure, not yet rendered, and the command whose usage it shows.
struct Refusal {
  Refusal(Failure&& refused, const Command& shown_at)
      : failure(std::move(refused)), at(&shown_at) {}

  Failure failure;
  const Command* at;
};

// Why the type of `arg` refuses `word`, if it does.
inline std::optional<Rejection> refusal_of(const Arg& arg, std::string_view word) {
  std::uint64_t converted = 0;
  return arg.type->check == nullptr ? std::nullopt : arg.type->check(word, converted);
}

// Where the steps of a match keep their refusal, so that handing it up through them moves
// nothing: a step returns a pointer to it, or none when the match goes on.
using RefusalPlace = std::optional<Refusal>;

// Where the words after `help` lead, read from the command that has the `help` subcommand.
struct HelpWalk {
  enum class End : std::uint8_t {
    Named,          // the words ran out: help of `target` is shown
    AskedForHelp,   // `-h` or `--help` at `at`
    HelpOfHelp,     // `help` again, as the last word
    WordAfterHelp,  // `help` again at `at`, followed by a word it cannot take
    Unknown,        // the word at `at` names no subcommand of `target`
  };
  const Command* target;
  End end;
  std::size_t at;
};

HelpWalk walk_help(const Command& from, const WordList& words, std::size_t index);

// The step after reading the words: defaults, required arguments, conflicts, groups and required
// subcommands, level by level from the top.
class MatchValidation {
 public:
  // Values from the environment are copied into `arena`.
  MatchValidation(const WordList& words, const MatchOptions& options, Arena& arena,
                  RefusalPlace& refusal)
      : words_(words), options_(options), arena_(arena), refusal_(refusal) {}

  // With `MoreWordsMayFollow`, what more words could still supply is not asked for: required
  // arguments, groups and subcommands, and the help shown on empty input.
  template <bool MoreWordsMayFollow = false>
  Refusal* check(Matches& top) const;

 private:
  template <bool MoreWordsMayFollow>
  Refusal* check_level(Matches& level) const;
  // Fills an absent argument from its environment variable, if it names one that is set.
  Refusal* read_environment(Matches& level, const Arg& arg, Slot& slot) const;

  const WordList& words_;
  const MatchOptions& options_;
  Arena& arena_;
  RefusalPlace& refusal_;
};

// Where reading the words of a line still being typed left off: what the next word would be
// read as.
struct OpenEnd {
  Matches* level = nullptr;                 // the deepest level read
  const Arg* awaiting_value = nullptr;      // an option whose value the next word is
  const Arg* positional = nullptr;          // the positional the next word would fill
  bool in_list = false;                     // `positional` is a trailing list already begun
  bool options_ended = false;               // after `--`
  std::optional<std::size_t> help_words{};  // `help` was read; the words from here name a command
  bool stop_at_help = false;                // asked of the reading: leave `help`'s words unread
};

// Reads the words one by one into levels of matches: subcommands open levels, options and
// positionals fill the slots of the current level, each value checked by its type.
class Matcher {
 public:
  Matcher(const WordList& words, Arena& arena, const MatchOptions& options)
      : words_(words), arena_(arena), options_(options) {}

  Result<Matches*> run(const Command& root);

  // Reads a line that more words may still follow, as completion asks about it: an option's
  // value missing at the end is awaited, not refused, and only what more words could supply is
  // excused by the validation. With `stop_at_help`, the reading stops after a `help` subcommand
  // word, leaving its words to `walk_help`. The refusal, if the words cannot be a beginning; it
  // lives as long as the matcher.
  const Refusal* read_open(const Command& root, bool stop_at_help, OpenEnd& end);

 private:
  // What a step of the reading ends in: the matcher's refusal, or none when the reading goes on.
  using Outcome = Refusal*;

  // An option and the level whose match holds its value: the current one, or for a global option
  // of a command above, that command's.
  struct Option {
    const Arg* arg = nullptr;
    Matches* level = nullptr;
  };

  Outcome read();
  Matches* open_level(const Command& command);
  Outcome long_option(std::string_view word, std::size_t& index);
  Outcome short_options(std::string_view word, std::size_t& index);
  Outcome option_value(Option option, std::size_t& index, std::optional<std::size_t> inline_at);
  Outcome trailing_list(std::size_t index);
  Outcome store(Matches& level, const Arg& arg, std::string_view value, ValueSource source);
  Outcome store(const Arg& arg, std::string_view value, ValueSource source) {
    return store(*level_, arg, value, source);
  }
  Outcome store_again(Matches& level, const Arg& arg, std::string_view value, ValueSource source);
  Outcome store_bare(Option option, ValueSource source);
  // The global option of a command above the current one spelt `long_name` (when not empty) or
  // `-letter`; none where there is none.
  Option global_option(std::string_view long_name, char letter) const;
  Outcome built_in(bool help, std::optional<std::string_view> inline_value, std::string_view shown);
  Outcome help_subcommand(const Command& from, std::size_t index);
  Outcome unknown_option(std::size_t index, std::string_view shown, std::string_view similar);
  bool matches_with_options_ended_at(std::size_t index) const;
  const Command* later_owner(std::size_t index, std::string_view long_name, char letter) const;
  const Command* earlier_owner(std::string_view long_name, char letter) const;

  // The command whose words are being read: that of the deepest level so far.
  const Command& command() const { return level_->command(); }
  Outcome refuse(Failure&& failure, const Command& at);
  Outcome refuse(Failure&& failure) { return refuse(std::move(failure), command()); }
  Outcome refuse_word(Failure&& failure, std::size_t index);

  const WordList& words_;
  Arena& arena_;
  const MatchOptions& options_;
  Matches* top_ = nullptr;
  Matches* level_ = nullptr;
  const Arg* positional_ = nullptr;
  // Where read_open keeps what the reading leaves open; none for a whole line. One pointer, so
  // that a whole line's matcher costs no more to set up.
  OpenEnd* open_end_ = nullptr;
  bool options_ended_ = false;
  RefusalPlace refusal_;
  // The option last given bare, and the word that gave it, for the tip on a word after it.
  const Arg* bare_given_ = nullptr;
  std::size_t bare_given_at_ = 0;
};

}  // namespace vesk::cmdline
