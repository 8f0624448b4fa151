/*
 * Reads command-line words into a chain of Matches levels and reports the first refusal as a
 * pointer, null meaning that all went well. Matcher::read passes once over the words, trying
 * options, then subcommands, then positionals; an option may also belong to a command further up,
 * in which case its value is stored in that command's level. Validation follows only if reading
 * succeeded, and it writes to the same refusal. There are two ways in: run() renders the refusal
 * and returns a result, while read_open() hands it back unrendered, together with where the
 * reading stopped.
 */
#include "vesk/cmdline/reading/match.hpp"

#include <algorithm>
#include <cassert>
#include <string>

#include "definition/builtins.hpp"
#include "reading/match_steps.hpp"
#include "reading/suggest.hpp"
#include "text/text.hpp"
#include "vesk/cmdline/failures/failures.hpp"

namespace vesk::cmdline {
namespace {

// The first positional of `args` at or after `from`, or nothing.
const Arg* next_positional(std::span<const Arg> args, std::size_t from) {
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i].is_positional()) {
      return &args[i];
    }
  }
  return nullptr;
}

bool looks_like_option(std::string_view word) {
  return word.size() > 1 && word.front() == '-';
}

// Whether `word`, as a whole word, gives an option of `command`: `--name`, `--name=value` or `-x`.
bool gives_option_of(const Command& command, std::string_view word) {
  if (word.starts_with("--")) {
    const std::string_view body = word.substr(2);
    // Cuts the name at '=' if there is one; otherwise find gives npos and the whole body is the
    // name.
    return suggest::is_long_option(command, body.substr(0, body.find('=')));
  }
  // Only a single letter is recognized, so a group such as "-xy" does not count even if both
  // letters are options.
  return word.size() == 2 && suggest::is_short_option(command, word[1]);
}

}  // namespace

Matches* Matcher::open_level(const Command& command) {
  auto* level =
      arena_.make<Matches>(command, words_, arena_.make_array<Slot>(command.args().size()));
  if (level_ != nullptr) {
    // Links the new level below the current one. The first level is kept in `top_` instead, from
    // which global_option() walks down.
    level_->sub_ = level;
  } else {
    top_ = level;
  }
  level_ = level;
  positional_ = next_positional(command.args(), 0);
  return level;
}

// The refusal is stored in the matcher and a pointer to it returned, so it lasts no longer than
// the matcher, and a later refusal would replace it.
Matcher::Outcome Matcher::refuse(Failure&& failure, const Command& at) {
  return &refusal_.emplace(std::move(failure), at);
}

// A word refused right after an option given bare, which that option would take as its value:
// most likely it was meant so, and only `=` gives such an option a value.
Matcher::Outcome Matcher::refuse_word(Failure&& failure, std::size_t index) {
  // The hint needs the bare option to sit in the word just before this one, and this word to be a
  // value it accepts. With a bare "--color" at index 2, only an unexpected word at index 3
  // qualifies.
  if (bare_given_ != nullptr && bare_given_at_ + 1 == index &&
      !refusal_of(*bare_given_, words_[index])) {
    return refuse(failures::value_after_bare_option(std::move(failure), *bare_given_,
                                                    words_[index - 1], words_[index]));
  }
  return refuse(std::move(failure));
}

Result<Matches*> Matcher::run(const Command& root) {
  Matches* top = open_level(root);
  Outcome refusal = read();
  if (refusal == nullptr) {
    refusal = MatchValidation(words_, options_, arena_, refusal_).check(*top);
  }
  if (refusal == nullptr) {
    return top;
  }
  // The one place where this path renders, so the functions below can pass refusals on without
  // regard to output.
  render_failure(refusal->failure, *refusal->at, options_.render);
  return std::move(refusal->failure);
}

