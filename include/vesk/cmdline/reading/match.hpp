#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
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
  // Absent for a value not typed: a default, one from the environment, a bare option's.
  std::optional<ValueSource> source{};
};

struct PathValue {
  std::string_view bytes{};
  std::optional<ValueSource> source{};  // absent for a value not typed, as in Value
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

// A value of an argument that repeats, after the first (which the argument's slot holds). The
// values of one level are linked in the order given, each marked with its argument.
struct ValueLink {
  Value value{};
  const ValueLink* next = nullptr;
  std::uint32_t arg = 0;  // the index of the argument in its command
};

// The values of an argument that repeats (a positional list, a repeated option), in the order
// given: the first as its slot holds it, the others as linked after it among those of its level.
// The values live in the arena of the match; a range and its iterators are views of them that
// may be copied and outlive one another.
class VESK_API ValueRange {
 public:
  class Iterator;

  ValueRange() = default;
  ValueRange(const Value& first, const ValueLink* later, std::uint32_t arg, std::uint32_t count)
      : first_(first), later_(later), arg_(arg), count_(count) {}

  std::uint32_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Iterator begin() const;
  Iterator end() const;

 private:
  // The value after `at` (after the first value where null), which is one of the links.
  const ValueLink* following(const ValueLink* at) const;

  Value first_{};
  const ValueLink* later_ = nullptr;  // the first of the level's links that may follow
  std::uint32_t arg_ = 0;
  std::uint32_t count_ = 0;
};

class ValueRange::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using reference = Value;
  using pointer = void;

  Iterator() = default;

  Value operator*() const { return at_ == nullptr ? range_.first_ : at_->value; }
  Iterator& operator++() {
    if (++index_ < range_.count_) {
      at_ = range_.following(at_);
    }
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

 private:
  friend class ValueRange;
  Iterator(const ValueRange& range, std::uint32_t index) : range_(range), index_(index) {}
  // A copy, not a pointer: a range is often a temporary, as `*matches.take_all_values(...)` in
  // a range-for is.
  ValueRange range_;
  const ValueLink* at_ = nullptr;  // none for the first value
  std::uint32_t index_ = 0;
};

inline ValueRange::Iterator ValueRange::begin() const {
  return Iterator(*this, 0);
}
inline ValueRange::Iterator ValueRange::end() const {
  return Iterator(*this, count_);
}

// What one argument received during a match.
struct Slot {
  enum class State : std::uint8_t { Absent, Given, Defaulted, Taken };
  std::string_view text{};
  std::uint64_t number = 0;
  ValueSource source{};
  // The words of a trailing list; for an argument that repeats, the times it was given after
  // the first.
  std::uint32_t count = 0;
  State state = State::Absent;
  bool bare = false;  // given bare: the value is the argument's declared bare value
};

// Reads an environment variable for a match: its value, or nothing where it is unset. The value
// needs to last only until the lookup is called again: the match keeps a copy.
struct EnvironmentLookup {
  std::optional<std::string_view> (*read)(const void* context, std::string_view variable) = nullptr;
  const void* context = nullptr;
};

// How a match reads what is not on the command line, and renders its failures. With no lookup,
// as by default, no argument takes a value from the environment.
struct MatchOptions {
  RenderOptions render{};
  EnvironmentLookup environment{};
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
  // The values of a positional list or a repeated option, `type` being the one it was declared
  // with, in the order given; empty where none was given. A global option's are held by the
  // level that declares it, wherever they were typed.
  std::optional<ValueRange> take_all_values(std::string_view id, const ValueType& type);
  // How often a counted flag was given; 0 where it was not.
  std::optional<std::uint32_t> take_count(std::string_view id);

 private:
  friend class Matcher;
  friend class MatchValidation;
  // How an argument's values are handed out, to tell a caller that asks under another kind.
  enum class Shape : std::uint8_t { One, Words, Values, Count };
  static Shape shape_of(ArgKind kind);
  Slot* take(std::string_view id, const ValueType& type, Shape shape);

  const Command* command_;
  WordList words_;  // a copy: the caller's list may have been a temporary
  Slot* slots_;
  Matches* sub_ = nullptr;
  // The last of the values linked after the first of their argument; it links to the first of
  // them, so that one pointer both appends and finds the start.
  ValueLink* last_value_ = nullptr;
  bool sub_taken_ = false;
  std::uint32_t given_count_ = 0;
};

// Matches the words (the program name first) against a definition. Matches and their values
// live in `arena` and point into the words that `words` views (the list itself may be a
// temporary); arena and words must outlive the result. Never prints, throws for bad input or
// ends the process: every problem is a failure, rendered with `options`.
VESK_API Result<Matches*> match(const Command& root, const WordList& words, Arena& arena,
                                const RenderOptions& options = {});
// The same, with values from the environment where `options` has a lookup.
VESK_API Result<Matches*> match(const Command& root, const WordList& words, Arena& arena,
                                const MatchOptions& options);

}  // namespace vesk::cmdline
