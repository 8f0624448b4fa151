#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "vesk/cmdline/console/console.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/reading/wide_words.hpp"
#include "vesk/cmdline/reading/words.hpp"
#include "vesk/records/parse_records.hpp"

// A program on a grammar of records of one's own in one call: parse the process's arguments and
// present the outcome as a console program on the engine does (see cmdline::run in
// vesk/cmdline/console/console.hpp).
//
//   int main(int argc, char** argv) {
//     return vesk::records::run<Timers>(program, argc, argv, [](const Timers& timers) {
//       ... do the command's work ...
//       return vesk::cmdline::exit_status::success;
//     });
//   }
//
// Help and version go to standard output with status 0, a refused command line to standard
// error with status 2, each fitted to the width of the terminal it is shown on; a record goes to
// `on_record(const Set&)`, whose return is the exit status. Output that cannot be written gives
// status 1, memory running out status 3. A field declared with `.environment` reads the process's
// environment (see process_environment).
namespace vesk::records {

// The process's environment, read with std::getenv, for a field's `.environment`. Its values are
// the bytes the process was given (on Windows, in the narrow code page); the match copies each
// before the next is read.
inline cmdline::EnvironmentLookup process_environment() {
  return {.read = [](const void*, std::string_view variable) -> std::optional<std::string_view> {
    const std::string name(variable);
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string_view>(value);
  }};
}

template <CommandSet Set, class OnRecord>
[[nodiscard]] int run(const Program& program, int argc, const char* const* argv,
                      OnRecord&& on_record) {
#ifdef _WIN32
  cmdline::use_binary_output();
#endif
  return cmdline::run(
      program.word,
      [&](const cmdline::RenderOptions& options) {
        return parse_records<Set>(program, cmdline::WordList(argc, argv),
                                  {.render = options, .environment = process_environment()});
      },
      [&](const Set& set) { return on_record(set); });
}

// The same for a program declared as the record `Top` (see declare::program); the record goes to
// `on_record(const Top&)`.
template <ProgramRecord Top, class OnRecord>
[[nodiscard]] int run(int argc, const char* const* argv, OnRecord&& on_record) {
#ifdef _WIN32
  cmdline::use_binary_output();
#endif
  return cmdline::run(
      Top::declaration().info.word,
      [&](const cmdline::RenderOptions& options) {
        return parse_records<Top>(cmdline::WordList(argc, argv),
                                  {.render = options, .environment = process_environment()});
      },
      [&](const Top& top) { return on_record(top); });
}

#ifdef _WIN32
// The form of `wmain`: the words as Windows gives them, in UTF-16 (see cmdline::WideWords).
template <CommandSet Set, class OnRecord>
[[nodiscard]] int run(const Program& program, int argc, const wchar_t* const* argv,
                      OnRecord&& on_record) {
  cmdline::use_binary_output();
  const cmdline::WideWords words(argc, argv);
  return cmdline::run(
      program.word,
      [&](const cmdline::RenderOptions& options) {
        return parse_records<Set>(program, words,
                                  {.render = options, .environment = process_environment()});
      },
      [&](const Set& set) { return on_record(set); });
}

template <ProgramRecord Top, class OnRecord>
[[nodiscard]] int run(int argc, const wchar_t* const* argv, OnRecord&& on_record) {
  cmdline::use_binary_output();
  const cmdline::WideWords words(argc, argv);
  return cmdline::run(
      Top::declaration().info.word,
      [&](const cmdline::RenderOptions& options) {
        return parse_records<Top>(words, {.render = options, .environment = process_environment()});
      },
      [&](const Top& top) { return on_record(top); });
}
#endif

// Renders a failure of the program's own against the subcommand `parsed` is the record of (see
// render_failure in parse_records.hpp), fitted to the terminal of standard error, writes it
// where its kind belongs and returns its exit status: 2 for an error on standard error; 0 for
// help or a version of one's own, written as that answer on standard output.
template <CommandSet Set>
[[nodiscard]] int present_failure(cmdline::Failure failure, const Program& program,
                                  const Set& parsed) {
  render_failure(failure, program, parsed, {.width = cmdline::terminal_width(stderr)});
  return cmdline::write_failure(program.word, failure);
}

// The same for a program declared as the record `Top`, `parsed` being the record a parse gave.
template <ProgramRecord Top>
[[nodiscard]] int present_failure(cmdline::Failure failure, const Top& parsed) {
  render_failure(failure, parsed, {.width = cmdline::terminal_width(stderr)});
  return cmdline::write_failure(Top::declaration().info.word, failure);
}

}  // namespace vesk::records