Matcher::Outcome Matcher::read() {
  const std::size_t count = words_.size();
  for (std::size_t index = 1; index < count; ++index) {
    const std::string_view word = words_[index];
    if (!options_ended_ && looks_like_option(word)) {
      if (word == "--") {
        options_ended_ = true;
        continue;
      }
      if (auto refusal = word[1] == '-' ? long_option(word, index) : short_options(word, index)) {
        return refusal;
      }
      continue;
    }
    if (command().has_subcommands()) {
      const Command* sub = command().find_subcommand(word);
      if (sub == nullptr && word == builtins::help_command) {
        // For an open reading that asked for it, "help" ends the pass and the index of the first
        // word after it is recorded instead of being resolved.
        if (open_end_ != nullptr && open_end_->stop_at_help) {
          open_end_->help_words = index + 1;
          return nullptr;
        }
        return help_subcommand(command(), index + 1);
      }
      // The word is a long option typed without its dashes, which makes a more useful message than
      // an unknown subcommand.
      if (sub == nullptr && suggest::is_long_option(command(), word)) {
        return refuse(failures::option_name_as_subcommand(word, text::concat({"--", word})));
      }
      if (sub == nullptr) {
        return refuse_word(
            failures::unrecognized_subcommand(word, suggest::similar_subcommand(command(), word)),
            index);
      }
      open_level(*sub);
      continue;
    }
    if (positional_ == nullptr) {
      return refuse_word(failures::unexpected_argument(word), index);
    }
    const Arg& arg = *positional_;
    // The lists, beside the kinds of one word; the declaration rules leave no other positional.
    if (arg.kind >= ArgKind::TrailingList) {
      if (arg.kind == ArgKind::TrailingList) {
        // Ends the pass, since the list uses up all remaining words.
        return trailing_list(index);
      }
      // A positional list stays the positional for every later word.
      if (auto refusal = store(arg, word, {static_cast<std::uint32_t>(index), 0})) {
        return refusal;
      }
      continue;
    }
    // Advanced only for a positional of one word; the store below still uses `arg`.
    positional_ = next_positional(command().args(), command().index_of(arg) + 1);
    if (auto refusal = store(arg, word, {static_cast<std::uint32_t>(index), 0})) {
      return refusal;
    }
  }
  return nullptr;
}

// A trailing list takes every word left, each checked by the list's type.
Matcher::Outcome Matcher::trailing_list(std::size_t index) {
  const Arg& list = *positional_;
  const std::size_t count = words_.size() - index;
  const ValueType& type = *list.type;
  std::string_view refused;
  std::optional<Rejection> rejection;
  // Lists of text are the long ones; their common case, ASCII, is settled without a call.
  const bool accepted =
      &type == &types::text
          ? words_.each(index, count,
                        [&](std::string_view item) {
                          refused = item;
                          return text::is_ascii(item) || text::is_valid_utf8(item);
                        })
          : type.check == nullptr || words_.each(index, count, [&](std::string_view item) {
              // The converted number is dropped: the slot records a range of words, not their
              // values.
              std::uint64_t converted = 0;
              refused = item;
              rejection = type.check(item, converted);
              return !rejection;
            });
  if (!accepted) {
    // The text branch sets no rejection when it fails, so the fallback supplies the invalid UTF-8
    // kind for it.
    return refuse(failures::invalid_value(list, refused,
                                          rejection.value_or(Rejection{ErrorKind::InvalidUtf8}),
                                          words_.is_from_utf16()));
  }
  Slot& slot = level_->slots_[command().index_of(list)];
  slot.source = {static_cast<std::uint32_t>(index), 0};
  slot.count = static_cast<std::uint32_t>(count);
  slot.state = Slot::State::Given;
  ++level_->given_count_;
  return nullptr;
}

// `--help` and `--version` (or `-h`, `-V`), which every command has unless it declares its own.
Matcher::Outcome Matcher::built_in(bool help, std::optional<std::string_view> inline_value,
                                   std::string_view shown) {
  // "--help=x" is refused, not answered with the help text.
  if (inline_value) {
    return refuse(failures::unexpected_flag_value(*inline_value, shown));
  }
  // Help and version leave as refusals as well, which stops the reading at once.
  return refuse(help ? failures::help(command(), options_.render) : failures::version(command()));
}

