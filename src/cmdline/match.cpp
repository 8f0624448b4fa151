/*
 * Reads the words of a command line into a chain of Matches levels, one for the root command and
 * one for each subcommand word. Matcher::run makes a single forward pass in which a word is read
 * against the deepest level opened so far, and values land in that level's slots, one per declared
 * argument. After the pass, finish() walks from the top down, fills in defaults and checks
 * required arguments, conflicts and groups. The first failure ends the match, and requests for
 * help or the version take the same way out. Callers then take values from the levels, and a taken
 * slot yields nothing a second time.
 */
#include "vesk/cmdline/match.hpp"

#include <cassert>
#include <string>

#include "vesk/cmdline/help.hpp"
#include "cmdline/text.hpp"

namespace vesk::cmdline {
namespace {

// The first positional of `args` at or after `from`, or nothing.
const Arg* next_positional(std::span<const Arg> args, std::size_t from) {
  // The scan follows declaration order, so positionals are filled in the order in which the
  // command declares them.
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i].is_positional()) {
      return &args[i];
    }
  }
  return nullptr;
}

// A lone "-" is an ordinary word, while "--", "-x" and also "-5" count as options. A
// negative-looking value therefore has to be attached to its option or come after "--".
bool looks_like_option(std::string_view word) {
  return word.size() > 1 && word.front() == '-';
}

// The closest of `candidates` to `word`, if it is close enough to be a likely typo.
template <class Candidates>
std::string_view closest(std::string_view word, const Candidates& for_each_candidate) {
  // An empty `best` means that nothing was close enough. The view returned points at the
  // candidate's own characters, so candidates must outlive the call.
  std::string_view best;
  std::size_t best_distance = 0;
  for_each_candidate([&](std::string_view candidate) {
    const std::size_t shorter = std::min(word.size(), candidate.size());
    const std::size_t longer = std::max(word.size(), candidate.size());
    if (longer - shorter > 2) {
      return;  // more than two edits apart whatever the letters
    }
    const std::size_t distance = text::edit_distance(word, candidate, 2);
    // The distance may be at most a third of the longer word: one edit needs three letters, two
    // edits need six. A tie keeps the candidate offered first, because only a smaller distance
    // replaces it.
    if (distance <= 2 && distance * 3 <= longer && (best.empty() || distance < best_distance)) {
      best = candidate;
      best_distance = distance;
    }
  });
  return best;
}

std::string quoted(std::string_view word) {
  std::string out = "'";
  text::append_display_word(out, word);
  out += '\'';
  return out;
}

}  // namespace

// The state of one run: the level being filled, the positional waiting for a word, and whether
// "--" was seen. Nothing resets these fields, so a matcher serves a single run; a second one would
// hang its root below the last level of the first.
class Matcher {
 public:
  Matcher(const WordList& words, Arena& arena) : words_(words), arena_(arena) {}

  Result<Matches*> run(const Command& root);

 private:
  Matches* open_level(const Command& command);
  std::optional<Failure> long_option(std::string_view word, std::size_t& index);
  std::optional<Failure> short_options(std::string_view word, std::size_t& index);
  // `inline_at` is the offset in the current word at which an attached value starts. Without it
  // the value comes from the following word, and `index` is moved on to that word.
  std::optional<Failure> option_value(const Arg& arg, std::size_t& index,
                                      std::optional<std::size_t> inline_at);
  std::optional<Failure> store(const Arg& arg, std::string_view value, ValueSource source);
  // `number` is an output for the two unsigned types; the other types leave it as it was.
  std::optional<Failure> check_value(const Arg& arg, std::string_view value,
                                     std::uint64_t& number) const;
  std::string version_answer() const {
    return std::string(command().word()) + ' ' + std::string(command().version_text());
  }
  std::optional<Failure> finish(Matches& top);
  std::optional<Failure> check_level(Matches& level);
  Failure help_subcommand(const Command& from, std::size_t index) const;

  // The command whose words are being read: that of the deepest level so far.
  const Command& command() const { return level_->command(); }

  // Renders against the current level's command, so `level_` must already point at the level the
  // failure is about.
  Failure fail(ErrorKind kind, std::string message, std::string_view tip = {}) const {
    Failure failure(kind, std::move(message));
    render_failure(failure, command(), tip);
    return failure;
  }
  Failure unexpected_flag_value(std::string_view value, std::string_view flag) const {
    return fail(ErrorKind::UnexpectedFlagValue, "unexpected value " + quoted(value) + " for '" +
                                                    std::string(flag) +
                                                    "' found; no more were expected");
  }
  Failure unknown_option(std::string_view word, std::string_view shown) const;
  std::string subcommand_tip(const Command& command, std::string_view word) const;

