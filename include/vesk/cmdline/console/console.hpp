#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/help/help.hpp"

// How a console program presents the outcome of a parse, written once: help and version on
// standard output, errors on standard error, each fitted to the terminal that shows it, output
// that could not be written reported with status 1, memory running out with status 3. Nothing
// here reads an environment variable (the width comes from the terminal alone) or changes how
// the process treats SIGPIPE: a closed pipe ends the program as it ends any filter.
namespace vesk::cmdline {

// The columns of the terminal that shows `stream`, or 0 when it is a pipe, a file or a terminal
// that reports no width.
VESK_API std::size_t terminal_width(std::FILE* stream);

// The options to render a failure with for the stream it goes to: standard output for an answer
// (`Failure::is_answer`), standard error otherwise.
VESK_API RenderOptions render_options_for(const Failure& failure);

// Writes `text` to `stream` and flushes it; on Windows a console gets it through the wide API,
// so that UTF-8 shows as such whatever the console's code page. Returns exit_status::success,
// or, when the text could not be written whole, exit_status::output_lost after saying why on
// standard error as "<program>: the output could not be written: <reason>".
[[nodiscard]] VESK_API int write_output(std::string_view program, std::FILE* stream,
                                        std::string_view text);

// Writes a failure's text (`Failure::rendered`) as it is where its kind belongs (see
// render_options_for) and returns the exit status that goes with it: 0 for an answer, 2 for an
// error, 1 when an answer could not be written. It renders nothing: a failure of the program's
// own is rendered first (render_failure), or given to cli::present_failure or
// records::present_failure, which render it against a subcommand and then write it.
[[nodiscard]] VESK_API int write_failure(std::string_view program, const Failure& failure);

// write_failure's former name, which it shared with cli::present_failure and
// records::present_failure although those render a failure before they write it; kept for this
// minor version, in source and in the shared library.
[[deprecated("use vesk::cmdline::write_failure")]] [[nodiscard]] VESK_API int present_failure(
    std::string_view program, const Failure& failure);

// Says "<program>: out of memory" on standard error without needing memory, and returns
// exit_status::out_of_memory.
[[nodiscard]] VESK_API int report_out_of_memory(std::string_view program);

// Writes what a completion companion answers: `answer` as it is on standard output, with
// exit_status::success, or exit_status::output_lost when it could not be written whole; without
// an answer (the arguments were no request), "usage: <companion> words INDEX WORD... | ..." on
// standard error, with exit_status::failure. Nothing else is written: the shell shows a
// companion's standard error in the middle of the line being completed.
[[nodiscard]] VESK_API int write_companion_answer(std::string_view companion,
                                                  const std::optional<std::string>& answer);

// The whole of a completion companion, the program that the completion scripts start at each Tab
// with the words of the line (see answer_completion_request for the requests): `answer(arguments)`
// answers the words after the companion's own name, or gives nothing when they are no request; the
// outcome is written by write_companion_answer. Memory running out ends it silently with
// exit_status::out_of_memory: Tab then offers nothing.
template <class Answer>
[[nodiscard]] int run_completion_companion(std::string_view companion, int argc, char** argv,
                                           Answer&& answer) {
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return write_companion_answer(companion, answer(std::span<const std::string_view>(arguments)));
  } catch (const std::bad_alloc&) {
    return exit_status::out_of_memory;
  }
}

#ifdef _WIN32
// Puts standard output and error in binary mode, so that "\n" is written as it is and piped
// output is byte for byte what other systems write.
VESK_API void use_binary_output();
#endif

// Runs a whole parse the way a console program presents it and returns the exit status.
//
// `parse(const RenderOptions&)` returns a Result<T>. It is called once with no width; when it
// fails and the failure goes to a terminal that reports a width, it is called again for that
// width, so that help and errors are fitted to the terminal (a parse keeps no state, so both
// calls give the same outcome). A value goes to `on_value(T&)`, which does the program's work
// and returns its exit status; a failure is written by write_failure. std::bad_alloc, from
// the parse or from `on_value`, is reported by report_out_of_memory; any other exception passes.
template <class Parse, class OnValue>
[[nodiscard]] int run(std::string_view program, Parse&& parse, OnValue&& on_value) {
  try {
    auto result = parse(RenderOptions{});
    if (result) {
      return on_value(*result);
    }
    if (const RenderOptions fitted = render_options_for(result.error()); fitted.width != 0) {
      result = parse(fitted);
      if (result) {
        return on_value(*result);
      }
    }
    return write_failure(program, result.error());
  } catch (const std::bad_alloc&) {
    return report_out_of_memory(program);
  }
}

}  // namespace vesk::cmdline
