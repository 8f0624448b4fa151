#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "error_kind_printing.hpp"
#include "vesk/cli/parse.hpp"

namespace vesk::cli {

// Test output shows a record in its text form.
inline void PrintTo(const Commands& commands, std::ostream* out) {
  *out << to_text_form(commands);
}

inline void PrintTo(const Cli& cli, std::ostream* out) {
  *out << (cli.command ? to_text_form(*cli.command) : "no command");
}

namespace support {

using Words = std::vector<std::string_view>;

// A command line and the record it must become.
struct Accepted {
  Words words;
  Commands expected;
};

// A command line and the kind of failure it must give.
struct Rejected {
  Words words;
  ErrorKind kind;
};

ParseResult parse(const Words& words);

// The words as one line for traces; empty words show as ''.
std::string shown(const Words& words);

// A `live` record, the way `vesk live ...` yields it.
Commands live(LiveCommands::Variant command);

void expect_accepted(std::span<const Accepted> cases);
void expect_rejected(std::span<const Rejected> cases);

}  // namespace support
}  // namespace vesk::cli
