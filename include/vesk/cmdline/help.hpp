#pragma once

#include <string>
#include <string_view>

#include "vesk/cmdline/definition.hpp"
#include "vesk/cmdline/failure.hpp"

namespace vesk::cmdline {

// What help says of the built-in help option, version option and help subcommand.
inline constexpr std::string_view help_flag_about = "Print help";
inline constexpr std::string_view version_flag_about = "Print version";
inline constexpr std::string_view help_command_about =
    "Print this message or the help of the given subcommand(s)";

// "tool send [OPTIONS] <TARGET> [FROM]": the command's path, then what it takes.
void append_usage(std::string& out, const Command& command);

// The full help of a command, ending in a newline.
std::string render_help(const Command& command);

// The help of the built-in `help` subcommand of `owner`.
std::string render_help_of_help(const Command& owner);

// How an argument is named in messages: `--timeout <TIMEOUT>`, `--all`, `<TARGET>`.
std::string display_name(const Arg& arg);

// Gives a failure the standard rendering for `command`: "error: " and the message, an
// optional tip, the usage line and a pointer to --help. Kind and message stay unchanged.
void render_failure(Failure& failure, const Command& command, std::string_view tip = {});

// A help or version answer: the text is both message and rendering.
Failure informational_failure(ErrorKind kind, std::string text);

}  // namespace vesk::cmdline
