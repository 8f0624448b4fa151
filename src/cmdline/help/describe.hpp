#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/cmdline/definition/builtin_words.hpp"
#include "vesk/cmdline/definition/definition.hpp"

// What the engine tells of a command wherever it describes one (help, manual pages, completion
// scripts, declaration errors), worked out in one place so that they cannot disagree.
namespace vesk::cmdline {

// The words from the program down to `command`, joined by `separator`: "tool remote add".
void append_command_path(std::string& out, const Command& command, char separator);
std::string command_path(const Command& command, char separator);

// The subcommands of `command` that are shown (in help, manual pages and what Tab offers), in
// declaration order: every one but the hidden. An alias is no command of its own, so it is never
// among them.
class VisibleSubcommands {
 public:
  class Iterator {
   public:
    explicit Iterator(const Command* at) : at_(first_shown(at)) {}
    const Command& operator*() const { return *at_; }
    Iterator& operator++() {
      at_ = first_shown(at_->next_sibling());
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    static const Command* first_shown(const Command* at) {
      while (at != nullptr && at->is_hidden()) {
        at = at->next_sibling();
      }
      return at;
    }
    const Command* at_;
  };

  explicit VisibleSubcommands(const Command& command) : first_(command.first_subcommand()) {}
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  const Command* first_;
};

// The name a value is shown under: its declared value name, or else its id.
std::string_view shown_value_name(const Arg& arg);

// Whether `command` takes an option (anything but a positional): one of its own, or a global
// one of a command above it.
bool has_options(const Command& command);

// Calls `visit(declaring command, option)` for each global option of the commands above
// `command`, from the program's down, each in declaration order: the options it accepts as
// theirs.
template <class Visit>
void each_inherited_global(const Command& command, Visit&& visit) {
  // Gathered upwards to be visited downwards, without recursion: the nesting is bounded only by
  // the definition.
  std::vector<const Command*> above;
  for (const Command* at = command.parent(); at != nullptr; at = at->parent()) {
    above.push_back(at);
  }
  for (auto at = above.rbegin(); at != above.rend(); ++at) {
    for (const Arg& arg : (*at)->args()) {
      if (arg.global) {
        visit(**at, arg);
      }
    }
  }
}

// What an argument gathers from more than one word: every remaining word (a trailing list), every
// remaining word that is not an option (a positional list), every value it is given (a repeated
// option) or the times it is given (a counted flag).
enum class Gathers : std::uint8_t {
  nothing,
  remaining_words,
  remaining_positionals,
  every_value,
  times_given,
};

// What is worth saying of an argument of `command` beyond its help, decided here for every writer
// that tells of it, each in its own words: that it must be given, the environment variable that
// stands in where it is absent (never its value, which may be a secret and is no part of the
// definition), its default, its value when given bare, what it gathers from more than one word,
// and the arguments it cannot be given with (a conflict declared on either side, or membership of
// one exclusive group). An argument that may simply be left out has none of them, and a built-in
// option none to state.
struct ArgumentFacts {
  bool required = false;
  std::optional<std::string_view> environment{};
  std::optional<std::string_view> default_value{};
  std::optional<std::string_view> bare_value{};
  std::span<const Choice> choices{};  // the words its type chooses among, if it does
  Gathers gathers = Gathers::nothing;
  std::vector<const Arg*> excluded{};  // in declaration order
};
ArgumentFacts facts_of(const Command& command, const Arg& arg);

// How a writer marks a piece of a usage line or of an argument's name, where it has markup.
// Consecutive typed pieces make one word ("--" and "all" make "--all").
enum class Mark : std::uint8_t {
  Typed,        // typed as it stands: the command path, an option's spelling
  Placeholder,  // stands for what is typed: a value name, OPTIONS, COMMAND
  Plain,        // brackets, separators, "..."
};

// Where the pieces go: a writer's `emit(Mark, std::string_view)`, reached through one pointer so
// that the walks below are compiled once, not once in every writer. The pieces are views of the
// definition or of static text, so that a writer appends them where it writes without building
// anything. A sink refers to its writer and lives no longer than the call it is made for.
class TokenSink {
 public:
  template <class Emit>
  requires(!std::is_same_v<std::remove_cvref_t<Emit>, TokenSink>)
      TokenSink(Emit&& emit)  // NOLINT: implicit on purpose, as a writer is passed where a sink is
      : writer_(const_cast<void*>(static_cast<const void*>(&emit))),
        call_([](void* writer, Mark mark, std::string_view text) {
          (*static_cast<std::remove_reference_t<Emit>*>(writer))(mark, text);
        }) {}

  void operator()(Mark mark, std::string_view text) const { call_(writer_, mark, text); }

 private:
  void* writer_;
  void (*call_)(void* writer, Mark mark, std::string_view text);
};

// "<NAME>", "[URL]", "<WORDS>...".
void each_positional_token(const Arg& arg, TokenSink emit);

// What a usage line shows after the command's path: " [OPTIONS] <NAME> [URL] [COMMAND]".
void each_usage_token(const Command& command, TokenSink emit);

// The argument of the built-in `help` subcommand: "[COMMAND]...".
void each_help_command_argument_token(TokenSink emit);

// What the usage of the built-in `help` subcommand shows after its owner's path:
// " help [COMMAND]...".
void each_help_command_usage_token(TokenSink emit);

// An argument's name: a positional's as above; for an option its short and long spellings
// ("-d, --depth <DEPTH>"), or with `both_spellings` false only the long one where it has one
// ("--depth <DEPTH>"), as messages name it.
void each_name_token(const Arg& arg, bool both_spellings, TokenSink emit);

// The options the engine adds to `command` (`-h`/`--help`, then `-V`/`--version` where a version
// is set), as ordinary arguments that are no part of the command's own.
std::span<const Arg> built_in_options(const Command& command);

}  // namespace vesk::cmdline