  const WordList& words_;
  Arena& arena_;
  // Null until run() opens the root, so command() and all that relies on it may be called only
  // after that.
  Matches* level_ = nullptr;
  // The next positional of the current level to receive a word, or null when none is left.
  const Arg* positional_ = nullptr;
  // Set by "--" and kept when a subcommand opens a new level, so later words are not read as
  // options there either.
  bool options_ended_ = false;
};

// Slots are laid out in the order of the command's arguments and found through index_of(). The new
// level is linked below the current one and replaces it, so options after a subcommand word are
// looked up in the subcommand alone.
Matches* Matcher::open_level(const Command& command) {
  auto* level =
      arena_.make<Matches>(command, words_, arena_.make_array<Slot>(command.args().size()));
  if (level_ != nullptr) {
    level_->sub_ = level;
  }
  level_ = level;
  positional_ = next_positional(command.args(), 0);
  return level;
}

Result<Matches*> Matcher::run(const Command& root) {
  Matches* top = open_level(root);
  const std::size_t count = words_.size();
  // Word 0, by convention the name of the program, is not read. With no words beyond it the loop
  // is skipped and validation alone decides the outcome.
  for (std::size_t index = 1; index < count; ++index) {
    const std::string_view word = words_[index];
    if (!options_ended_ && looks_like_option(word)) {
      if (word == "--") {
        options_ended_ = true;
        continue;
      }
      // Reading word[1] is within bounds because looks_like_option() requires two characters. Both
      // functions take `index` by reference, since an option may use up the next word as its
      // value.
      auto failure = word[1] == '-' ? long_option(word, index) : short_options(word, index);
      if (failure) {
        return std::move(*failure);
      }
      continue;
    }
    // In a command with subcommands a word that is not an option has to name one of them; it is
    // not offered to the positionals.
    if (command().has_subcommands()) {
      const Command* sub = command().find_subcommand(word);
      // Tested after the lookup, so a command that declares its own "help" subcommand gets that
      // one instead.
      if (sub == nullptr && word == "help") {
        return help_subcommand(command(), index + 1);
      }
      if (sub == nullptr) {
        return fail(ErrorKind::InvalidSubcommand, "unrecognized subcommand " + quoted(word),
                    subcommand_tip(command(), word));
      }
      open_level(*sub);
      continue;
    }
    if (positional_ == nullptr) {
      return fail(ErrorKind::UnknownArgument, "unexpected argument " + quoted(word) + " found");
    }
    // A trailing list takes the current word and all that follow, including those that begin with
    // '-'. For "tool a -x b" with such a list, the loop stops at index 1 with a count of 3.
    if (positional_->kind == ArgKind::TrailingList) {
      std::string_view invalid;
      const bool valid = positional_->type != ValueType::Text ||
                         words_.each(index, count - index, [&invalid](std::string_view item) {
                           // Recorded before the test, so that when the walk stops at a word that
                           // fails, the message can name it.
                           invalid = item;
                           return text::is_ascii(item) || text::is_valid_utf8(item);
                         });
      if (!valid) {
        return fail(ErrorKind::InvalidUtf8, "invalid UTF-8 in " + quoted(invalid) + " for '" +
                                                display_name(*positional_) + "'");
      }
      // The slot keeps just the first index and the count; take_all_texts() later turns them back
      // into a range over the same words.
      Slot& slot = level_->slots_[command().index_of(*positional_)];
      slot.source = {static_cast<std::uint32_t>(index), 0};
      slot.count = static_cast<std::uint32_t>(count - index);
      slot.state = Slot::State::Given;
      ++level_->given_count_;
      break;
    }
    const Arg& arg = *positional_;
    // Moves on to the positional declared after `arg`, which is held by its own reference since
    // `positional_` changes here.
    positional_ = next_positional(command().args(), command().index_of(arg) + 1);
    if (auto failure = store(arg, word, {static_cast<std::uint32_t>(index), 0})) {
      return std::move(*failure);
    }
  }
  // Validation starts from the top level, not the deepest, so a problem in an outer command is
  // reported before one in its subcommand.
  if (auto failure = finish(*top)) {
    return std::move(*failure);
  }
  return top;
}

