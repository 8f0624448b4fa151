#pragma once

#include "vesk/export.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/help/help.hpp"

// Every failure the engine or a grammar's extraction reports, one named constructor each: all
// the wording a user reads when a command line is refused lives in failures.cpp. Words the user
// typed are quoted with what could drive a terminal escaped.
namespace vesk::cmdline::failures {

// --- the matcher's

// `similar`: a visible subcommand the word is probably a typo of, or empty.
VESK_API Failure unrecognized_subcommand(std::string_view word, std::string_view similar);
// A word taken for a subcommand of `command`, which has none (`help send target`).
VESK_API Failure subcommand_of_command_without_any(std::string_view word, const Command& command);
// A subcommand word that is the name of an option of the command, `option` with its dashes.
VESK_API Failure option_name_as_subcommand(std::string_view word, std::string_view option);
VESK_API Failure unexpected_argument(std::string_view word);
// `refused`, a word refused right after `option_word` gave `option` bare, with the tip to give
// the option that word as its value: `--color never` is `--color` and a word of its own.
VESK_API Failure value_after_bare_option(Failure refused, const Arg& option,
                                         std::string_view option_word, std::string_view word);
// `shown`: the option as typed, cut before any `=value`. `similar`: the option, with its dashes,
// that the word is probably a typo of, or empty. `open_positional`: the positional that could
// still take the word, or null; `refusal`: why its type refuses the word, if it does.
VESK_API Failure unknown_option(std::string_view word, std::string_view shown,
                                std::string_view similar, const Arg* open_positional,
                                const std::optional<Rejection>& refusal);
// An option of `owner`, a subcommand named later on the line, given before it. `shown`: the
// option as typed, cut before any `=value`.
VESK_API Failure option_before_its_subcommand(std::string_view shown, const Command& owner);
// An option of `owner`, a command named earlier on the line, given after one of its
// subcommands. `shown`: the option as typed, cut before any `=value`.
VESK_API Failure option_after_its_command(std::string_view shown, const Command& owner);
// A long option typed with one dash. `typed`: the word as typed, cut before any `=value`;
// `option`: the long option it names, with its two dashes.
VESK_API Failure long_option_with_one_dash(std::string_view typed, std::string_view option);
VESK_API Failure unexpected_flag_value(std::string_view value, std::string_view flag);
// `option_word`: the option as typed; `next`: the word after it, which looks like an option;
// `refusal`: why the option's type refuses that word, if it does.
VESK_API Failure missing_value(const Arg& arg, std::string_view option_word,
                               std::optional<std::string_view> next,
                               const std::optional<Rejection>& refusal);
// `next`: the word after the option, itself an option of the command: the value was left out.
VESK_API Failure missing_value_before_option(const Arg& arg, std::string_view next);
VESK_API Failure repeated_argument(const Arg& arg);
// `from_utf16`: the words were converted from UTF-16, so invalid UTF-8 means a lone surrogate.
VESK_API Failure invalid_value(const Arg& arg, std::string_view word, const Rejection& rejection,
                               bool from_utf16);
// The value of the environment variable `variable`, which stands in for `arg`, refused by the
// argument's type. `from_utf16`: the process's texts were converted from UTF-16.
VESK_API Failure invalid_environment_value(const Arg& arg, std::string_view variable,
                                           std::string_view value, const Rejection& rejection,
                                           bool from_utf16);
VESK_API Failure missing_required_arguments(std::span<const Arg* const> missing);
VESK_API Failure conflict(const Arg& later, const Arg& earlier);
VESK_API Failure one_of_required(std::span<const Arg* const> members);
VESK_API Failure subcommand_required();

// --- answers

VESK_API Failure help(const Command& command, const RenderOptions& options);
VESK_API Failure help_of_help(const Command& owner, const RenderOptions& options);
VESK_API Failure help_on_missing_input(const Command& command, const RenderOptions& options);
VESK_API Failure version(const Command& command);

// --- extraction of records from a match

// A field that must hold a value found none under its id.
VESK_API Failure missing_field(std::string_view id);
// The matched command word names none of the records of its level.
VESK_API Failure unrecognized_command_word(std::string_view word);
// A path value that names no path on this system, which takes paths as Unicode text.
VESK_API Failure path_not_unicode(std::string_view id);

// --- records back to words

// A word holds a NUL byte, where a process would receive it cut short.
VESK_API Failure word_with_nul(std::string_view word);

}  // namespace vesk::cmdline::failures

namespace vesk::cmdline {

// Gives an error its standard rendering for `command`: "error: " and the message, the tip if
// any, the usage line and a pointer to --help. A failure of a help or version kind
// (`is_informational`) is the answer it says it is: its message as given, ending in one newline,
// and the tip if any below it, neither wrapped nor framed as an error. Kind and message stay
// unchanged. A failure is rendered once: the engine's answers, and failures already rendered,
// are left as they are.
VESK_API void render_failure(Failure& failure, const Command& command,
                             const RenderOptions& options = {});

}  // namespace vesk::cmdline
