#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "vesk/cli/program.hpp"
#include "vesk/cli/record_set.hpp"
#include "vesk/cmdline/definition.hpp"
#include "vesk/cmdline/failure.hpp"
#include "vesk/cmdline/failures.hpp"
#include "vesk/cmdline/help.hpp"
#include "vesk/cmdline/match.hpp"
#include "vesk/cmdline/words.hpp"

// Parsing a command line into a set of records of one's own: the records declare their
// subcommands beside their fields (declaration.hpp), each field type has its traits
// (field_traits.hpp), and these calls do the rest. `vesk::cli::parse_command_line` is built on
// them. The result and its presentation are those of every parse: cmdline::Result, and
// cmdline::run (program.hpp) to show it as a console program does.
namespace vesk::cli {

namespace records {

// Declares a whole program: the top level with its settings and the subcommands of `Set`.
// Given neither a subcommand nor an argument, the program answers with its help.
template <CommandSet Set>
void declare_program(cmdline::Command& root, const Program& program) {
  root.groups(program.groups);
  declare_set<Set>(root);
  root.about(program.about).version(program.version).help_on_empty();
}

// Calls `visit` with the command word of each level that `set` holds a record of, outermost
// first: `admin`, `timers`, `start` for a record of `tool admin timers start`.
template <CommandSet Set, class Visit>
void each_command_word(const Set& set, Visit&& visit) {
  std::visit(
      [&](const auto& record) {
        using Record = std::remove_cvref_t<decltype(record)>;
        visit(Record::declaration().info.word);
        declare::each_field(Record::declaration(), [&](const auto& field) {
          if constexpr (!is_argument<decltype(field)>) {
            each_command_word(record.*field.member, visit);
          }
          return true;
        });
      },
      set.value);
}

// Parses `words` (the program name first) into `out`, filled in place; the failure, rendered
// with `options`, when there is one. The definition lives on the stack for the call alone.
template <CommandSet Set>
std::optional<cmdline::Failure> parse_into(const Program& program, const cmdline::WordList& words,
                                           const cmdline::RenderOptions& options,
                                           const FillContext& context, Set& out) {
  cmdline::ArenaStorage<storage_bytes<Set>()> storage;
  cmdline::Definition definition(program.word, storage.bytes);
  declare_program<Set>(definition.root(), program);
  auto matched = cmdline::match(definition.root(), words, definition.arena(), options);
  if (!matched) {
    return std::move(matched).error();
  }
  auto failure = fill_set(context, *matched.value(), out);
  if (failure) {
    // Shown against the top level, whatever level it arose at, the same for every failure of
    // the records.
    cmdline::render_failure(*failure, definition.root(), options);
  }
  return failure;
}

}  // namespace records

// Turns the words of a command line (the program name first) into the record of `Set` that they
// name, or a failure with a kind and a rendered message, as `parse_command_line` does for vesk's
// grammar. Builds its own definition on every call and keeps no state; never prints, throws
// for bad input or ends the process. Running out of memory throws std::bad_alloc.
template <CommandSet Set>
[[nodiscard]] cmdline::Result<Set> parse_records(const Program& program,
                                                 const cmdline::WordList& words,
                                                 const cmdline::RenderOptions& options = {}) {
  cmdline::Result<Set> result = Set{};
  if (auto failure = records::parse_into(program, words, options, {}, result.value())) {
    return std::move(*failure);
  }
  return result;
}

// Gives a failure of the program's own, found after a successful parse (a value out of the
// range the program accepts, say), the rendering of a parse failure against the subcommand
// that `parsed` is the record of: "error: " and the message, the tip if any, that subcommand's
// usage line and the pointer to --help. The definition is not kept between calls, so it is
// built again here; the subcommand is found in it by the command words of the records that
// `parsed` holds, level by level (see each_command_word), which name it exactly since sibling
// words are unique. A failure already rendered is left as it is.
template <CommandSet Set>
void render_failure(cmdline::Failure& failure, const Program& program, const Set& parsed,
                    const cmdline::RenderOptions& options = {}) {
  cmdline::ArenaStorage<records::storage_bytes<Set>()> storage;
  cmdline::Definition definition(program.word, storage.bytes);
  records::declare_program<Set>(definition.root(), program);
  const cmdline::Command* command = &definition.root();
  records::each_command_word(
      parsed, [&](std::string_view word) { command = command->find_subcommand(word); });
  cmdline::render_failure(failure, *command, options);
}

}  // namespace vesk::cli