std::optional<Failure> Matcher::long_option(std::string_view word, std::size_t& index) {
  const std::string_view body = word.substr(2);
  const std::size_t equals = body.find('=');
  // Without '=' the position is npos, and substr then yields the whole body as the name.
  const std::string_view name = body.substr(0, equals);
  for (const Arg& arg : command().args()) {
    // Arguments without a long name hold an empty one. The second test keeps "--=x", whose name is
    // empty too, from matching them.
    if (arg.long_name != name || arg.long_name.empty()) {
      continue;
    }
    if (arg.kind == ArgKind::Flag && equals != std::string_view::npos) {
      return unexpected_flag_value(body.substr(equals + 1), display_name(arg));
    }
    // The offset counts from the start of the word: in "--out=a" the '=' is at 3 in the body, so
    // the value starts at 2 + 3 + 1 = 6.
    return option_value(
        arg, index,
        equals == std::string_view::npos ? std::nullopt : std::optional(2 + equals + 1));
  }
  // The option as typed but without its value, so "--colr=x" is reported as "--colr".
  const std::string_view typed = word.substr(0, 2 + name.size());
  const bool help = name == "help";
  // Reached only when no declared option has this name, so a command can replace either built-in.
  // The version option exists only where there is a version text.
  if (help || (name == "version" && !command().version_text().empty())) {
    if (equals != std::string_view::npos) {
      return unexpected_flag_value(body.substr(equals + 1), typed);
    }
    return help ? informational_failure(ErrorKind::HelpRequested, render_help(command()))
                : informational_failure(ErrorKind::VersionRequested, version_answer());
  }
  return unknown_option(word, typed);
}

// Letters are read one by one until an option that takes a value claims the rest of the word. In
// "-vofile", with `v` a flag, `v` is stored from offset 1 and `o` receives "file" from offset 3.
std::optional<Failure> Matcher::short_options(std::string_view word, std::size_t& index) {
  for (std::size_t at = 1; at < word.size(); ++at) {
    const char letter = word[at];
    const Arg* found = nullptr;
    for (const Arg& arg : command().args()) {
      if (arg.short_name == letter) {
        found = &arg;
        break;
      }
    }
    if (found == nullptr) {
      const bool help = letter == 'h';
      if (help || (letter == 'V' && !command().version_text().empty())) {
        if (at + 1 < word.size() && word[at + 1] == '=') {
          return unexpected_flag_value(word.substr(at + 2), std::string{'-', letter});
        }
        return help ? informational_failure(ErrorKind::HelpRequested, render_help(command()))
                    : informational_failure(ErrorKind::VersionRequested, version_answer());
      }
      // A byte of 0x80 or above is not a complete ASCII character and could not be shown alone, so
      // the whole word is shown instead.
      const bool ascii = static_cast<unsigned char>(letter) < 0x80;
      return unknown_option(word, ascii ? std::string{'-', letter} : std::string(word));
    }
    if (found->kind != ArgKind::Flag) {
      // An '=' right after the letter is skipped: "-o=file" and "-ofile" give the same value. For
      // "-o=" the offset equals the word's length, which substr accepts, and the value is empty.
      const bool rest = at + 1 < word.size();
      const bool equals = rest && word[at + 1] == '=';
      return option_value(*found, index,
                          rest ? std::optional(at + 1 + (equals ? 1 : 0)) : std::nullopt);
    }
    if (at + 1 < word.size() && word[at + 1] == '=') {
      return unexpected_flag_value(word.substr(at + 2), display_name(*found));
    }
    if (auto failure = store(*found, {},
                             {static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(at)})) {
      return failure;
    }
  }
  return std::nullopt;
}

std::optional<Failure> Matcher::option_value(const Arg& arg, std::size_t& index,
                                             std::optional<std::size_t> inline_at) {
  // Long flags arrive here; short ones are stored directly by short_options().
  if (arg.kind == ArgKind::Flag) {
    return store(arg, {}, {static_cast<std::uint32_t>(index), 0});
  }
  const std::string_view word = words_[index];
  if (inline_at) {
    return store(arg, word.substr(*inline_at),
                 {static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(*inline_at)});
  }
  const bool has_next = index + 1 < words_.size();
  // A following word that looks like an option is not taken as the value. The tip then shows the
  // form with '=', which both long and short options accept.
  if (!has_next || looks_like_option(words_[index + 1])) {
    std::string message =
        "a value is required for '" + display_name(arg) + "' but none was supplied";
    std::string tip;
    if (has_next) {
      tip =
          "to pass " + quoted(words_[index + 1]) + " as the value, use '" + std::string(word) + "=";
      text::append_display_word(tip, words_[index + 1]);
      tip += '\'';
    }
    return fail(ErrorKind::MissingValue, std::move(message), tip);
  }
  // Moves the caller's index as well, so the loop in run() continues after the value instead of
  // reading it again.
  ++index;
  return store(arg, words_[index], {static_cast<std::uint32_t>(index), 0});
}

