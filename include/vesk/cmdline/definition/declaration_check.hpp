#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <optional>
#include <string>

#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::cmdline {

// A mistake in a definition, which no command line could reveal reliably: the rule broken and
// where.
struct DeclarationError {
  std::string message;
};

// How deep subcommands may be nested, the program's own command being the first level. Deeper
// definitions are refused: help, manual pages and checks walk them without bound otherwise.
inline constexpr std::size_t max_command_depth = 256;

// Checks a finished definition against the rules a match relies on (VESK_DECLARATION_RULES in
// declaration_rules.hpp lists them with their wording), from `root` down, at most
// max_command_depth levels deep. The first mistake found is returned, its message the rule's
// wording and the names it concerns. Grammars declared at compile time check the same rules where
// they are written; this serves definitions made at run time.
VESK_API std::optional<DeclarationError> check_declarations(const Command& root);

}  // namespace vesk::cmdline