Matcher::Outcome Matcher::long_option(std::string_view word, std::size_t& index) {
  const std::string_view body = word.substr(2);
  const std::size_t equals = body.find('=');
  const std::string_view name = body.substr(0, equals);
  const std::optional<std::string_view> inline_value =
      equals == std::string_view::npos ? std::nullopt : std::optional(body.substr(equals + 1));
  // Shared by the command's own options and the global ones from above, which differ only in the
  // level they carry.
  const auto found = [&](Option option) {
    if (inline_value && !option.arg->takes_value()) {
      return refuse(failures::unexpected_flag_value(*inline_value, display_name(*option.arg)));
    }
    return option_value(option, index, inline_value ? std::optional(2 + equals + 1) : std::nullopt);
  };
  for (const Arg& arg : command().args()) {
    if (arg.long_name != name || arg.long_name.empty()) {
      continue;
    }
    return found({&arg, level_});
  }
  const std::string_view typed = word.substr(0, 2 + name.size());
  const bool help = name == builtins::help_long;
  // The order of lookup is the command's own options, then the built-ins, then global options of
  // the commands above. A global option named like a built-in is thus not reached from a
  // subcommand.
  if (help || (name == builtins::version_long && !command().version_text().empty())) {
    return built_in(help, inline_value, typed);
  }
  if (const Option global = global_option(name, 0); global.arg != nullptr) {
    return found(global);
  }
  // No option matches from here on; the remaining steps only choose the most helpful refusal, with
  // the spelling suggestion last.
  if (const Command* owner = name.empty() ? nullptr : later_owner(index, name, 0)) {
    return refuse(failures::option_before_its_subcommand(typed, *owner));
  }
  if (const Command* owner = earlier_owner(name, 0)) {
    return refuse(failures::option_after_its_command(typed, *owner));
  }
  const std::string_view similar = suggest::similar_long_option(command(), name);
  return unknown_option(index, typed, similar.empty() ? "" : text::concat({"--", similar}));
}

Matcher::Outcome Matcher::short_options(std::string_view word, std::size_t& index) {
  for (std::size_t at = 1; at < word.size(); ++at) {
    const char letter = word[at];
    const bool value_follows = at + 1 < word.size() && word[at + 1] == '=';
    const std::optional<std::string_view> inline_value =
        value_follows ? std::optional(word.substr(at + 2)) : std::nullopt;
    Option found;
    for (const Arg& arg : command().args()) {
      if (arg.short_name == letter) {
        found = {&arg, level_};
        break;
      }
    }
    if (found.arg == nullptr) {
      const bool help = letter == builtins::help_short;
      if (help || (letter == builtins::version_short && !command().version_text().empty())) {
        return built_in(help, inline_value, std::string{'-', letter});
      }
      found = global_option({}, letter);
    }
    if (found.arg == nullptr) {
      // Catches a long name typed with one dash: for "-verbose=1" the part compared is "verbose".
      const std::string_view typed = word.substr(0, word.find('='));
      if (suggest::is_long_option(command(), typed.substr(1))) {
        return refuse(failures::long_option_with_one_dash(typed, text::concat({"-", typed})));
      }
      // A byte outside ASCII cannot stand alone as a character, so the whole word is shown in its
      // place.
      const bool ascii = static_cast<unsigned char>(letter) < 0x80;
      const std::string letter_shown = ascii ? std::string{'-', letter} : std::string(word);
      if (const Command* owner = later_owner(index, {}, letter)) {
        return refuse(failures::option_before_its_subcommand(letter_shown, *owner));
      }
      if (const Command* owner = earlier_owner({}, letter)) {
        return refuse(failures::option_after_its_command(letter_shown, *owner));
      }
      // Refused at its first letter, the word was not read as letters at all: it is quoted whole.
      const std::string_view shown = ascii && at == 1 ? typed : std::string_view(letter_shown);
      return unknown_option(index, shown, suggest::other_case_short_option(command(), letter));
    }
    const Arg& arg = *found.arg;
    const ValueSource source{static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(at)};
    if (arg.takes_value()) {
      // Bare unless `=` follows: the letters after it are more options.
      if (arg.has_bare_value && !value_follows) {
        // In "-cv", with `c` taking an optional value, `c` gets its bare value and `v` is read as
        // the next option; only "-c=v" passes a value.
        if (auto refusal = store_bare(found, source)) {
          return refusal;
        }
        continue;
      }
      const bool rest = at + 1 < word.size();
      // The rest of the word is the value, less a leading '=': offset 2 for "-ofile", offset 3 for
      // "-o=file".
      return option_value(found, index,
                          rest ? std::optional(at + 1 + (value_follows ? 1 : 0)) : std::nullopt);
    }
    if (inline_value) {
      return refuse(failures::unexpected_flag_value(*inline_value, display_name(arg)));
    }
    // The level comes from the lookup, as a global option is recorded with the command that
    // declares it.
    if (auto refusal = store(*found.level, arg, {}, source)) {
      return refusal;
    }
  }
  return nullptr;
}

