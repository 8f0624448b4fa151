#include "describe.hpp"

#include <algorithm>
#include <span>

namespace vesk::cmdline {
namespace {

bool names(std::span<const std::string_view> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void append_command_path(std::string& out, const Command& command, char separator) {
  if (command.parent() != nullptr) {
    append_command_path(out, *command.parent(), separator);
    out += separator;
  }
  out += command.word();
}

std::string command_path(const Command& command, char separator) {
  std::string path;
  append_command_path(path, command, separator);
  return path;
}

std::string_view shown_value_name(const Arg& arg) {
  return arg.value_name.empty() ? arg.id : arg.value_name;
}

bool has_options(const Command& command) {
  const auto args = command.args();
  return std::any_of(args.begin(), args.end(), [](const Arg& arg) { return !arg.is_positional(); });
}

bool excludes(const Command& command, const Arg& arg, const Arg& other) {
  if (&arg == &other) {
    return false;
  }
  if (names(arg.conflicts, other.id) || names(other.conflicts, arg.id)) {
    return true;
  }
  const auto groups = command.groups();
  return std::any_of(groups.begin(), groups.end(), [&](const Group& group) {
    return group.exclusive && names(group.members, arg.id) && names(group.members, other.id);
  });
}

}  // namespace vesk::cmdline
