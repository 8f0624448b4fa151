/*
 * Builds the command-line grammar from record types: the whole program from Cli, or a single
 * subcommand set from Commands or LiveCommands.
 */
#include "vesk/cli/grammar.hpp"

#include "vesk/cli/commands.hpp"
#include "vesk/records/parse_records.hpp"

namespace vesk::cli {

void declare_top_level(cmdline::Command& vesk) {
  records::declare_program<Cli>(vesk);
}

void declare_subcommands(cmdline::Command& vesk) {
  records::detail::declare_set<Commands>(vesk);
}

void declare_live_subcommands(cmdline::Command& live) {
  records::detail::declare_set<LiveCommands>(live);
}

}  // namespace vesk::cli