Matcher::Outcome Matcher::option_value(Option option, std::size_t& index,
                                       std::optional<std::size_t> inline_at) {
  const Arg& arg = *option.arg;
  Matches& level = *option.level;
  if (!arg.takes_value()) {
    return store(level, arg, {}, {static_cast<std::uint32_t>(index), 0});
  }
  const std::string_view word = words_[index];
  if (inline_at) {
    return store(level, arg, word.substr(*inline_at),
                 {static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(*inline_at)});
  }
  // An option with a bare value does not look at the next word, so that word stays free to be a
  // subcommand or positional.
  if (arg.has_bare_value) {
    return store_bare(option, {static_cast<std::uint32_t>(index), 0});
  }
  const bool has_next = index + 1 < words_.size();
  if (!has_next) {
    if (open_end_ != nullptr) {
      // The option still waits for its value, so store() will not run; a forbidden repetition has
      // to be caught here.
      if (level.slots_[level.command().index_of(arg)].state != Slot::State::Absent &&
          !arg.repeats()) {
        return refuse(failures::repeated_argument(arg));
      }
      // In an open reading a missing last value is not an error: the argument is noted as waiting,
      // and the loop ends because no word is left.
      open_end_->awaiting_value = &arg;
      return nullptr;
    }
    return refuse(failures::missing_value(arg, word, std::nullopt, std::nullopt));
  }
  if (looks_like_option(words_[index + 1])) {
    const std::string_view next = words_[index + 1];
    // Tells a forgotten value, where a real option follows, from a value that merely begins with
    // '-'.
    if (gives_option_of(command(), next)) {
      return refuse(failures::missing_value_before_option(arg, next));
    }
    return refuse(failures::missing_value(arg, word, next, refusal_of(arg, next)));
  }
  ++index;
  return store(level, arg, words_[index], {static_cast<std::uint32_t>(index), 0});
}

// The first time an argument is given: what follows is the same for every kind of one value or
// none, and it is the first value of one that repeats.
Matcher::Outcome Matcher::store(Matches& level, const Arg& arg, std::string_view value,
                                ValueSource source) {
  Slot& slot = level.slots_[level.command().index_of(arg)];
  // The slot holds the first value; later ones take another path and leave it in place.
  if (slot.state != Slot::State::Absent) {
    return store_again(level, arg, value, source);
  }
  // A type without a check accepts any value. The check also writes the converted number to the
  // slot.
  if (arg.type->check != nullptr && arg.kind != ArgKind::Flag) {
    if (auto rejection = arg.type->check(value, slot.number)) {
      return refuse(failures::invalid_value(arg, value, *rejection, words_.is_from_utf16()));
    }
  }
  slot.text = value;
  slot.source = source;
  slot.state = Slot::State::Given;
  ++level.given_count_;
  return nullptr;
}

