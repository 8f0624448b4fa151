#pragma once

#include "vesk/export.hpp"

#include "vesk/cli/commands.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/console/console.hpp"
#include "vesk/cmdline/failures/failure.hpp"

// A program on vesk's grammar in one call: parse the process's arguments and present the
// outcome exactly as the `vesk` executable does (which is this call and `present`).
//
//   int main(int argc, char** argv) {
//     return vesk::cli::run(argc, argv, [](const vesk::cli::Cli& cli) {
//       ... do the command's work ...
//       return vesk::cmdline::exit_status::success;
//     });
//   }
//
// Help and version go to standard output with status 0, a refused command line to standard
// error with status 2, each fitted to the width of the terminal it is shown on (none for a pipe
// or a file; no environment variable is read); a record goes to `on_record(const Cli&)`, whose
// return is the exit status. Output that cannot be written gives status 1 with the reason on
// standard error, memory running out status 3. SIGPIPE is left as the process found it.
namespace vesk::cli {

// Writes the record's text form and a newline on standard output, as `vesk` shows a parse, and
// returns the exit status: 0, or 1 when it could not be written.
[[nodiscard]] VESK_API int present(const Cli& cli);

// Renders a failure of the caller's own against the subcommand `parsed` is the record of (see
// render_failure in parse.hpp), fitted to the terminal of standard error, writes it where its
// kind belongs and returns its exit status: 2 for an error on standard error; 0 for help or a
// version of one's own, written as that answer on standard output.
[[nodiscard]] VESK_API int present_failure(cmdline::Failure failure, const Commands& parsed);

template <class OnRecord>
[[nodiscard]] int run(int argc, const char* const* argv, OnRecord&& on_record) {
#ifdef _WIN32
  cmdline::use_binary_output();
#endif
  return cmdline::run(
      program_word,
      [&](const cmdline::RenderOptions& options) {
        return parse_command_line(argc, argv, ParseOptions{.width = options.width});
      },
      [&](const Cli& cli) { return on_record(cli); });
}

#ifdef _WIN32
// The form of `wmain`: the words as Windows gives them, in UTF-16 (see parse.hpp).
template <class OnRecord>
[[nodiscard]] int run(int argc, const wchar_t* const* argv, OnRecord&& on_record) {
  cmdline::use_binary_output();
  return cmdline::run(
      program_word,
      [&](const cmdline::RenderOptions& options) {
        return parse_command_line(argc, argv, ParseOptions{.width = options.width});
      },
      [&](const Cli& cli) { return on_record(cli); });
}
#endif

}  // namespace vesk::cli
