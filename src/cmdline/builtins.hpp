#pragma once

#include <string_view>

// What the engine answers besides the declared arguments and subcommands: `-h`/`--help` on
// every command, `-V`/`--version` where a version is set, and the `help` subcommand beside
// declared subcommands. Help and completion describe them with the same texts.
namespace vesk::cmdline::builtins {

inline constexpr char help_short = 'h';
inline constexpr std::string_view help_long = "help";
inline constexpr std::string_view help_about = "Print help";
inline constexpr char version_short = 'V';
inline constexpr std::string_view version_long = "version";
inline constexpr std::string_view version_about = "Print version";
inline constexpr std::string_view help_command = "help";
inline constexpr std::string_view help_command_about =
    "Print this message or the help of the given subcommand(s)";

}  // namespace vesk::cmdline::builtins
