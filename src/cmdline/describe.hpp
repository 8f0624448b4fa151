#pragma once

#include <string>
#include <string_view>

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

}  // namespace vesk::cmdline
