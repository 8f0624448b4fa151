#pragma once

#include "vesk/export.hpp"

#include <optional>
#include <string>

#include "vesk/cmdline/definition.hpp"

namespace vesk::cmdline {

// A mistake in a definition, which no command line could reveal reliably: the rule broken and
// where.
struct DeclarationError {
  std::string message;
};

// Checks a finished definition against the rules a match relies on, from `root` down: every
// conflict and group member names an argument of its command; no two subcommands of one
// command share a word or alias (nor take `help`, which every command with subcommands has);
// no two arguments of one command share an id, long name or short name, nor take a built-in
// name (`--help`/`-h` everywhere, `--version`/`-V` where a version is set); no required
// positional follows an optional one; a trailing list is the last positional; a flag has no
// default. The first mistake found is returned. Grammars declared at compile time can check the
// same rules where they are written; this serves definitions made at run time.
VESK_API std::optional<DeclarationError> check_declarations(const Command& root);

}  // namespace vesk::cmdline
