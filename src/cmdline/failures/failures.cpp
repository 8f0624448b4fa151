/*
 * Composes the failures that reading a command line can end in: each function chooses a kind,
 * words the message and, where there is something useful to propose, adds a tip. The helpers at
 * the top keep quoting, refusal reasons and lists of arguments alike across them. The functions
 * decide nothing about the input; callers pass in what they found, such as a similar name or the
 * reason a type refused a word, and get the finished Failure back.
 */
#include "vesk/cmdline/failures/failures.hpp"

#include "help/describe.hpp"
#include "reading/suggest.hpp"
#include "text/text.hpp"

namespace vesk::cmdline {

namespace {

// The word goes through append_display_word instead of being copied raw into the message.
std::string quoted(std::string_view word) {
  std::string out = "'";
  text::append_display_word(out, word);
  text::append(out, '\'');
  return out;
}

// A word that reads as a number below zero, which a person means as a value, not an option.
bool reads_as_negative_number(std::string_view word) {
  // Looks no further than the first digit: "-5" and "-5x" both pass, while "-", "-x" and "-.5" do
  // not.
  return word.size() > 1 && word[0] == '-' && word[1] >= '0' && word[1] <= '9';
}

// value_checks::text rejects invalid UTF-8 without giving a reason, so an empty reason is worded
// as that case.
std::string reason_of(const Rejection& rejection) {
  return std::string(rejection.reason.empty() ? "it is not valid UTF-8" : rejection.reason);
}

// Says why a word that reads as a negative number cannot be the value waited for (`value`, as
// the message names it): read as an option it is refused, and taken as a value it would be
// refused too.
std::string refused_value_note(std::string_view value, std::string_view word,
                               const std::optional<Rejection>& refusal) {
  // An empty result lets the caller append the note without a test of its own. For the word "-5"
  // the note begins " ('-5' cannot be " and ends with the type's reason.
  if (!refusal || !reads_as_negative_number(word)) {
    return {};
  }
  return text::concat({" (", quoted(word), " cannot be ", value, ": ", reason_of(*refusal), ")"});
}

// An option typed where the command it belongs to does not read it.
Failure option_of_another_command(std::string_view shown, const Command& owner) {
  // The message alone would suggest that the option does not exist; the tip names the full path of
  // the command that takes it.
  return Failure(
      ErrorKind::UnknownArgument, text::concat({"unexpected argument ", quoted(shown), " found"}),
      text::concat({quoted(shown), " is an option of '", command_path(owner, ' '), "'"}));
}

// For a word refused by a type that chooses among fixed words, the one it was plainly meant to
// be.
std::string similar_choice_tip(const Arg& arg, std::string_view word) {
  // Reads arg.type without a test, so the argument must have a type. No similar choice gives an
  // empty tip.
  const std::string_view similar = suggest::similar_choice(arg.type->choices, word);
  return similar.empty() ? std::string()
                         : text::concat({"a similar value exists: '", similar, "'"});
}

// The heading is taken by value and extended in place. Each argument gets a line of its own,
// indented by two spaces, in the order of the span.
std::string names_on_lines(std::string heading, std::span<const Arg* const> args) {
  for (const Arg* arg : args) {
    text::append(heading, "\n  ");
    text::append(heading, display_name(*arg));
  }
  return heading;
}

}  // namespace

namespace failures {

Failure unrecognized_subcommand(std::string_view word, std::string_view similar) {
  std::string tip;
  if (!similar.empty()) {
    tip = text::concat({"a similar subcommand exists: '", similar, "'"});
  }
  return Failure(ErrorKind::InvalidSubcommand,
                 text::concat({"unrecognized subcommand ", quoted(word)}), std::move(tip));
}

// The message itself names the command and says it has no subcommands, so there is no tip.
Failure subcommand_of_command_without_any(std::string_view word, const Command& command) {
  return Failure(ErrorKind::InvalidSubcommand,
                 text::concat({"unrecognized subcommand ", quoted(word), ": '",
                               command_path(command, ' '), "' has no subcommands"}));
}

// The kind stays InvalidSubcommand although the tip points to an option, because the word stood
// where a subcommand was read.
Failure option_name_as_subcommand(std::string_view word, std::string_view option) {
  return Failure(ErrorKind::InvalidSubcommand,
                 text::concat({"unrecognized subcommand ", quoted(word)}),
                 text::concat({"a similar argument exists: '", option, "'"}));
}

Failure unexpected_argument(std::string_view word) {
  return Failure(ErrorKind::UnknownArgument,
                 text::concat({"unexpected argument ", quoted(word), " found"}));
}

// Keeps the kind and message of the failure it is given and replaces its tip. For an option with
// the long name "level", typed as "-l" and followed by "3", the tip reads: to give '--level' the
// value '3', use '-l=3'.
Failure value_after_bare_option(Failure refused, const Arg& option, std::string_view option_word,
                                std::string_view word) {
  // The array has no terminating NUL, so its length of 2 is passed along. It is used only when
  // there is no long name.
  const char letter[] = {'-', option.short_name};
  const std::string name =
      option.long_name.empty() ? std::string(letter, 2) : text::concat({"--", option.long_name});
  std::string tip =
      text::concat({"to give '", name, "' the value ", quoted(word), ", use '", option_word, "="});
  // Appended directly, because the quote opened before option_word must close after the value;
  // quoted would add a second pair.
  text::append_display_word(tip, word);
  text::append(tip, '\'');
  return Failure(refused.kind(), refused.message(), std::move(tip));
}

// The message quotes shown, while the tip and the note about a refused value use word. A similar
// option takes precedence over the advice to pass the word as a value.
Failure unknown_option(std::string_view word, std::string_view shown, std::string_view similar,
                       const Arg* open_positional, const std::optional<Rejection>& refusal) {
  std::string message = text::concat({"unexpected argument ", quoted(shown), " found"});
  std::string tip;
  if (!similar.empty()) {
    tip = text::concat({"a similar argument exists: '", similar, "'"});
  } else if (open_positional != nullptr && !refusal) {
    // Offered only when a positional is open and its type did not refuse the word, as the advice
    // would otherwise lead to another failure. For "-x" it suggests '-- -x'.
    tip = text::concat({"to pass ", quoted(word), " as a value, use '-- "});
    text::append_display_word(tip, word);
    text::append(tip, '\'');
  }
  // Independent of the tip, so a message can carry this note and still propose a similar option.
  if (open_positional != nullptr) {
    message += refused_value_note(
        text::concat({"the value of '", display_name(*open_positional), "'"}), word, refusal);
  }
  return Failure(ErrorKind::UnknownArgument, std::move(message), std::move(tip));
}

// Shares its wording with option_after_its_command: whether the option came too early or too late,
// the tip names its owner.
Failure option_before_its_subcommand(std::string_view shown, const Command& owner) {
  return option_of_another_command(shown, owner);
}

Failure option_after_its_command(std::string_view shown, const Command& owner) {
  return option_of_another_command(shown, owner);
}

Failure long_option_with_one_dash(std::string_view typed, std::string_view option) {
  return Failure(ErrorKind::UnknownArgument,
                 text::concat({"unexpected argument ", quoted(typed), " found"}),
                 text::concat({"long options take two dashes: '", option, "'"}));
}

Failure unexpected_flag_value(std::string_view value, std::string_view flag) {
  return Failure(ErrorKind::UnexpectedFlagValue,
                 text::concat({"unexpected value ", quoted(value), " for '", flag,
                               "' found; no more were expected"}));
}

// There are three outcomes: a next word that reads as a negative number and is refused is
// explained in the message, an accepted next word brings a tip, and otherwise the message stands
// alone.
Failure missing_value(const Arg& arg, std::string_view option_word,
                      std::optional<std::string_view> next,
                      const std::optional<Rejection>& refusal) {
  if (next && refusal && reads_as_negative_number(*next)) {
    // A value was typed, and one the option's type refuses in any form: say that, not that none
    // was given.
    return Failure(ErrorKind::MissingValue,
                   text::concat({"a value is required for '", display_name(arg), "', but ",
                                 quoted(*next), " cannot be one: ", reason_of(*refusal)}));
  }
  std::string tip;
  // A refused word gets no tip, since attaching it with '=' would not make it acceptable. For the
  // option "--n" and the word "-x" the tip suggests '--n=-x'.
  if (next && !refusal) {
    tip = text::concat({"to pass ", quoted(*next), " as the value, use '", option_word, "="});
    text::append_display_word(tip, *next);
    text::append(tip, '\'');
  }
  return Failure(
      ErrorKind::MissingValue,
      text::concat({"a value is required for '", display_name(arg), "' but none was supplied"}),
      std::move(tip));
}

// Names the option that followed, so the reader sees where the value was expected. It offers no
// '=' form, as the next word is taken for an option and not for a value.
Failure missing_value_before_option(const Arg& arg, std::string_view next) {
  return Failure(ErrorKind::MissingValue,
                 text::concat({"a value is required for '", display_name(arg),
                               "' but none was supplied before the next option, ", quoted(next)}));
}

Failure repeated_argument(const Arg& arg) {
  return Failure(ErrorKind::RepeatedArgument, text::concat({"the argument '", display_name(arg),
                                                            "' cannot be used multiple times"}));
}

Failure invalid_value(const Arg& arg, std::string_view word, const Rejection& rejection,
                      bool from_utf16) {
  // Handled apart from other rejections because the reason may be empty here, and the general
  // message below would then end after its colon.
  if (rejection.kind == ErrorKind::InvalidUtf8) {
    std::string message =
        text::concat({"invalid UTF-8 in ", quoted(word), " for '", display_name(arg), "'"});
    if (from_utf16) {
      // The user typed UTF-16, never UTF-8: say what is wrong in their terms.
      message +=
          " (the word holds an unpaired UTF-16 surrogate, which has no UTF-8 "
          "form)";
    }
    return Failure(ErrorKind::InvalidUtf8, std::move(message));
  }
  // The rejection's own kind is passed on, so callers can still tell apart the kinds a type may
  // refuse with.
  return Failure(rejection.kind,
                 text::concat({"invalid value ", quoted(word), " for '", display_name(arg),
                               "': ", rejection.reason}),
                 similar_choice_tip(arg, word));
}

// Follows invalid_value but also names the variable, since the value did not come from the command
// line and the user would look for it there in vain.
Failure invalid_environment_value(const Arg& arg, std::string_view variable, std::string_view value,
                                  const Rejection& rejection, bool from_utf16) {
  const std::string from = text::concat({" from the environment variable ", variable});
  if (rejection.kind == ErrorKind::InvalidUtf8) {
    std::string message =
        text::concat({"invalid UTF-8 in ", quoted(value), " for '", display_name(arg), "'", from});
    if (from_utf16) {
      message += " (the value holds an unpaired UTF-16 surrogate, which has no UTF-8 form)";
    }
    return Failure(ErrorKind::InvalidUtf8, std::move(message));
  }
  return Failure(rejection.kind,
                 text::concat({"invalid value ", quoted(value), " for '", display_name(arg), "'",
                               from, ": ", rejection.reason}),
                 similar_choice_tip(arg, value));
}

// The arguments are listed in the message and not in the tip, so the message spans several lines.
Failure missing_required_arguments(std::span<const Arg* const> missing) {
  return Failure(ErrorKind::MissingRequiredArgument,
                 names_on_lines("the following required arguments were not provided:", missing));
}

// The order of the parameters shows in the text: the later argument is named first, as the one
// that cannot be used with the earlier.
Failure conflict(const Arg& later, const Arg& earlier) {
  return Failure(ErrorKind::ArgumentConflict,
                 text::concat({"the argument '", display_name(later), "' cannot be used with '",
                               display_name(earlier), "'"}));
}

// Has the same kind as missing_required_arguments, so only the heading tells that one of the
// listed members is enough.
Failure one_of_required(std::span<const Arg* const> members) {
  return Failure(ErrorKind::MissingRequiredArgument,
                 names_on_lines("one of the following arguments must be provided:", members));
}

Failure subcommand_required() {
  return Failure(ErrorKind::MissingSubcommand, "a subcommand is required but one was not provided");
}

// Has only an id to go by, not an Arg, so the argument appears under that id without dashes or
// brackets.
Failure missing_field(std::string_view id) {
  return Failure(ErrorKind::MissingRequiredArgument,
                 text::concat({"the following required argument was not provided: ", id}));
}

// Has the same kind as unrecognized_subcommand, but takes no similar word and so gives no tip.
Failure unrecognized_command_word(std::string_view word) {
  return Failure(ErrorKind::InvalidSubcommand,
                 text::concat({"the subcommand '", word, "' wasn't recognized"}));
}

Failure path_not_unicode(std::string_view id) {
  return Failure(ErrorKind::InvalidUtf8,
                 text::concat({"invalid UTF-8 in the path given for '", id,
                               "': a path on this system is Unicode text"}));
}

Failure word_with_nul(std::string_view word) {
  // The view carries its own length, so quoted also receives the part of the word after the NUL.
  return Failure(ErrorKind::InvalidValue,
                 text::concat({"the word ", quoted(word),
                               " holds a NUL byte, which a command line cannot carry: a process "
                               "would receive it cut short"}));
}

}  // namespace failures

}  // namespace vesk::cmdline
