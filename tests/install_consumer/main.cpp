#include <cstdio>

#include "vesk/cli/parse.hpp"

int main() {
  const auto result = vesk::cli::parse_command_line({"vesk", "hook-check"});
  if (!result || !result->command) {
    return 1;
  }
  std::puts(vesk::cli::to_text_form(*result->command).c_str());
  return 0;
}