// A later time: counted, or its value linked after those before, where the argument repeats.
Matcher::Outcome Matcher::store_again(Matches& level, const Arg& arg, std::string_view value,
                                      ValueSource source) {
  if (!arg.repeats()) {
    return refuse(failures::repeated_argument(arg));
  }
  const auto index = static_cast<std::uint32_t>(level.command().index_of(arg));
  if (arg.kind != ArgKind::Counted) {
    std::uint64_t converted = 0;
    if (arg.type->check != nullptr) {
      if (auto rejection = arg.type->check(value, converted)) {
        return refuse(failures::invalid_value(arg, value, *rejection, words_.is_from_utf16()));
      }
    }
    auto* link = arena_.make<ValueLink>(ValueLink{{value, converted, source}, nullptr, index});
    // The links form a ring, with `last_value_` at the newest and its `next` at the oldest. A
    // first link points to itself; adding B after A gives B to A and A to B, so appending needs no
    // walk. One ring serves all arguments of the level, told apart by `index`.
    link->next = level.last_value_ == nullptr ? link : level.last_value_->next;
    if (level.last_value_ != nullptr) {
      level.last_value_->next = link;
    }
    level.last_value_ = link;
  }
  // store() does not touch the count, so it grows only with the repetitions after the first.
  ++level.slots_[index].count;
  return nullptr;
}

// An option whose value is optional, given bare: it takes its declared bare value.
Matcher::Outcome Matcher::store_bare(Option option, ValueSource source) {
  const Arg& arg = *option.arg;
  // Goes through the ordinary store, so the declared bare value is checked and repetition is
  // handled as for a typed value.
  if (auto refusal = store(*option.level, arg, arg.bare_value, source)) {
    return refusal;
  }
  option.level->slots_[option.level->command().index_of(arg)].bare = true;
  // Remembered for refuse_word(), which compares this position with that of a refused word.
  bare_given_ = &arg;
  bare_given_at_ = source.word;
  return nullptr;
}

Matcher::Option Matcher::global_option(std::string_view long_name, char letter) const {
  // Searches from the nearest parent outward, so an inner global option hides an outer one of the
  // same name.
  for (const Command* above = command().parent(); above != nullptr; above = above->parent()) {
    for (const Arg& arg : above->args()) {
      // An empty long name selects the search by letter, and letter 0 then matches nothing;
      // otherwise arguments without a short name could match.
      const bool spelt =
          long_name.empty() ? letter != 0 && arg.short_name == letter : arg.long_name == long_name;
      if (!arg.global || !spelt) {
        continue;
      }
      // Finds the level that belongs to `above`. The walk has no null test: it relies on each
      // ancestor having been opened between the top level and the current one.
      Matches* level = top_;
      while (&level->command() != above) {
        level = level->sub_;
      }
      return {&arg, level};
    }
  }
  return {};
}

const Refusal* Matcher::read_open(const Command& root, bool stop_at_help, OpenEnd& end) {
  // Clears what an earlier reading left in `end` and must precede read(), which consults and fills
  // it.
  end = OpenEnd{.stop_at_help = stop_at_help};
  open_end_ = &end;
  Matches* top = open_level(root);
  Outcome refusal = read();
  if (refusal == nullptr) {
    refusal = MatchValidation(words_, options_, arena_, refusal_).check<true>(*top);
  }
  // Filled in even after a refusal, so the caller can see how far the reading got.
  end.level = level_;
  end.positional = positional_;
  // True only once the trailing list has received a word, not while it is merely next in line.
  end.in_list = positional_ != nullptr && positional_->kind == ArgKind::TrailingList &&
                level_->slots_[command().index_of(*positional_)].state == Slot::State::Given;
  end.options_ended = options_ended_;
  return refusal;
}

Result<Matches*> match(const Command& root, const WordList& words, Arena& arena,
                       const RenderOptions& options) {
  return Matcher(words, arena, MatchOptions{.render = options}).run(root);
}

Result<Matches*> match(const Command& root, const WordList& words, Arena& arena,
                       const MatchOptions& options) {
  // The matcher is a temporary, which is fine because the levels live in the arena and a refused
  // failure is moved out.
  return Matcher(words, arena, options).run(root);
}

}  // namespace vesk::cmdline