std::optional<Failure> Matcher::store(const Arg& arg, std::string_view value, ValueSource source) {
  Slot& slot = level_->slots_[command().index_of(arg)];
  // Each argument may be given once per level, flags included.
  if (slot.state != Slot::State::Absent) {
    return fail(ErrorKind::RepeatedArgument,
                "the argument '" + display_name(arg) + "' cannot be used multiple times");
  }
  // Checked before text, source and state are written, so a refused value does not mark the
  // argument as given.
  if (auto failure = check_value(arg, value, slot.number)) {
    return failure;
  }
  slot.text = value;
  slot.source = source;
  slot.state = Slot::State::Given;
  // Counts what was typed, not defaults; check_level() uses it to tell an empty level.
  ++level_->given_count_;
  return std::nullopt;
}

// Used for typed values and, in check_level(), for default texts, which therefore have to satisfy
// the same rules.
std::optional<Failure> Matcher::check_value(const Arg& arg, std::string_view value,
                                            std::uint64_t& number) const {
  const auto invalid = [&](std::string_view reason) {
    return fail(ErrorKind::ValueValidation, "invalid value " + quoted(value) + " for '" +
                                                display_name(arg) + "': " + std::string(reason));
  };
  switch (arg.type) {
    case ValueType::Flag:
      return std::nullopt;
    case ValueType::Text:
      if (!text::is_valid_utf8(value)) {
        return fail(ErrorKind::InvalidUtf8,
                    "invalid UTF-8 in " + quoted(value) + " for '" + display_name(arg) + "'");
      }
      return std::nullopt;
    case ValueType::Path:
      // Emptiness is the one thing checked for a path. Its bytes need not be valid UTF-8, unlike
      // those of a text value.
      if (value.empty()) {
        return fail(ErrorKind::InvalidValue,
                    "invalid value '' for '" + display_name(arg) + "': a path cannot be empty");
      }
      return std::nullopt;
    case ValueType::Unsigned64:
    case ValueType::Unsigned32: {
      // Both widths share one set of cases and differ in the parser called and the wording of the
      // limits.
      const bool wide = arg.type == ValueType::Unsigned64;
      switch (wide ? text::parse_unsigned64(value, number)
                   : text::parse_unsigned32(value, number)) {
        case text::NumberProblem::None:
          return std::nullopt;
        case text::NumberProblem::Empty:
          return invalid("a number is required");
        case text::NumberProblem::NotANumber:
          return invalid(wide ? "expected an unsigned whole number (digits 0-9)"
                              : "expected a whole number (digits 0-9)");
        case text::NumberProblem::TooLarge:
          return invalid(wide ? "the number must be at most 18446744073709551615"
                              : "the number must be between 0 and 4294967295");
      }
    }
  }
  // Each case above returns for the values it lists; this covers a value outside the enumerators.
  return std::nullopt;
}

// `shown` is the part quoted as the mistake, while `word` is the full word, needed for the tip
// that repeats it after "--".
Failure Matcher::unknown_option(std::string_view word, std::string_view shown) const {
  std::string tip;
  // Spelling suggestions need "--" and at least one more character; a single letter gives too
  // little to compare.
  if (shown.size() > 2 && shown[1] == '-') {
    const std::string_view name = shown.substr(2);
    const std::string_view similar = closest(name, [&](auto&& consider) {
      for (const Arg& arg : command().args()) {
        if (!arg.long_name.empty()) {
          consider(arg.long_name);
        }
      }
      consider("help");
      if (!command().version_text().empty()) {
        consider("version");
      }
    });
    if (!similar.empty()) {
      tip = "a similar argument exists: '--" + std::string(similar) + "'";
    }
  }
  // Passing the word after "--" helps only if a positional is still waiting for one, so this tip
  // is left out otherwise.
  if (tip.empty() && positional_ != nullptr) {
    tip = "to pass " + quoted(word) + " as a value, use '-- ";
    text::append_display_word(tip, word);
    tip += '\'';
  }
  return fail(ErrorKind::UnknownArgument, "unexpected argument " + quoted(shown) + " found", tip);
}

