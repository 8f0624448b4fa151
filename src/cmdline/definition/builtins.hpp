#pragma once

#include <string_view>

#include "vesk/cmdline/definition/builtin_words.hpp"

// The built-in options and subcommand (see builtin_words.hpp) with the texts that help and
// completion describe them with.
namespace vesk::cmdline::builtins {

using builtin_words::help_command;
using builtin_words::help_long;
using builtin_words::help_short;
using builtin_words::version_long;
using builtin_words::version_short;

inline constexpr std::string_view help_about = "Print help";
inline constexpr std::string_view version_about = "Print version";
inline constexpr std::string_view help_command_about =
    "Print this message or the help of the given subcommand(s)";
inline constexpr std::string_view help_command_argument_about = "Print help for the subcommand(s)";

}  // namespace vesk::cmdline::builtins
