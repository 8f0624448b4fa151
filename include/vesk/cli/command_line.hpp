#pragma once

#include "vesk/export.hpp"

#include <string>
#include <vector>

#include "vesk/cli/commands.hpp"
#include "vesk/cmdline/failures/failure.hpp"

namespace vesk::cli {

// The words of a command line that parses back to a record equal to `commands`, the program
// name "vesk" first: the form in which a typed record can be handed to a process of the tool's
// own (such as `_psyche-wrapper` or `_echo-commune`) without joining strings by hand, and the
// oracle of the parse fuzzer.
//
// Layout: the command words, then every option as `--name=value` (a flag as `--name`), then the
// positional words; `--` goes before the positionals when one of them begins with `-`, so that
// no value is ever read as an option. Fields equal to their default are written like any other.
//
// A record whose text holds a NUL byte (which only a program can build: no real command line
// carries one) is refused with ErrorKind::InvalidValue, quoting the word: a process would receive
// the word cut at the NUL and parse a different record. Every record a parse of real arguments
// yields is accepted. A path is written as its bytes on POSIX and as WTF-8 on Windows, the forms
// in which the parse takes it back unchanged.
[[nodiscard]] VESK_API cmdline::Result<std::vector<std::string>> to_command_line(
    const Commands& commands);

}  // namespace vesk::cli
