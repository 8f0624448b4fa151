#include "vesk/cli/grammar.hpp"

#include "vesk/cli/commands.hpp"

namespace vesk::cli {

void declare_top_level(cmdline::Command& vesk) {
  static constexpr cmdline::Group cli_group[] = {{.name = "Cli"}};
  vesk.groups(cli_group);
  declare_subcommands(vesk);
  vesk.about(program_about).version(program_version).help_on_empty();
}

void declare_subcommands(cmdline::Command& vesk) {
  records::declare_set<Commands>(vesk);
}

void declare_live_subcommands(cmdline::Command& live) {
  records::declare_set<LiveCommands>(live);
}

}  // namespace vesk::cli
