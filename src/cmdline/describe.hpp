#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
enum class Mark : std::uint8_t {
  Typed,        // typed as it stands: the command path, an option's spelling
  Placeholder,  // stands for what is typed: a value name, OPTIONS, COMMAND
  Plain,        // brackets, separators, "..."
};

struct Token {
  Mark mark;
  std::string text;
};

using Tokens = std::vector<Token>;

// The tokens as plain text, without markup.
std::string plain_text(const Tokens& tokens);

// "vesk send [OPTIONS] <TARGET> [FROM] [COMMAND]": the path, then what the command takes.
Tokens usage_tokens(const Command& command);

// "vesk help [COMMAND]...": the usage of the built-in `help` subcommand of `owner`.
Tokens help_command_usage_tokens(const Command& owner);

// An argument's name: "<TARGET>", "[FROM]", "<WORDS>..." for a positional; for an option its
// short and long spellings ("-t, --timeout <TIMEOUT>"), or with `both_spellings` false only the
// long one where it has one ("--timeout <TIMEOUT>"), as messages name it.
Tokens argument_name_tokens(const Arg& arg, bool both_spellings = true);

// The options the engine adds to `command` (`-h`/`--help`, then `-V`/`--version` where a version
// is set), as ordinary arguments that are no part of the command's own.
std::span<const Arg> built_in_options(const Command& command);

}  // namespace vesk::cmdline
