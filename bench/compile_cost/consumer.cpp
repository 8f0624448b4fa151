// What a program on vesk's grammar compiles at the least: the parse entry and a visit over the
// record it returns.
#include <cstdio>
#include <variant>

#include "vesk/cli/parse.hpp"

int main(int argc, char** argv) {
  const auto result = vesk::cli::parse_command_line(argc, argv);
  if (!result) {
    std::fputs(result.error().rendered().c_str(), stderr);
    return result.error().exit_code();
  }
  return std::visit([](const auto& record) { return static_cast<int>(sizeof record % 2); },
                    result->command->value);
}
