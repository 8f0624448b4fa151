#pragma once

#include "vesk/export.hpp"

#include <string_view>

// The words the engine answers on its own, besides the declared arguments and subcommands:
// `-h`/`--help` on every command, `-V`/`--version` where a version is set, and the `help`
// subcommand beside declared subcommands. Public, so that declarations checked where they are
// written keep off the same words.
namespace vesk::cmdline::builtin_words {

inline constexpr char help_short = 'h';
inline constexpr std::string_view help_long = "help";
inline constexpr char version_short = 'V';
inline constexpr std::string_view version_long = "version";
inline constexpr std::string_view help_command = "help";

}  // namespace vesk::cmdline::builtin_words
