/*
 * Gives empty text both for a refused parse and for a result without a command.
 */
#include "plugin.hpp"

#include "vesk/cli/parse.hpp"

std::string plugin_hook_check_text() {
  const auto result = vesk::cli::parse_command_line({"vesk", "hook-check"});
  if (!result || !result->command) {
    return {};
  }
  return vesk::cli::to_text_form(*result->command);
}
