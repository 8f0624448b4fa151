#pragma once

#include "vesk/export.hpp"

#include <string_view>

#include "vesk/cli/commands.hpp"
#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/records/program.hpp"
#include "vesk/version.hpp"

// cli::Program, which programs written before the record layer's move found through this header,
// until the next minor version.
#include "vesk/cli/program.hpp"

namespace vesk::cli {

inline constexpr cmdline::Group cli_groups[] = {{.name = "Cli"}};
// The top level `vesk` as a records::Program, for the calls that take the program apart from the
// set of its subcommands; Cli declares the same top level as a record.
inline constexpr records::Program vesk_program{
    .word = program_word, .about = program_about, .version = program_version, .groups = cli_groups};

// Gives the top-level command `vesk` its settings and all its subcommands, as Cli declares them.
VESK_API void declare_top_level(cmdline::Command& vesk);

// Appends the 29 top-level subcommands, in order, to the top-level command.
VESK_API void declare_subcommands(cmdline::Command& vesk);

// Appends the 16 subcommands of `live`, in order.
VESK_API void declare_live_subcommands(cmdline::Command& live);

}  // namespace vesk::cli
