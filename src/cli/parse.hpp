#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.hpp"
#include "cmdline/failure.hpp"

namespace vesk::cli {

using ErrorKind = cmdline::ErrorKind;
using ParseFailure = cmdline::Failure;
using ParseResult = cmdline::Result<Cli>;

// Turns the words of a command line (the program name first) into a `Cli` record or a failure
// with a kind and a rendered message. Builds its own definition on every call and keeps no
// state, so calls from many threads at once are independent. Never prints, throws for bad
// input or ends the process.
ParseResult parse_command_line(std::span<const std::string_view> words);
ParseResult parse_command_line(std::span<const std::string> words);
ParseResult parse_command_line(std::initializer_list<std::string_view> words);
ParseResult parse_command_line(int argc, const char* const* argv);

}  // namespace vesk::cli
