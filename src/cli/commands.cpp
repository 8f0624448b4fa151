#include "vesk/cli/commands.hpp"

namespace vesk::cli {

LiveCommands::LiveCommands() = default;
LiveCommands::LiveCommands(const LiveCommands& other) = default;
LiveCommands::LiveCommands(LiveCommands&& other) noexcept = default;
LiveCommands& LiveCommands::operator=(const LiveCommands& other) = default;
LiveCommands& LiveCommands::operator=(LiveCommands&& other) noexcept = default;
LiveCommands::~LiveCommands() = default;
bool LiveCommands::operator==(const LiveCommands& other) const {
  return value == other.value;
}

Commands::Commands() = default;
Commands::Commands(const Commands& other) = default;
Commands::Commands(Commands&& other) noexcept = default;
Commands& Commands::operator=(const Commands& other) = default;
Commands& Commands::operator=(Commands&& other) noexcept = default;
Commands::~Commands() = default;
bool Commands::operator==(const Commands& other) const {
  return value == other.value;
}

}  // namespace vesk::cli
