// Uses only the installed public headers, as a program built on the library would: parses one
// command line for every record and dispatches on the record with std::visit, the live records
// in turn, and copies, moves and destroys each type a parse hands out. Prints the text form of
// `vesk hook-check` when every record was reached and every copy kept its value.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <vesk/cli/parse.hpp>

namespace {

constexpr std::string_view lines[] = {
    "setup me",
    "poll me",
    "send target",
    "ring target",
    "list",
    "whoami",
    "stop",
    "cleanup-session",
    "qor-setup",
    "reboot",
    "signoff me",
    "stash me",
    "reply sender",
    "session-resume",
    "plugin-session-start",
    "new-alarm me 10m",
    "version-remind 1.10.9",
    "hook-subagent-start",
    "hook-subagent-stop",
    "list-working",
    "_psyche-wrapper me 60 1 main",
    "_spine-wrapper spine touch",
    "_touch-wrapper spine touch",
    "hook-check",
    "hook-idle",
    "hook-prompt",
    "doctor",
    "_echo-commune uuid me psyche",
    "live start me",
    "live stop",
    "live list",
    "live commune",
    "live pulse-wait 5",
    "live list-psyches",
    "live context-save me",
    "live psyche-download",
    "live clear-psyche",
    "live suppress-drift me project",
    "live revive me",
    "live boot-spine me",
    "live signoff me",
    "live amend-signoff me",
    "live fork src new",
    "live pick-spec",
};

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words{"vesk"};
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    words.push_back(line.substr(0, end));
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  }
  return words;
}

// Copy and move construction and assignment, and destruction, of a value of `Type` made from
// `original`, with `other` a different one to assign over: whether each keeps the value.
template <class Type, class Equal = std::equal_to<>>
bool copies_and_moves_keep(const Type& original, const Type& other, Equal equal = {}) {
  Type copied(original);
  Type copy_assigned(other);
  copy_assigned = copied;
  Type moved(std::move(copied));
  Type move_assigned(other);
  move_assigned = std::move(moved);
  return equal(copy_assigned, original) && equal(move_assigned, original);
}

// Each public type a parse hands out, through every special member the libraries build out of
// line (a failure, the records' sets) or the headers build from them (a result, a Cli): a member
// a library lacks fails this program's link.
bool special_members_keep_values() {
  using vesk::cli::ParseResult;
  const ParseResult live = vesk::cli::parse_command_line({"vesk", "live", "start", "me"});
  const ParseResult other_live = vesk::cli::parse_command_line({"vesk", "live", "stop"});
  const ParseResult refused = vesk::cli::parse_command_line({"vesk", "sned"});
  const ParseResult other_refused = vesk::cli::parse_command_line({"vesk", "live", "sotp"});
  if (!live || !other_live || refused || other_refused || !live->command || !other_live->command) {
    return false;
  }
  const auto* live_record = live->command->get_if<vesk::cli::Commands::Live>();
  const auto* other_live_record = other_live->command->get_if<vesk::cli::Commands::Live>();
  if (live_record == nullptr || other_live_record == nullptr) {
    return false;
  }
  const auto same_result = [](const ParseResult& a, const ParseResult& b) {
    return a.has_value() ? b.has_value() && *a == *b : !b.has_value() && a.error() == b.error();
  };
  // Made empty, then given a record.
  vesk::cli::Commands commands;
  commands = *live->command;
  vesk::cli::LiveCommands live_commands;
  live_commands = live_record->command;
  // A result's value and failure, each over its own side and over the other.
  return copies_and_moves_keep(live, other_live, same_result) &&
         copies_and_moves_keep(live, refused, same_result) &&
         copies_and_moves_keep(refused, other_refused, same_result) &&
         copies_and_moves_keep(refused, live, same_result) &&
         copies_and_moves_keep(refused.error(), other_refused.error()) &&
         copies_and_moves_keep(*live, vesk::cli::Cli{}) &&
         copies_and_moves_keep(*live->command, *other_live->command) &&
         copies_and_moves_keep(live_record->command, other_live_record->command) &&
         commands == *live->command && live_commands == live_record->command;
}

}  // namespace

int main() {
  std::set<std::type_index> reached;
  const auto dispatch = [&reached](const auto& record, const auto& self) -> void {
    using Record = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<Record, vesk::cli::Commands::Live>) {
      std::visit([&](const auto& live) { self(live, self); }, record.command.value);
    } else {
      reached.insert(typeid(Record));
    }
  };
  std::string hook_check;
  for (const std::string_view line : lines) {
    const auto words = words_of(line);
    const auto result = vesk::cli::parse_command_line(std::span<const std::string_view>(words));
    if (!result || !result->command) {
      std::fprintf(stderr, "%.*s: %s", static_cast<int>(line.size()), line.data(),
                   result ? "no command\n" : std::string(result.error().rendered()).c_str());
      return 1;
    }
    std::visit([&](const auto& record) { dispatch(record, dispatch); }, result->command->value);
    if (line == "hook-check") {
      hook_check = vesk::cli::to_text_form(*result->command);
    }
  }
  const std::size_t records = std::variant_size_v<vesk::cli::Commands::Variant> - 1 +
                              std::variant_size_v<vesk::cli::LiveCommands::Variant>;
  if (reached.size() != records) {
    std::fprintf(stderr, "reached %zu of %zu records\n", reached.size(), records);
    return 1;
  }
  if (!special_members_keep_values()) {
    std::fputs("a copy or move of a parse's result lost its value\n", stderr);
    return 1;
  }
  std::puts(hook_check.c_str());
  return 0;
}
