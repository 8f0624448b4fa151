#pragma once

#include "vesk/export.hpp"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/reading/match.hpp"
#include "vesk/cmdline/reading/wide_words.hpp"
#include "vesk/cmdline/reading/words.hpp"
#include "vesk/records/program.hpp"
#include "vesk/records/record_set.hpp"

// Parsing a command line into records of one's own: the records declare their subcommands
// beside their fields (declaration.hpp), the program's top level is a record too
// (declare::program), each type of value has its descriptor (value_types.hpp), and these calls do
// the rest. The result is the engine's cmdline::Result; run.hpp presents it as a console program
// does, completion.hpp and manpages.hpp make the completion and manual pages of the same grammar.
// A program given as a records::Program and the set of its subcommands is declared as before.
namespace vesk::records {

// Declares a whole program on `root`: the top level with its settings and the subcommands of
// `Set`. Given neither a subcommand nor an argument, the program answers with its help. The
// calls of this layer build their definition with it; a program that works on the engine's
// definition itself (checking it with cmdline::check_declarations, say) does the same.
template <CommandSet Set>
void declare_program(cmdline::Command& root, const Program& program) {
  root.groups(program.groups);
  detail::declare_set<Set>(root);
  root.about(program.about).version(program.version).help_on_empty();
}

// Declares the program that the record `Top` declares on `root`, named as it says: its own
// options and positionals, and the subcommands of its set.
template <ProgramRecord Top>
void declare_program(cmdline::Command& root) {
  detail::declare_top_level<Top>(root);
}

namespace detail {

// Parses `words` (the program name first) into `out` (the record of the program, or the set of
// its subcommands), filled in place, against the definition that `declare` gives the root named
// `program_word`, in an arena of `StorageBytes`, reading the environment as `options` say; the
// failure, rendered with `options.render`, when there is one. The definition lives on the stack for
// the call alone. A library that declares its grammar once, in a function of its own, passes that
// function and so compiles the declaration in that one place.
template <std::size_t StorageBytes, ProgramOrSet Out, class Declare>
std::optional<cmdline::Failure> parse_declared(std::string_view program_word, Declare&& declare,
                                               const cmdline::WordList& words,
                                               const cmdline::MatchOptions& options,
                                               const FillContext& context, Out& out) {
  cmdline::ArenaStorage<StorageBytes> storage;
  cmdline::Definition definition(program_word, storage.bytes);
  declare(definition.root());
  auto matched = cmdline::match(definition.root(), words, definition.arena(), options);
  if (!matched) {
    return std::move(matched).error();
  }
  std::optional<cmdline::Failure> failure;
  if constexpr (CommandSet<Out>) {
    fill_set(context, *matched.value(), out, failure);
  } else {
    fill_record(context, *matched.value(), out, failure);
  }
  if (failure) {
    // Shown against the top level, whatever level it arose at, the same for every failure of
    // the records.
    cmdline::render_failure(*failure, definition.root(), options.render);
  }
  return failure;
}

// As parse_declared, declaring `program` with the subcommands of `Set`, into a new `Set`.
template <CommandSet Set>
cmdline::Result<Set> parse_program(const Program& program, const cmdline::WordList& words,
                                   const cmdline::MatchOptions& options,
                                   const FillContext& context) {
  cmdline::Result<Set> result = Set{};
  if (auto failure = parse_declared<storage_bytes<Set>()>(
          program.word, [&](cmdline::Command& root) { declare_program<Set>(root, program); }, words,
          options, context, result.value())) {
    return std::move(*failure);
  }
  return result;
}

// A whole program declared as the record `Top`, parsed into a new one.
template <ProgramRecord Top>
cmdline::Result<Top> parse_program(const cmdline::WordList& words,
                                   const cmdline::MatchOptions& options,
                                   const FillContext& context) {
  cmdline::Result<Top> result = Top{};
  if (auto failure = parse_declared<program_storage_bytes<Top>()>(
          Top::declaration().info.word, declare_top_level<Top>, words, options, context,
          result.value())) {
    return std::move(*failure);
  }
  return result;
}

// Renders `failure` against the subcommand that `parsed` is the record of (a set's, or the
// program's own), in the definition that `declare` gives the root named `program_word` (see
// render_failure below).
template <std::size_t StorageBytes, ProgramOrSet Parsed, class Declare>
void render_declared_failure(cmdline::Failure& failure, std::string_view program_word,
                             Declare&& declare, const Parsed& parsed,
                             const cmdline::RenderOptions& options) {
  cmdline::ArenaStorage<StorageBytes> storage;
  cmdline::Definition definition(program_word, storage.bytes);
  declare(definition.root());
  if constexpr (CommandSet<Parsed>) {
    cmdline::render_failure(failure, *find_command(parsed, definition.root()), options);
  } else {
    cmdline::render_failure(failure, *command_of_record(parsed, definition.root()), options);
  }
}

}  // namespace detail

// Turns the words of a command line (the program name first) into the record of `Set` that they
// name, or a failure with a kind and a rendered message. Builds its own definition on every call
// and keeps no state; never prints, throws for bad input or ends the process. Running out of
// memory throws std::bad_alloc. Reads no environment variable: a field's `.environment` stands
// in only where `options` hand the parse a lookup (records::run hands it the process's).
template <CommandSet Set>
[[nodiscard]] cmdline::Result<Set> parse_records(const Program& program,
                                                 const cmdline::WordList& words,
                                                 const cmdline::MatchOptions& options) {
  return detail::parse_program<Set>(program, words, options, {});
}
// Given render options alone. The options' type is a template parameter only so that an empty
// `{}` chooses the overload above, the more specialised one, instead of being ambiguous.
template <CommandSet Set, std::same_as<cmdline::RenderOptions> Render = cmdline::RenderOptions>
[[nodiscard]] cmdline::Result<Set> parse_records(const Program& program,
                                                 const cmdline::WordList& words,
                                                 const Render& render = {}) {
  return parse_records<Set>(program, words, cmdline::MatchOptions{.render = render});
}

// The same for a program declared as the record `Top` (see declare::program): its top level's
// own options and positionals fill its fields beside the record of its subcommand.
template <ProgramRecord Top>
[[nodiscard]] cmdline::Result<Top> parse_records(const cmdline::WordList& words,
                                                 const cmdline::MatchOptions& options) {
  return detail::parse_program<Top>(words, options, {});
}
template <ProgramRecord Top, std::same_as<cmdline::RenderOptions> Render = cmdline::RenderOptions>
[[nodiscard]] cmdline::Result<Top> parse_records(const cmdline::WordList& words,
                                                 const Render& render = {}) {
  return parse_records<Top>(words, cmdline::MatchOptions{.render = render});
}

#ifdef _WIN32
// The same for the words as Windows gives them to `wmain`, in UTF-16: texts become UTF-8 (a
// word with an unpaired surrogate fails as a text value), and a path keeps exactly the units of
// its word (see cmdline::WideWords).
template <CommandSet Set>
[[nodiscard]] cmdline::Result<Set> parse_records(const Program& program,
                                                 const cmdline::WideWords& words,
                                                 const cmdline::MatchOptions& options) {
  return detail::parse_program<Set>(program, words.words(), options, FillContext::of(words));
}
template <CommandSet Set, std::same_as<cmdline::RenderOptions> Render = cmdline::RenderOptions>
[[nodiscard]] cmdline::Result<Set> parse_records(const Program& program,
                                                 const cmdline::WideWords& words,
                                                 const Render& render = {}) {
  return parse_records<Set>(program, words, cmdline::MatchOptions{.render = render});
}
template <ProgramRecord Top>
[[nodiscard]] cmdline::Result<Top> parse_records(const cmdline::WideWords& words,
                                                 const cmdline::MatchOptions& options) {
  return detail::parse_program<Top>(words.words(), options, FillContext::of(words));
}
template <ProgramRecord Top, std::same_as<cmdline::RenderOptions> Render = cmdline::RenderOptions>
[[nodiscard]] cmdline::Result<Top> parse_records(const cmdline::WideWords& words,
                                                 const Render& render = {}) {
  return parse_records<Top>(words, cmdline::MatchOptions{.render = render});
}
#endif

// Gives a failure of the program's own, found after a successful parse (a value out of the
// range the program accepts, say), the rendering of a parse failure against the subcommand
// that `parsed` is the record of: "error: " and the message, the tip if any, that subcommand's
// usage line and the pointer to --help. The definition is not kept between calls, so it is
// built again here; the subcommand is found in it by the command words of the records that
// `parsed` holds, level by level, which name it exactly since sibling words are unique. A
// failure already rendered is left as it is; one of a help or version kind is rendered as that
// answer (see cmdline::render_failure).
template <CommandSet Set>
void render_failure(cmdline::Failure& failure, const Program& program, const Set& parsed,
                    const cmdline::RenderOptions& options = {}) {
  detail::render_declared_failure<detail::storage_bytes<Set>()>(
      failure, program.word, [&](cmdline::Command& root) { declare_program<Set>(root, program); },
      parsed, options);
}

// The same for a program declared as the record `Top`, `parsed` being the record a parse gave.
template <ProgramRecord Top>
void render_failure(cmdline::Failure& failure, const Top& parsed,
                    const cmdline::RenderOptions& options = {}) {
  detail::render_declared_failure<detail::program_storage_bytes<Top>()>(
      failure, Top::declaration().info.word, detail::declare_top_level<Top>, parsed, options);
}

}  // namespace vesk::records