std::string Matcher::subcommand_tip(const Command& command, std::string_view word) const {
  const std::string_view similar = closest(word, [&](auto&& consider) {
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      // Hidden subcommands are kept out of suggestions.
      if (!sub->is_hidden()) {
        consider(sub->word());
      }
    }
    // Reached through `help WORD...`, the command may have no subcommands and so no `help`.
    if (command.has_subcommands()) {
      consider("help");
    }
  });
  if (similar.empty()) {
    return {};
  }
  return "a similar subcommand exists: '" + std::string(similar) + "'";
}

// Walks down the command tree without opening levels: for "help remote add" the target goes from
// the starting command to `remote`, then to `add`. With no words after "help" it stays where it
// started.
Failure Matcher::help_subcommand(const Command& from, std::size_t index) const {
  const Command* target = &from;
  for (; index < words_.size(); ++index) {
    const std::string_view word = words_[index];
    if (word == "-h" || word == "--help") {
      // Asking `help` itself for help, or for the help of the command named so far.
      return informational_failure(ErrorKind::HelpRequested, target == &from
                                                                 ? render_help_of_help(from)
                                                                 : render_help(*target));
    }
    const Command* sub = target->find_subcommand(word);
    if (sub == nullptr) {
      // A final "help" asks about the help command of the target reached. Anywhere else the word
      // is treated as an unknown subcommand.
      if (word == "help" && index + 1 == words_.size() && target->has_subcommands()) {
        return informational_failure(ErrorKind::HelpRequested, render_help_of_help(*target));
      }
      // Built by hand instead of through fail(), which would render against the current level;
      // here the message belongs to the target reached by the walk.
      Failure failure(ErrorKind::InvalidSubcommand, "unrecognized subcommand " + quoted(word));
      render_failure(failure, *target, subcommand_tip(*target, word));
      return failure;
    }
    target = sub;
  }
  return informational_failure(ErrorKind::HelpRequested, render_help(*target));
}

std::optional<Failure> Matcher::finish(Matches& top) {
  for (Matches* level = &top; level != nullptr; level = level->sub_) {
    // Moved along with the walk because fail() and check_value() render against this level's
    // command.
    level_ = level;
    if (auto failure = check_level(*level)) {
      return failure;
    }
  }
  return std::nullopt;
}

