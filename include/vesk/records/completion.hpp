#pragma once

#include "vesk/export.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/console/console.hpp"
#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/records/parse_records.hpp"

// Shell completion for a grammar of records of one's own, from the same definition its parse
// matches: the scripts a build generates, and the answer of the companion program they ask (see
// cmdline::completion_script and cmdline::answer_completion_request for the forms).
namespace vesk::records {

// The completion script of `shell` for `program`, asking `companion`.
template <CommandSet Set>
[[nodiscard]] std::string completion_script(const Program& program, cmdline::Shell shell,
                                            const cmdline::Companion& companion) {
  cmdline::Definition definition(program.word);
  declare_program<Set>(definition.root(), program);
  return cmdline::completion_script(definition.root(), shell, companion);
}

// The whole work of the companion program: its `arguments` (without its own name) answered, or
// nothing when they are not one of the request forms.
template <CommandSet Set>
[[nodiscard]] std::optional<std::string> answer_completion_request(
    const Program& program, std::span<const std::string_view> arguments) {
  cmdline::Definition definition(program.word);
  declare_program<Set>(definition.root(), program);
  return cmdline::answer_completion_request(definition.root(), arguments);
}

// The same two for a program declared as the record `Top` (see declare::program).
template <ProgramRecord Top>
[[nodiscard]] std::string completion_script(cmdline::Shell shell,
                                            const cmdline::Companion& companion) {
  cmdline::Definition definition(Top::declaration().info.word);
  declare_program<Top>(definition.root());
  return cmdline::completion_script(definition.root(), shell, companion);
}

template <ProgramRecord Top>
[[nodiscard]] std::optional<std::string> answer_completion_request(
    std::span<const std::string_view> arguments) {
  cmdline::Definition definition(Top::declaration().info.word);
  declare_program<Top>(definition.root());
  return cmdline::answer_completion_request(definition.root(), arguments);
}

// The whole of the companion program, named `companion` in its usage, for `program`:
// `return records::run_completion_companion<Set>(program, "timers-complete", argc, argv);` is its
// main (see cmdline::run_completion_companion).
template <CommandSet Set>
[[nodiscard]] int run_completion_companion(const Program& program, std::string_view companion,
                                           int argc, char** argv) {
  return cmdline::run_completion_companion(
      companion, argc, argv, [&](std::span<const std::string_view> arguments) {
        return answer_completion_request<Set>(program, arguments);
      });
}

// The same for a program declared as the record `Top`.
template <ProgramRecord Top>
[[nodiscard]] int run_completion_companion(std::string_view companion, int argc, char** argv) {
  return cmdline::run_completion_companion(companion, argc, argv,
                                           [](std::span<const std::string_view> arguments) {
                                             return answer_completion_request<Top>(arguments);
                                           });
}

}  // namespace vesk::records
