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

// Checks a finished definition against the rules a match relies on (see declaration_rules.hpp),
// from `root` down, at most max_command_depth levels deep: every conflict and group member names
// an argument of its command, once; no two subcommands of one command share a word or alias (nor
// take `help`, which every command with subcommands has); no two arguments of one command share
// an id, long name or short name, nor take a built-in name (`--help`/`-h` everywhere,
// `--version`/`-V` where a version is set); no option is named `-` or `--x=y` or `---x`; a flag
// is one both by kind and type and has no default, a counted flag too; a default and a bare
// value pass their own type's check; only an option repeats or is counted, and only an option of
// one value has a bare value; a positional list has no option name; only the last positional may
// be left out and a trailing or positional list is the last one; no flag or trailing list names
// an environment variable, and no variable's name holds '=' or a control character; only an
// option is global, and no command below a global option takes its names (nor, through its
// version, `--version`/`-V`); a required group has a member; no word, about or help holds a
// control character, nor a footer one but line breaks. The first mistake found is returned.
// Grammars declared at compile time check the same rules where they are written; this serves
// definitions made at run time.
VESK_API std::optional<DeclarationError> check_declarations(const Command& root);

}  // namespace vesk::cmdline
