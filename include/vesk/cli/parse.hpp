#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "vesk/cli/commands.hpp"
#include "vesk/cmdline/failures/failure.hpp"

namespace vesk::cli {

using ErrorKind = cmdline::ErrorKind;
using ParseFailure = cmdline::Failure;
using ParseResult = cmdline::Result<Cli>;

struct ParseOptions {
  // The columns help and failures are fitted to; 0 (the default) leaves every line whole, as
  // for a pipe or a file. The parse never asks the terminal itself.
  std::size_t width = 0;
};

// Turns the words of a command line (the program name first) into a `Cli` record or a failure
// with a kind and a rendered message. Builds its own definition on every call and keeps no
// state, so calls from many threads at once are independent. Never prints, throws for bad
// input or ends the process. A failure tells where it belongs (`is_answer`: help and version
// for standard output) and the exit status that goes with it (`exit_code`).
//
// Memory: the definition lives in about 10 KiB of the caller's stack, and an optimised build's
// parse needs less than 16 KiB of it in all; the record, the failure and a long trailing list
// take heap memory, and when that runs out the call throws std::bad_alloc, like the standard
// containers it fills.
//
// After a successful parse `Cli::command` always holds a command: `vesk` given none answers
// with its help, a failure of kind HelpOnMissingInput.
[[nodiscard]] VESK_API ParseResult parse_command_line(std::span<const std::string_view> words,
                                                      const ParseOptions& options = {});
[[nodiscard]] VESK_API ParseResult parse_command_line(std::span<const std::string> words,
                                                      const ParseOptions& options = {});
[[nodiscard]] VESK_API ParseResult parse_command_line(std::initializer_list<std::string_view> words,
                                                      const ParseOptions& options = {});
[[nodiscard]] VESK_API ParseResult parse_command_line(int argc, const char* const* argv,
                                                      const ParseOptions& options = {});

#ifdef _WIN32
// The words as Windows gives them to wmain, in UTF-16. Texts become UTF-8; a word with an
// unpaired surrogate fails as a text value (ErrorKind::InvalidUtf8, saying so) but is kept, unit
// for unit, as a path value, which is cut from the wide word and never converted.
[[nodiscard]] VESK_API ParseResult parse_command_line(std::span<const std::wstring_view> words,
                                                      const ParseOptions& options = {});
[[nodiscard]] VESK_API ParseResult parse_command_line(int argc, const wchar_t* const* argv,
                                                      const ParseOptions& options = {});
#endif

// Gives a failure of the caller's own, found after a successful parse (such as "'--timeout' must
// be at least 1"), the rendering of a parse failure against the subcommand that `parsed` is the
// record of: "error: " and the message, the tip if any, that subcommand's usage line (`Usage:
// vesk poll [OPTIONS] <ID>`) and the pointer to --help. The definition is not kept between
// calls: it is built again here, and the subcommand is found in it by the command words of the
// records `parsed` holds, level by level (`live`, then `start`). Make the failure with
// cmdline::Failure's constructor; one already rendered is left as it is, one of a help or
// version kind is rendered as that answer (see cmdline::render_failure). run.hpp presents it.
VESK_API void render_failure(cmdline::Failure& failure, const Commands& parsed,
                             const ParseOptions& options = {});

}  // namespace vesk::cli
