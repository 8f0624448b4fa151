#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/reading/words.hpp"

namespace vesk::cmdline {

// Where a value came from: the word it was read from and where in that word it starts
// (`--name=value` starts after the `=`). Lets a caller go back to the original form of the
// word, such as the wide string a path was given as.
struct ValueSource {
  std::uint32_t word = 0;
  std::uint32_t offset = 0;
};

// A value as the match stored it: the word, what the argument's type converted it to, and where
// it came from.
struct Value {
  std::string_view word{};
  std::uint64_t converted = 0;
  std::optional<ValueSource> source{};  // absent for a default
};

struct PathValue {
  std::string_view bytes{};
  std::optional<ValueSource> source{};  // absent for a default
};

// The words of a trailing list: a run of whole words at the end of the command line.
class WordRange {
 public:
  WordRange(const WordList& words, std::uint32_t first, std::uint32_t count)
      : words_(words), first_(first), count_(count) {}

  std::uint32_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::uint32_t index) const { return words_[first_ + index]; }
  // Where the word at `index` came from: a whole word of the command line.
  ValueSource source(std::uint32_t index) const { return {first_ + index, 0}; }
  template <class Visit>
  bool each(Visit&& visit) const {
    return words_.each(first_, count_, std::forward<Visit>(visit));
  }

 private:
  // A copy of the view, not a pointer to it: callers often pass the list as a temporary.
  WordList words_;
  std::uint32_t first_;
  std::uint32_t count_;
};

// What one argument received during a match.
struct Slot {
  enum class State : std::uint8_t { Absent, Given, Defaulted, Taken };
  std::string_view text{};
  std::uint64_t number = 0;
  ValueSource source{};
  std::uint32_t count = 0;  // words of a trailing list
  State state = State::Absent;
};

// The match of one command level: the values stored under each argument id and at most one
// matched subcommand with its own level. Values are taken out once each.
class VESK_API Matches {
 public:
  Matches(const Command& command, const WordList& words, Slot* slots)
      : command_(&command), words_(words), slots_(slots) {}

  const Command& command() const { return *command_; }

  // The word of the matched subcommand (never the alias it was reached by).
  std::optional<std::string_view> subcommand_word() const;
  // Hands out the matched subcommand's level once.
  Matches* take_subcommand();

  std::optional<std::string_view> take_text(std::string_view id);
  std::optional<bool> take_flag(std::string_view id);
  std::optional<std::uint64_t> take_unsigned64(std::string_view id);
  std::optional<std::uint32_t> take_unsigned32(std::string_view id);
  std::optional<PathValue> take_path(std::string_view id);
  std::optional<WordRange> take_all_texts(std::string_view id);
  // The value of an argument of any type, `type` being the one it was declared with.
  std::optional<Value> take_value(std::string_view id, const ValueType& type);
  // The words of a trailing list of any type, `type` being the one it was declared with.
  std::optional<WordRange> take_words(std::string_view id, const ValueType& type);

 private:
  friend class Matcher;
  friend class MatchValidation;
  Slot* take(std::string_view id, const ValueType& type, bool list);

  const Command* command_;
  WordList words_;  // a copy: the caller's list may have been a temporary
  Slot* slots_;
  Matches* sub_ = nullptr;
  bool sub_taken_ = false;
  std::uint32_t given_count_ = 0;
};

// Matches the words (the program name first) against a definition. Matches and their values
// live in `arena` and point into the words that `words` views (the list itself may be a
// temporary); arena and words must outlive the result. Never prints, throws for bad input or
// ends the process: every problem is a failure, rendered with `options`.
VESK_API Result<Matches*> match(const Command& root, const WordList& words, Arena& arena,
                                const RenderOptions& options = {});

}  // namespace vesk::cmdline
