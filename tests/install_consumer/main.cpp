// Uses only the installed public headers, as a program built on the library would: parses one
// command line for every record and dispatches on the record with std::visit, the live records
// in turn. Prints the text form of `vesk hook-check` when every record was reached.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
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
  std::puts(hook_check.c_str());
  return 0;
}