std::optional<Failure> Matcher::check_level(Matches& level) {
  const Command& command = *level.command_;
  // Comes before the check for required arguments, so an entirely empty level gets help instead of
  // a list of what is missing.
  if (command.shows_help_on_empty() && level.sub_ == nullptr && level.given_count_ == 0) {
    return informational_failure(ErrorKind::HelpOnMissingInput, render_help(command));
  }
  const auto slot_of = [&](const Arg& arg) -> Slot& { return level.slots_[command.index_of(arg)]; };
  const auto given = [&](const Arg* arg) {
    return arg != nullptr && slot_of(*arg).state == Slot::State::Given;
  };
  std::string missing;
  for (const Arg& arg : command.args()) {
    Slot& slot = slot_of(arg);
    if (slot.state != Slot::State::Absent) {
      continue;
    }
    // A default takes precedence over `required`: an argument that has one is not reported as
    // missing.
    if (arg.has_default) {
      if (auto failure = check_value(arg, arg.default_text, slot.number)) {
        return failure;
      }
      slot.text = arg.default_text;
      slot.state = Slot::State::Defaulted;
    } else if (arg.required) {
      // Names are gathered first so that one message lists all missing arguments of the level.
      missing += "\n  ";
      missing += display_name(arg);
    }
  }
  if (!missing.empty()) {
    return fail(ErrorKind::MissingRequiredArgument,
                "the following required arguments were not provided:" + missing);
  }
  for (const Arg& arg : command.args()) {
    // Defaulted slots do not count as given, so a default cannot cause a conflict.
    if (!given(&arg)) {
      continue;
    }
    for (const std::string_view other_id : arg.conflicts) {
      const Arg* other = command.find_arg(other_id);
      if (!given(other)) {
        continue;
      }
      // Orders the pair by position on the command line, so the message blames the one typed
      // later. For two letters of the same word the indexes are equal, and the declaring argument
      // counts as the earlier.
      const bool other_first = slot_of(*other).source.word < slot_of(arg).source.word;
      const Arg& later = other_first ? arg : *other;
      const Arg& earlier = other_first ? *other : arg;
      return fail(ErrorKind::ArgumentConflict, "the argument '" + display_name(later) +
                                                   "' cannot be used with '" +
                                                   display_name(earlier) + "'");
    }
  }
  for (const Group& group : command.groups()) {
    if (!group.exclusive && !group.required) {
      continue;
    }
    const Arg* first_given = nullptr;
    for (const std::string_view member : group.members) {
      const Arg* arg = command.find_arg(member);
      if (!given(arg)) {
        continue;
      }
      if (first_given != nullptr && group.exclusive) {
        return fail(ErrorKind::ArgumentConflict, "the argument '" + display_name(*arg) +
                                                     "' cannot be used with '" +
                                                     display_name(*first_given) + "'");
      }
      // In a group that is not exclusive this moves on to the last member given; after the loop
      // only whether it is null matters.
      first_given = arg;
    }
    if (first_given == nullptr && group.required) {
      std::string names;
      for (const std::string_view member : group.members) {
        if (const Arg* arg = command.find_arg(member)) {
          names += "\n  ";
          names += display_name(*arg);
        }
      }
      return fail(ErrorKind::MissingRequiredArgument,
                  "one of the following arguments must be provided:" + names);
    }
  }
  // Tested last, so problems with the level's own arguments are reported before a missing
  // subcommand.
  if (command.is_subcommand_required() && level.sub_ == nullptr) {
    return fail(ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
  }
  return std::nullopt;
}

// The levels live in the arena and refer to `words`, so both must outlive the result, though the
// matcher itself does not.
Result<Matches*> match(const Command& root, const WordList& words, Arena& arena) {
  return Matcher(words, arena).run(root);
}

std::optional<std::string_view> Matches::subcommand_word() const {
  if (sub_ == nullptr || sub_taken_) {
    return std::nullopt;
  }
  return sub_->command_->word();
}

Matches* Matches::take_subcommand() {
  if (sub_ == nullptr || sub_taken_) {
    return nullptr;
  }
  sub_taken_ = true;
  return sub_;
}

// Finds the slot without marking it; the callers do that once they know what the slot holds. Null
// means an unknown id or a value already taken, while an argument that was not given still yields
// its slot.
Slot* Matches::take(std::string_view id, ValueType type, bool list) {
  const Arg* arg = command_->find_arg(id);
  if (arg == nullptr) {
    return nullptr;
  }
  // Asking under another type is a fault of the definitions, never of the input.
  assert(arg->type == type && (arg->kind == ArgKind::TrailingList) == list);
  (void)type;
  (void)list;
  Slot& slot = slots_[command_->index_of(*arg)];
  if (slot.state == Slot::State::Taken) {
    return nullptr;
  }
  return &slot;
}

namespace {

// Null, absent and taken slots are all turned away here, so callers may dereference the slot after
// a true result.
bool holds_value(const Slot* slot) {
  return slot != nullptr &&
         (slot->state == Slot::State::Given || slot->state == Slot::State::Defaulted);
}

}  // namespace

std::optional<std::string_view> Matches::take_text(std::string_view id) {
  Slot* slot = take(id, ValueType::Text, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->text;
}

// An absent flag answers false and is marked as taken too. Nothing is returned only for an unknown
// id or a second request.
std::optional<bool> Matches::take_flag(std::string_view id) {
  Slot* slot = take(id, ValueType::Flag, false);
  if (slot == nullptr) {
    return std::nullopt;
  }
  const bool given = slot->state == Slot::State::Given;
  slot->state = Slot::State::Taken;
  return given;
}

std::optional<std::uint64_t> Matches::take_unsigned64(std::string_view id) {
  Slot* slot = take(id, ValueType::Unsigned64, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->number;
}

std::optional<std::uint32_t> Matches::take_unsigned32(std::string_view id) {
  Slot* slot = take(id, ValueType::Unsigned32, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  // The cast loses nothing, as check_value() parsed the number with the 32-bit limit.
  return static_cast<std::uint32_t>(slot->number);
}

std::optional<PathValue> Matches::take_path(std::string_view id) {
  Slot* slot = take(id, ValueType::Path, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  PathValue value{slot->text, std::nullopt};
  // A default was not typed, so it has no source word to point at.
  if (slot->state == Slot::State::Given) {
    value.source = slot->source;
  }
  slot->state = Slot::State::Taken;
  return value;
}

std::optional<WordRange> Matches::take_all_texts(std::string_view id) {
  Slot* slot = take(id, ValueType::Text, true);
  // Only a typed list will do: a default has text but no range of words to return.
  if (slot == nullptr || slot->state != Slot::State::Given) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return WordRange(words_, slot->source.word, slot->count);
}

}  // namespace vesk::cmdline
