#pragma once

#include "vesk/export.hpp"

#include <vector>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"
#include "vesk/records/parse_records.hpp"

// Manual pages for a grammar of records of one's own, from the same definition its parse matches.
namespace vesk::records {

// The page of the program and of every visible subcommand below it, in declaration order (see
// cmdline::render_manual_pages).
template <CommandSet Set>
[[nodiscard]] std::vector<cmdline::ManualPage> render_manual_pages(
    const Program& program, const cmdline::ManualSettings& settings) {
  cmdline::Definition definition(program.word);
  declare_program<Set>(definition.root(), program);
  return cmdline::render_manual_pages(definition.root(), settings);
}

// The same for a program declared as the record `Top` (see declare::program).
template <ProgramRecord Top>
[[nodiscard]] std::vector<cmdline::ManualPage> render_manual_pages(
    const cmdline::ManualSettings& settings) {
  cmdline::Definition definition(Top::declaration().info.word);
  declare_program<Top>(definition.root());
  return cmdline::render_manual_pages(definition.root(), settings);
}

}  // namespace vesk::records
