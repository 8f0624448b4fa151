#pragma once

#include "vesk/export.hpp"

#include <span>
#include <string_view>

#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::records {

// The top level of a program whose subcommands are the records of a set, given apart from the set
// (see parse_records.hpp): the form before a program's top level was declared as a record of its
// own (declare::program), which holds the same and the program's own options. The texts are not
// copied: they must outlive the parse (literals do).
struct Program {
  // The program's name, shown in usage lines and help.
  std::string_view word;
  std::string_view about = {};
  // Given, the program answers -V/--version with it.
  std::string_view version = {};
  // Groups of the top level's arguments, named in nothing a user sees.
  std::span<const cmdline::Group> groups = {};
};

}  // namespace vesk::records
