#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <string>

#include "vesk/cmdline/definition.hpp"

namespace vesk::cmdline {

enum class Shell : std::uint8_t { Bash, Zsh, Fish, PowerShell };

// The completion script of `shell` for the program that `root` defines (its word is the
// program's name). At every position it offers what the matcher accepts there: subcommand
// words in declaration order, the options not yet given and not in conflict with one given,
// the value of an option or positional, and nothing where nothing can follow. Hidden
// subcommands and aliases are never offered, but a hidden word typed in full is followed. What a
// value completes to is its value type's `completion`.
// Words, aliases and option names are taken to hold no white space.
VESK_API std::string completion_script(const Command& root, Shell shell);

}  // namespace vesk::cmdline
