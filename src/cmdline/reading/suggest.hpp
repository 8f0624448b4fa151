#pragma once

#include <span>
#include <string>
#include <string_view>

#include "vesk/cmdline/definition/definition.hpp"

// Likely typos: the visible word plainly closest to what was typed, if it is close enough.
namespace vesk::cmdline::suggest {

// A visible subcommand of `command`, which has subcommands, or its built-in `help`, or nothing.
std::string_view similar_subcommand(const Command& command, std::string_view word);

// A long option `command` accepts (the built-in `help` and `version` and the global options of
// the commands above included), or nothing.
std::string_view similar_long_option(const Command& command, std::string_view name);

// The word among `choices`, the words a type of value chooses among, that `word` was plainly
// meant to be, or nothing.
std::string_view similar_choice(std::span<const Choice> choices, std::string_view word);

// The short option of `command` that `letter` differs from only in case (`-v` for `-V`), written
// with its dash, or nothing.
std::string other_case_short_option(const Command& command, char letter);

// Whether `name` is the long name of an option `command` accepts: one of its own, a built-in or a
// global option of a command above it.
bool is_long_option(const Command& command, std::string_view name);

// Whether `-letter` is an option `command` accepts: one of its own, a built-in or a global option
// of a command above it.
bool is_short_option(const Command& command, char letter);

}  // namespace vesk::cmdline::suggest
