#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "vesk/cmdline/builtin_words.hpp"
#include "vesk/cmdline/definition.hpp"

// What the engine tells of a command wherever it describes one (help, manual pages, completion
// scripts, declaration errors), worked out in one place so that they cannot disagree.
namespace vesk::cmdline {

// The words from the program down to `command`, joined by `separator`: "vesk live start".
void append_command_path(std::string& out, const Command& command, char separator);
std::string command_path(const Command& command, char separator);

// The name a value is shown under: its declared value name, or else its id.
std::string_view shown_value_name(const Arg& arg);

// Whether `command` declares an option (anything but a positional) of its own.
bool has_options(const Command& command);

// Whether two different arguments of `command` cannot be given together: a conflict declared on
// either side, or membership of one exclusive group.
bool excludes(const Command& command, const Arg& arg, const Arg& other);

// How a writer marks a piece of a usage line or of an argument's name, where it has markup.
// Consecutive typed pieces make one word ("--" and "all" make "--all").
enum class Mark : std::uint8_t {
  Typed,        // typed as it stands: the command path, an option's spelling
  Placeholder,  // stands for what is typed: a value name, OPTIONS, COMMAND
  Plain,        // brackets, separators, "..."
};

// The pieces are handed to `emit(Mark, std::string_view)` in order, views of the definition or
// of static text, so that a writer appends them where it writes without building anything.

// "<TARGET>", "[FROM]", "<WORDS>...".
template <class Emit>
void each_positional_token(const Arg& arg, Emit&& emit) {
  emit(Mark::Plain, arg.required ? "<" : "[");
  emit(Mark::Placeholder, shown_value_name(arg));
  emit(Mark::Plain, arg.required ? ">" : "]");
  if (arg.kind == ArgKind::TrailingList) {
    emit(Mark::Plain, "...");
  }
}

// What a usage line shows after the command's path: " [OPTIONS] <TARGET> [FROM] [COMMAND]".
template <class Emit>
void each_usage_token(const Command& command, Emit&& emit) {
  if (has_options(command)) {
    emit(Mark::Plain, " [");
    emit(Mark::Placeholder, "OPTIONS");
    emit(Mark::Plain, "]");
  }
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      emit(Mark::Plain, " ");
      each_positional_token(arg, emit);
    }
  }
  if (command.has_subcommands()) {
    const bool required = command.is_subcommand_required();
    emit(Mark::Plain, required ? " <" : " [");
    emit(Mark::Placeholder, "COMMAND");
    emit(Mark::Plain, required ? ">" : "]");
  }
}

// What the usage of the built-in `help` subcommand shows after its owner's path:
// " help [COMMAND]...".
template <class Emit>
void each_help_command_usage_token(Emit&& emit) {
  emit(Mark::Typed, " ");
  emit(Mark::Typed, builtin_words::help_command);
  emit(Mark::Plain, " [");
  emit(Mark::Placeholder, "COMMAND");
  emit(Mark::Plain, "]...");
}

// An argument's name: a positional's as above; for an option its short and long spellings
// ("-t, --timeout <TIMEOUT>"), or with `both_spellings` false only the long one where it has one
// ("--timeout <TIMEOUT>"), as messages name it.
template <class Emit>
void each_name_token(const Arg& arg, bool both_spellings, Emit&& emit) {
  if (arg.is_positional()) {
    each_positional_token(arg, emit);
    return;
  }
  const bool has_long = !arg.long_name.empty();
  if (arg.short_name != 0 && (both_spellings || !has_long)) {
    emit(Mark::Typed, "-");
    emit(Mark::Typed, std::string_view(&arg.short_name, 1));
    if (has_long) {
      emit(Mark::Plain, ", ");
    }
  }
  if (has_long) {
    emit(Mark::Typed, "--");
    emit(Mark::Typed, arg.long_name);
  }
  if (arg.takes_value()) {
    emit(Mark::Plain, " <");
    emit(Mark::Placeholder, shown_value_name(arg));
    emit(Mark::Plain, ">");
  }
}

// The options the engine adds to `command` (`-h`/`--help`, then `-V`/`--version` where a version
// is set), as ordinary arguments that are no part of the command's own.
std::span<const Arg> built_in_options(const Command& command);

}  // namespace vesk::cmdline
