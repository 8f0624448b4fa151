#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::cmdline {

// How texts for a person are laid out.
struct RenderOptions {
  // The columns of the terminal the text is shown on: lines break at spaces to fit them,
  // continuations aligned under the start of their text. 0 for none (a pipe, a file, a library
  // caller), which leaves every line as long as its text.
  std::size_t width = 0;
};

// "tool remote add [OPTIONS] <NAME> [URL]": the command's path, then what it takes.
VESK_API void append_usage(std::string& out, const Command& command);

// The full help of a command, ending in a newline: its about, usage, commands, arguments,
// options, the global options of the commands above, and its footer.
VESK_API std::string render_help(const Command& command, const RenderOptions& options = {});

// The help of the built-in `help` subcommand of `owner`.
VESK_API std::string render_help_of_help(const Command& owner, const RenderOptions& options = {});

// How an argument is named in messages: `--depth <DEPTH>`, `--all`, `<NAME>`.
VESK_API std::string display_name(const Arg& arg);

}  // namespace vesk::cmdline
